/*
 * Clones declared records through RefCloneTool, once into a different record type and once around
 * a cycle, then compares the copies and the printed report with the source.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "ReflectionRecords.h"
#include "framework/core/reflection/RefCloneTool.h"

namespace Corvane::test {
namespace {

class RefCloneToolTest : public FrameworkTest {};

TEST_F(RefCloneToolTest, CopiesByNameAndReportsMissingFields) {
    DerivedRecord source;
    source.id = 7;
    source.label = "src";
    source.link = std::make_shared<DerivedRecord>();
    source.link->label = "inner";
    testing::internal::CaptureStdout();
    auto copy = RefCloneTool::CloneClass<OtherRecord>(source);
    const std::string out = testing::internal::GetCapturedStdout();
    // The target type lacks both names, and the pair is reported for each cloned record: once for
    // source and once for the record behind its link.
    EXPECT_EQ(out, "small 没找到\nnumbers 没找到\nsmall 没找到\nnumbers 没找到\n");
    EXPECT_EQ(copy->id, 7);
    EXPECT_EQ(copy->label, "src");
    ASSERT_TRUE(copy->link);
    EXPECT_EQ(copy->link->label, "inner");
    EXPECT_EQ(copy->link->link, nullptr);
}

TEST_F(RefCloneToolTest, CyclicGraphIsClonedOnceEach) {
    auto a = std::make_shared<DerivedRecord>();
    auto b = std::make_shared<DerivedRecord>();
    a->label = "a";
    b->label = "b";
    a->link = b;
    b->link = a;  // a -> b -> a
    auto copy = RefCloneTool::CloneClass<DerivedRecord>(*a);
    ASSERT_TRUE(copy->link);
    EXPECT_EQ(copy->link->label, "b");
    EXPECT_EQ(copy->link->link, copy);  // back to the copy of a, not a new one
    EXPECT_NE(copy->link, b);
    // Each pair holds itself alive through shared_ptr, so one link per pair must go or the records
    // would never be freed.
    b->link.reset();  // break the cycles
    copy->link->link.reset();
}

}  // namespace
}  // namespace Corvane::test
