#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "framework/core/FormatError.h"
#include "framework/core/Language.h"

namespace Corvane {
namespace {

class LanguageTest : public test::FrameworkTest {};

TEST_F(LanguageTest, LooksUpAndFormats) {
    EXPECT_EQ(Language::Lang(0), "");
    EXPECT_THROW(Language::Lang(7), std::logic_error);
    auto table =
        std::make_shared<Language::Table>(Language::Table{{0, "zero"}, {7, "a{0}b"}, {8, "{1}-{0} {{x}}"}});
    Language::Init(table);
    EXPECT_EQ(Language::Lang(0), "");
    EXPECT_EQ(Language::Lang(42), "42");
    EXPECT_EQ(Language::Lang(7, "x"), "axb");
    EXPECT_EQ(Language::Lang(7), "a{0}b");
    EXPECT_EQ(Language::Lang(8, 1, "two"), "two-1 {x}");
    EXPECT_THROW(Language::Lang(8, "only one"), FormatError);
    (*table)[9] = "shared";  // the table is shared, not copied
    EXPECT_EQ(Language::Lang(9), "shared");
}

}  // namespace
}  // namespace Corvane
