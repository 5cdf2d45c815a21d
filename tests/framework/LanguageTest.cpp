/*
 * Checks text lookup by id with positional arguments, then the component that writes a looked-up
 * text into the label on its own object. Both read the one table handed to Language::Init.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "engine/ui/Text.h"
#include "framework/core/text/FormatError.h"
#include "framework/core/text/Language.h"
#include "framework/core/text/LanguageText.h"

namespace Corvane {
namespace {

class LanguageTest : public test::FrameworkTest {};

TEST_F(LanguageTest, LooksUpAndFormats) {
    EXPECT_EQ(Language::Lang(0), "");
    // Before Init only id 0 has an answer; other ids throw.
    EXPECT_THROW(Language::Lang(7), std::logic_error);
    auto table =
        std::make_shared<Language::Table>(Language::Table{{0, "zero"}, {7, "a{0}b"}, {8, "{1}-{0} {{x}}"}});
    Language::Init(table);
    // Id 0 stays empty even though the table holds "zero" for it.
    EXPECT_EQ(Language::Lang(0), "");
    EXPECT_EQ(Language::Lang(42), "42");
    EXPECT_EQ(Language::Lang(7, "x"), "axb");
    // Without arguments the text is returned unformatted, so its placeholder survives.
    EXPECT_EQ(Language::Lang(7), "a{0}b");
    // Placeholders pick arguments by index, so {1}-{0} gives "two-1", and doubled braces become
    // single ones.
    EXPECT_EQ(Language::Lang(8, 1, "two"), "two-1 {x}");
    EXPECT_THROW(Language::Lang(8, "only one"), FormatError);
    (*table)[9] = "shared";  // the table is shared, not copied
    EXPECT_EQ(Language::Lang(9), "shared");
}

TEST_F(LanguageTest, LanguageTextShowsItsIdOrSaysItHasNoLabel) {
    Language::Init(std::make_shared<Language::Table>(Language::Table{{3, "开始"}}));
    engine::GameObject* g = engine::GameObject::Create("label");
    auto* label = g->AddComponent<engine::Text>();
    auto* lt = g->AddComponent<LanguageText>();
    lt->SetID(3);
    lt->RefreshText();
    EXPECT_EQ(label->text, "开始");

    auto* bare = engine::GameObject::Create("bare")->AddComponent<LanguageText>();
    bare->RefreshText();
    EXPECT_TRUE(HasLog(engine::LogType::Info, "缺少UILabel组件"));
}

}  // namespace
}  // namespace Corvane
