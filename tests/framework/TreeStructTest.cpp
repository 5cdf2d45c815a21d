/*
 * Checks that AddChild links a TreeStruct both ways, child to parent and parent to child, starting
 * from a root that has neither parent nor children.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "framework/core/tools/collections/TreeStruct.h"

namespace Corvane {
namespace {

class TreeStructTest : public test::FrameworkTest {};

TEST_F(TreeStructTest, TreeNodesKnowTheirParent) {
    auto root = std::make_shared<TreeStruct<int>>(1);
    auto child = std::make_shared<TreeStruct<int>>(2);
    EXPECT_TRUE(root->IsChildrenNull());
    EXPECT_EQ(root->Parent(), nullptr);
    root->AddChild(child);
    root->AddChild(std::make_shared<TreeStruct<int>>(3));
    EXPECT_FALSE(root->IsChildrenNull());
    EXPECT_EQ(child->Parent(), root);
    // Children keep the order of adding, so index 1 is the node holding 3.
    EXPECT_EQ(root->Children()[1]->Value(), 3);
}

}  // namespace
}  // namespace Corvane
