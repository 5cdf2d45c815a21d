// The popup screen under a 400 x 400 UI root, with a hidden text node as
// its template: queued messages come out one every 0.4 s of real time, in
// order, wait while loading shows, and each node rises or crosses the
// screen and goes back to the idle stack.

#include "framework/tools/popups/UIPop.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/ui/UIMa.h"
#include "framework/tools/popups/UIPopText.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

namespace Corvane::test {
namespace {

// Drives the popup screen through real events and frames, then reads its child nodes to see what
// is shown. SetUp builds the root, the screen and the template node; Raise sends a message through
// EventMa, and Run steps frames and notes when each text first appears. Messages wait in the
// screen's queue, are shown on nodes made from the template, and finished nodes return to the
// shared mNodeList. The motion tests follow one node along its path instead of timing the queue.
constexpr float kSize = 400.0f;

struct Shown {
    std::string text;
    float at;  // real time it appeared
};

class UIPopTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(400, 400);
        engine::Canvas* root = ui_test::MakeCanvas("UI");
        UIMa::UIRoot(root->gameObject());
        engine::RectTransform* screen =
            ui_test::MakeRect(root->transform(), "UIPop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        screenCanvas = screen->gameObject()->AddComponent<engine::Canvas>();
        pop = screen->gameObject()->AddComponent<UIPop>();
        engine::RectTransform* node = ui_test::MakeRect(screen->transform(), "node", {0.5f, 0.5f},
                                                        {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 40}, {0, 0});
        node->gameObject()->AddComponent<engine::Text>();
        // The template must be set before OnInit, and it is hidden so that it does not show as a
        // message itself.
        pop->mNode = node->gameObject()->AddComponent<UIPopText>();
        node->gameObject()->SetActive(false);
        ASSERT_TRUE(pop->OnInit({}));
        // The screen stretches over its parent, so it has its 400 x 400 size only after a layout
        // pass; the bullet's path is measured against that width.
        engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout({kSize, kSize});
    }
    static void Raise(const std::string& text, bool bullet = false) {
        auto args = std::make_shared<UIPopTextArgs>();
        args->text = text;
        args->isBulletPop = bullet;
        // The message goes through the event system and not straight to the screen, so it arrives
        // only while the screen is listening.
        EventMa::Notify(UIPopTextArgs::EventId, args);
    }
    // Working nodes (the template excluded).
    std::vector<UIPopText*> Working() const {
        std::vector<UIPopText*> out;
        engine::Transform* t = pop->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            auto* node = t->GetChild(i)->gameObject()->GetComponent<UIPopText>();
            // Idle nodes remain children of the screen, so the working flag is what tells a shown
            // message from a finished one.
            if (node && node != pop->mNode.get() && node->mIsWorking) out.push_back(node);
        }
        return out;
    }
    // Runs `seconds` of frames, noting each message (all differ) when it appears.
    void Run(float seconds) {
        // Rounds to whole frames of 0.02 s, since cutting off a float quotient just under a whole
        // number would lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.02f)); ++i) {
            // Looking after every single frame keeps the noted time within one frame of the real
            // one.
            Frames(1);
            for (UIPopText* node : Working()) {
                const std::string text = node->mText->text;
                if (std::none_of(shown.begin(), shown.end(), [&](const Shown& s) { return s.text == text; }))
                    shown.push_back({text, engine::Time::realtimeSinceStartup()});
            }
        }
    }

    engine::Canvas* screenCanvas = nullptr;
    UIPop* pop = nullptr;
    // Grows over all Run calls of a test, in order of appearance.
    std::vector<Shown> shown;
};

TEST_F(UIPopTest, MessagesOfOneFrameComeOutInOrderAtLeastPointFourApart) {
    Raise("a");
    Raise("b");
    Raise("c");
    EXPECT_EQ(screenCanvas->sortingOrder, 8000);
    Run(2.0f);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "a");
    EXPECT_EQ(shown[1].text, "b");
    EXPECT_EQ(shown[2].text, "c");
    for (size_t i = 1; i < shown.size(); ++i) {
        const float gap = shown[i].at - shown[i - 1].at;
        // A message leaves on the first frame after more than 0.4 s, so the gap may run one frame
        // over, to about 0.42 s. The 1e-4 allows for float error.
        EXPECT_GT(gap, 0.4f);
        EXPECT_LE(gap, 0.4f + 0.02f + 1e-4f);
    }
}

TEST_F(UIPopTest, LoadingHoldsTheQueueUntilItIsCleared) {
    pop->OnLoadingShow(true);
    Raise("a");
    Raise("b");
    Run(2.0f);
    Raise("c");
    EXPECT_TRUE(shown.empty());
    // Two seconds would have been enough for the first two messages, so a full queue shows that
    // loading held them back.
    EXPECT_EQ(pop->mQueue.size(), 3u);
    pop->OnLoadingShow(false);
    Run(2.0f);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, "c");
    EXPECT_TRUE(pop->mQueue.empty());
}

TEST_F(UIPopTest, ADisabledScreenHearsNothing) {
    pop->gameObject()->SetActive(false);
    Raise("lost");
    pop->gameObject()->SetActive(true);
    // Enabling the screen again must not bring the message back: it was never queued.
    Run(1.0f);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(pop->mQueue.empty());
}

TEST_F(UIPopTest, FinishedNodesAreReusedForLaterMessages) {
    for (int i = 0; i < 4; ++i) {
        Raise("m" + std::to_string(i));
        // A plain message takes about a second, so in 1.5 s its node is idle again before the next
        // message needs one.
        Run(1.5f);
    }
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(pop->transform()->childCount(), 2);  // the template and one node
    EXPECT_EQ(UIPop::mNodeList.size(), 1u);
}

// A node's place at times after it appeared; hidden once done.
struct Sample {
    float t;
    float x;
    float y;  // bullets: ignored (random, fixed per crossing)
    bool working;
};
struct MotionCase {
    const char* name;
    bool bullet;
    std::vector<Sample> samples;
};

class UIPopMotionTest : public UIPopTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(UIPopMotionTest, FollowsItsPath) {
    const MotionCase& c = GetParam();
    Raise("m", c.bullet);
    // Waits at most 50 frames, one second, for the message to leave the queue.
    for (int i = 0; i < 50 && Working().empty(); ++i) Frames(1);
    ASSERT_FALSE(Working().empty());
    UIPopText* node = Working().front();
    const float startY = node->mTransform->anchoredPosition().y;
    if (c.bullet) {
        EXPECT_GE(startY, 0.0f);
        // A bullet starts in the upper half, between 0 and 0.5 * 400 - 30 = 170.
        EXPECT_LE(startY, 0.5f * kSize - 30.0f);
    }
    float elapsed = 0.0f;
    for (const Sample& s : c.samples) {
        // Sample times count from the node's appearance and must rise, as only the difference is
        // run: from 0.5 to 0.96 that is 23 frames.
        Frames(static_cast<int>(std::lround((s.t - elapsed) / 0.02f)));
        elapsed = s.t;
        SCOPED_TRACE(s.t);
        EXPECT_EQ(node->mIsWorking, s.working);
        EXPECT_EQ(node->gameObject()->activeSelf(), s.working);
        // A finished node's place is not checked; the zeros in those samples are fillers.
        if (!s.working) continue;
        const engine::Vector2 p = node->mTransform->anchoredPosition();
        // Both paths move 100 units a second, 2 in a frame, so 2.5 allows one frame of slack. A
        // bullet goes from 400 to -400 in 8 s and is at 200 after 2 s.
        EXPECT_NEAR(p.x, s.x, 2.5f);
        EXPECT_NEAR(p.y, c.bullet ? startY : s.y, 2.5f);
    }
    EXPECT_EQ(UIPop::mNodeList.size(), 1u);
    // Only a bullet logs a line when its node is taken back.
    EXPECT_EQ(log().Contains("弹幕回收完毕"), c.bullet);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UIPopMotionTest,
    ::testing::Values(
        MotionCase{"PlainRisesAHundredInASecond",
                   false,
                   {{0.5f, 0, 50, true}, {0.96f, 0, 96, true}, {1.06f, 0, 0, false}}},
        MotionCase{"BulletCrossesInEightSeconds",
                   true,
                   {{2.0f, 200, 0, true}, {4.0f, 0, 0, true}, {7.9f, -390, 0, true}, {8.06f, 0, 0, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Corvane::test
