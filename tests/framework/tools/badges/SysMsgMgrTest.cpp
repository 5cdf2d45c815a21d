// The badge tree with real badges on a canvas: posting shows the badges at
// or above the message's type, HasNew reads a node or its first leaf, and
// removing clears and hides or re-evaluates badges as the tree says.

#include "framework/tools/badges/SysMsgMgr.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/tools/badges/SysMsgReciever.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

namespace Corvane::test {
namespace {

using T = ESysRedType;

struct Post {
    T under;
    T type;
    std::string guid;
};

// Which badges (by their one listed type) show their marker.
using Shown = std::map<T, bool>;

const std::vector<T> kBadgeTypes = {T::BagLv1, T::BagForgeLv2, T::BagForgeLv3, T::BagStarLv2, T::BagStarLv3};

class SysMsgMgrTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = ui_test::MakeCanvas();
        for (T t : kBadgeTypes) badges[t] = MakeBadge({t});
    }

    // A badge listing types, set before it wakes as the scene editor would.
    SysMsgReciever* MakeBadge(const std::vector<T>& types, const std::string& guid = "") {
        engine::Image* img = ui_test::MakeImage(canvas->transform(), "badge", {10, 10}, {0, 0});
        img->gameObject()->SetActive(false);
        auto* rec = img->gameObject()->AddComponent<SysMsgReciever>();
        rec->mListType = types;
        rec->mGuid = guid;
        img->gameObject()->SetActive(true);
        return rec;
    }

    static void PostAll(const std::vector<Post>& posts) {
        for (const Post& p : posts) SysMsgMgr::I().Notify(p.under, SysMsg{p.type, p.guid});
    }

    void SetAllShown(bool on) {
        for (auto& [t, rec] : badges) rec->mRedImg->SetEnabled(on);
    }

    Shown ReadShown() const {
        Shown out;
        for (const auto& [t, rec] : badges) out[t] = rec->mRedImg->enabled();
        return out;
    }

    static Shown Showing(const std::vector<T>& on) {
        Shown out;
        for (T t : kBadgeTypes) out[t] = false;
        for (T t : on) out[t] = true;
        return out;
    }

    engine::Canvas* canvas = nullptr;
    std::map<T, SysMsgReciever*> badges;
};

TEST_F(SysMsgMgrTest, PostingStoresUnderRootsAndShowsBadgesAtOrAboveTheMessage) {
    struct Case {
        const char* name;
        Post post;
        Shown shown;
        T storedAt;  // None: stored nowhere
    };
    const std::vector<Case> cases = {
        {"leaf under its root",
         {T::BagLv1, T::BagStarLv3, "a"},
         Showing({T::BagLv1, T::BagStarLv2, T::BagStarLv3}),
         T::BagStarLv3},
        {"under a type that is not a root",
         {T::BagForgeLv2, T::BagForgeLv3, "a"},
         Showing({T::BagLv1, T::BagForgeLv2, T::BagForgeLv3}),
         T::None},
        {"to the root itself", {T::BagLv1, T::BagLv1, "a"}, Showing({T::BagLv1}), T::BagLv1},
        {"inner node",
         {T::BagLv1, T::BagForgeLv2, "a"},
         Showing({T::BagLv1, T::BagForgeLv2}),
         T::BagForgeLv2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SysMsgMgr::I().RemoveMsg(T::BagLv1, "", false);
        SetAllShown(false);
        PostAll({c.post});
        EXPECT_EQ(ReadShown(), c.shown);
        for (const auto& [t, node] : SysMsgMgr::I().mDicMsgTemp)
            EXPECT_EQ(node->Value()->MsgCount(), t == c.storedAt ? 1 : 0) << ToString(t);
    }
}

TEST_F(SysMsgMgrTest, HasNewReadsTheNodeOrOnlyItsFirstLeaf) {
    struct Case {
        std::vector<Post> posts;
        T type;
        std::string guid;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{{T::BagLv1, T::BagForgeLv3, "g"}}, T::BagForgeLv2, "", true},
        {{{T::BagLv1, T::BagForgeLv3, "g"}}, T::BagLv1, "", true},
        {{{T::BagLv1, T::BagStarLv3, "g"}}, T::BagLv1, "", false},  // first leaf is BagForgeLv3
        {{{T::BagLv1, T::BagStarLv3, "g"}}, T::BagStarLv2, "", true},
        {{{T::BagLv1, T::BagForgeLv3, "g"}}, T::BagForgeLv3, "g", true},
        {{{T::BagLv1, T::BagForgeLv3, "g"}}, T::BagForgeLv3, "h", false},
        // With a guid an inner node answers from its own list.
        {{{T::BagLv1, T::BagForgeLv3, "g"}}, T::BagForgeLv2, "g", false},
        {{{T::BagLv1, T::BagStarLv2, "g"}}, T::BagStarLv2, "g", true},
        {{{T::BagLv1, T::BagStarLv2, "g"}}, T::BagStarLv2, "", false},
        {{}, T::BagStarLv3, "", false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE("case " + std::to_string(i));
        SysMsgMgr::I().RemoveMsg(T::BagLv1, "", false);
        PostAll(c.posts);
        EXPECT_EQ(SysMsgMgr::I().HasNew(c.type, c.guid), c.expected);
    }
}

TEST_F(SysMsgMgrTest, RemovingClearsMessagesAndUpdatesBadges) {
    struct Case {
        const char* name;
        std::vector<Post> posts;
        T type;
        std::string guid;
        bool isNotify;
        bool result;
        std::vector<T> leavesWithMessages;  // afterwards
        Shown shown;                        // every badge shown before the call
    };
    const Post forge{T::BagLv1, T::BagForgeLv3, "g"};
    const Post star{T::BagLv1, T::BagStarLv3, "h"};
    const Shown all = Showing(kBadgeTypes);
    const std::vector<Case> cases = {
        {"guid from the first leaf",
         {forge},
         T::BagForgeLv2,
         "g",
         true,
         true,
         {},
         Showing({T::BagForgeLv3, T::BagStarLv2, T::BagStarLv3})},
        {"guid the first leaf lacks", {forge}, T::BagForgeLv2, "x", true, false, {T::BagForgeLv3}, all},
        {"without notifying", {forge}, T::BagForgeLv2, "g", false, true, {}, all},
        {"everything from the root", {forge, star}, T::BagLv1, "", true, true, {}, Showing({})},
        {"inner node without guid",
         {forge, star},
         T::BagStarLv2,
         "",
         true,
         true,
         {T::BagForgeLv3},
         // BagLv1 is re-evaluated and its first leaf still holds a message.
         Showing({T::BagLv1, T::BagForgeLv2, T::BagForgeLv3})},
        {"leaf holding messages", {forge}, T::BagForgeLv3, "g", true, false, {T::BagForgeLv3}, all},
        {"empty leaf",
         {forge},
         T::BagStarLv3,
         "",
         true,
         true,
         {T::BagForgeLv3},
         Showing({T::BagLv1, T::BagForgeLv2, T::BagForgeLv3})},
        {"without guid only the parent is re-evaluated, not a further ancestor",
         {star},
         T::BagForgeLv3,
         "",
         true,
         true,
         {T::BagStarLv3},
         // BagForgeLv2 reads its empty leaf; BagLv1 is left as it was.
         Showing({T::BagLv1, T::BagStarLv2, T::BagStarLv3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SysMsgMgr::I().RemoveMsg(T::BagLv1, "", false);
        PostAll(c.posts);
        SetAllShown(true);
        EXPECT_EQ(SysMsgMgr::I().RemoveMsg(c.type, c.guid, c.isNotify), c.result);
        for (T leaf : {T::BagForgeLv3, T::BagStarLv3}) {
            const bool expected = std::find(c.leavesWithMessages.begin(), c.leavesWithMessages.end(), leaf) !=
                                  c.leavesWithMessages.end();
            EXPECT_EQ(SysMsgMgr::I().HasNew(leaf), expected) << ToString(leaf);
        }
        EXPECT_EQ(ReadShown(), c.shown);
    }
}

TEST_F(SysMsgMgrTest, TypesWithoutANodeAreErrorsToTheCaller) {
    SysMsgMgr& mgr = SysMsgMgr::I();
    EXPECT_THROW(mgr.HasNew(T::None), std::invalid_argument);
    EXPECT_THROW(mgr.RemoveMsg(T::None, "", true), std::invalid_argument);
    EXPECT_THROW(mgr.IsParent(T::None, T::BagLv1), std::invalid_argument);
    EXPECT_THROW(mgr.IsParent(T::BagLv1, static_cast<T>(99)), std::invalid_argument);
    EXPECT_TRUE(mgr.IsParent(T::BagLv1, T::BagStarLv3));
    EXPECT_TRUE(mgr.IsParent(T::BagStarLv3, T::BagStarLv3));
    EXPECT_FALSE(mgr.IsParent(T::BagForgeLv2, T::BagStarLv3));
    // A message of no node is stored nowhere and shows nothing.
    SetAllShown(false);
    mgr.Notify(T::BagLv1, SysMsg{});
    EXPECT_EQ(ReadShown(), Showing({}));
    EXPECT_TRUE(log().Contains("has no node"));
}

TEST_F(SysMsgMgrTest, ABadgeRefreshesWhenFirstEnabledAndLeavesWhenDestroyed) {
    PostAll({{T::BagLv1, T::BagStarLv3, "g"}});
    // The first listed type with news decides; the guid narrows it.
    EXPECT_TRUE(MakeBadge({T::BagForgeLv2, T::BagStarLv2})->mRedImg->enabled());
    EXPECT_FALSE(MakeBadge({T::BagForgeLv2})->mRedImg->enabled());
    EXPECT_TRUE(MakeBadge({T::BagStarLv3}, "g")->mRedImg->enabled());
    EXPECT_FALSE(MakeBadge({T::BagStarLv3}, "x")->mRedImg->enabled());

    SysMsgReciever* rec = badges[T::BagLv1];
    SysMsgMgr::I().AddReciever(rec);  // already registered: kept once
    const size_t registered = SysMsgMgr::I().mListReceivers.size();
    EXPECT_EQ(registered, kBadgeTypes.size() + 4);
    engine::GameObject::DestroyImmediate(rec->gameObject());
    EXPECT_EQ(SysMsgMgr::I().mListReceivers.size(), registered - 1);
    SysMsgMgr::I().RemoveReceiver(nullptr);  // absent: nothing happens
    EXPECT_EQ(SysMsgMgr::I().mListReceivers.size(), registered - 1);
}

}  // namespace
}  // namespace Corvane::test
