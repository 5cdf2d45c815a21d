/*
 * Checks TypeConvert's conversions between numbers, bytes, texts and vectors against literal
 * values, along with what short or unreadable input gives.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "framework/core/reflection/TypeConvert.h"

namespace Corvane {
namespace {

class TypeConvertTest : public test::FrameworkTest {};

TEST_F(TypeConvertTest, BytesInTheirTwoOrders) {
    const Bytes one = TypeConvert::IntToBytes(1);
    EXPECT_EQ(one, (Bytes{0, 0, 0, 1}));
    // Without an offset the first byte is the lowest, so {0, 0, 0, 1} reads as 1 << 24 = 16777216.
    // With an offset the first byte is the highest, which is the order IntToBytes writes.
    EXPECT_EQ(TypeConvert::BytesToInt(one), 16777216);
    EXPECT_EQ(TypeConvert::BytesToInt(one, 0), 1);
    EXPECT_EQ(TypeConvert::ShortToBytes(-2), (Bytes{0xFF, 0xFE}));
    EXPECT_EQ(TypeConvert::BytesToShort(Bytes{9, 0xFF, 0xFE}, 1), -2);
    // Offset 1 leaves three of the four bytes an int needs.
    EXPECT_THROW(TypeConvert::BytesToInt(one, 1), std::out_of_range);
    EXPECT_THROW(TypeConvert::BytesToInt(Bytes{1, 2}), std::out_of_range);
}

TEST_F(TypeConvertTest, TextsToNumbersAndVectors) {
    // An unreadable item becomes 0 and keeps its place in the list.
    EXPECT_EQ(TypeConvert::StringConvertInt("1,x,3"), (std::vector<std::int32_t>{1, 0, 3}));
    EXPECT_EQ(TypeConvert::StringConvertVector3("1.5,y"), engine::Vector3(1.5f, 0.0f, 0.0f));
    EXPECT_EQ(TypeConvert::Vector3ConvertString({1.5f, -2.0f, 0.1f}), "1.5,-2,0.1");
    const auto q = TypeConvert::StringConvertQuaternion("0,0,0,1");
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(TypeConvert::QuaternionConvertString(q), "0,0,0,1");
    EXPECT_EQ(TypeConvert::StringList("a", std::string("b")), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace Corvane
