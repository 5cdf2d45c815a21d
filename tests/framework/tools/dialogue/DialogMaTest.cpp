// The dialogue manager: entries grouped into conversations and nodes, and
// a cursor walked through a conversation by the options picked.

#include "framework/tools/dialogue/DialogMa.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace Corvane::test {
namespace {

DialogMeta Entry(std::int32_t id, std::int32_t group, std::int32_t next, std::string text = "") {
    DialogMeta m;
    m.Id = id;
    m.GroupId = group;
    m.NextId = next;
    m.Text = std::move(text);
    return m;
}

// Node 1 has two options (to 2 and to 3); nodes 2 and 3 end it.
std::vector<DialogMeta> Branching() {
    return {Entry(1, 7, 2, "a"), Entry(1, 7, 3, "b"), Entry(2, 7, 0), Entry(3, 7, 0)};
}

// The node's id and its options' texts, "1:a,b"; "none" for no node.
std::string Describe(const DialogData* node) {
    if (!node) return "none";
    std::string out = std::to_string(node->Id) + ":";
    for (std::size_t i = 0; i < node->DialogList.size(); ++i)
        out += (i ? "," : "") + node->DialogList[i].Text;
    return out;
}

class DialogMaTest : public test_support::EngineTest {};

TEST_F(DialogMaTest, InitGroupsEntriesIntoNodesInFirstAppearanceOrder) {
    DialogMa ma;
    // Node 5 comes back after node 4: its later entry joins the first node 5.
    ma.Init({Entry(5, 1, 4, "x"), Entry(4, 1, 0, "y"), Entry(5, 1, 0, "z"), Entry(5, 2, 0, "other")});
    const auto* first = ma.GetAll(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ(Describe(&(*first)[0]), "5:x,z");
    EXPECT_EQ(Describe(&(*first)[1]), "4:y");
    ASSERT_NE(ma.GetAll(2), nullptr);
    EXPECT_EQ(Describe(&ma.GetAll(2)->front()), "5:other");
    EXPECT_EQ(ma.GetAll(3), nullptr);
}

struct WalkCase {
    const char* name;
    std::vector<DialogMeta> entries;
    std::vector<int> picks;             // after StartDialog(7)
    std::vector<std::string> expected;  // StartDialog's node, then each pick's
    std::string currentAtEnd;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogWalkTest : public DialogMaTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(DialogWalkTest, WalksByThePickedOptions) {
    const WalkCase& c = GetParam();
    DialogMa ma;
    ma.Init(c.entries);
    std::vector<std::string> got{Describe(ma.StartDialog(7))};
    for (int pick : c.picks) got.push_back(Describe(ma.NextDialog(pick)));
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(Describe(ma.mCurId), c.currentAtEnd);
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogWalkTest,
                         ::testing::Values(
                             // The second option leads to node 3, which ends the conversation.
                             WalkCase{
                                 "SecondOptionThenEnd", Branching(), {1, 0}, {"1:a,b", "3:", "none"}, "3:"},
                             WalkCase{"DefaultOption", Branching(), {0}, {"1:a,b", "2:"}, "2:"},
                             // An option leading to a node that does not exist keeps the cursor.
                             WalkCase{"MissingNextNode",
                                      {Entry(1, 7, 9, "a"), Entry(1, 7, 2, "b"), Entry(2, 7, 0)},
                                      {0, 1},
                                      {"1:a,b", "none", "2:"},
                                      "2:"},
                             // A conversation that loops back to its first node.
                             WalkCase{"Loop",
                                      {Entry(1, 7, 2, "a"), Entry(2, 7, 1, "b")},
                                      {0, 0, 0},
                                      {"1:a", "2:b", "1:a", "2:b"},
                                      "2:b"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogMaTest, StartDialogRestartsFromTheFirstNode) {
    DialogMa ma;
    ma.Init(Branching());
    ma.StartDialog(7);
    ma.NextDialog(1);
    EXPECT_EQ(Describe(ma.StartDialog(7)), "1:a,b");
}

TEST_F(DialogMaTest, ConversationWithoutNodesGivesNone) {
    DialogMa ma;
    ma.mDic[4];
    EXPECT_EQ(ma.StartDialog(4), nullptr);
    EXPECT_EQ(ma.NextDialog(0), nullptr);
    // Before any conversation starts there is nothing to walk either.
    DialogMa idle;
    EXPECT_EQ(idle.NextDialog(0), nullptr);
}

TEST_F(DialogMaTest, BadConversationOrOptionIsRaisedAndKeepsTheCursor) {
    DialogMa ma;
    ma.Init(Branching());
    EXPECT_THROW(ma.StartDialog(8), std::out_of_range);
    ma.StartDialog(7);
    EXPECT_THROW(ma.NextDialog(2), std::out_of_range);
    EXPECT_THROW(ma.NextDialog(-1), std::out_of_range);
    EXPECT_EQ(Describe(ma.mCurId), "1:a,b");
    EXPECT_EQ(Describe(ma.NextDialog(1)), "3:");
}

TEST_F(DialogMaTest, SecondInitIsRefusedWithAnError) {
    DialogMa ma;
    ma.Init(Branching());
    ma.Init({Entry(1, 9, 0)});
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
    EXPECT_EQ(ma.GetAll(9), nullptr);
    EXPECT_EQ(ma.GetAll(7)->size(), 3u);
}

}  // namespace
}  // namespace Corvane::test
