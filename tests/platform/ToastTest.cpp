/*
 * Checks toast messages that are shown through named channels. ToastManager::Init makes a channel
 * from a template and a parent or finds the existing one, and the channel takes copies from
 * TemplatePool, animates them and returns them. A queued toast fades in, in most channels also
 * rises, pushes older toasts up, fades out and leaves the queue; a floating toast runs without
 * entering the queue. The tests move time on by frames and read positions, opacity and the pool's
 * idle count in between, so each wait is chosen to fall inside or after a certain step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToolsTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/tools/TemplatePool.h"
#include "platform/tools/ToastManager.h"

namespace Torvik::Bramble::Platform::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// The height of the template is also the distance by which a new toast pushes the older ones up.
constexpr float kHeight = 80.0f;
// Tolerance for positions.
constexpr float kNear = 0.5f;

GameObject* UiObject(const std::string& name, engine::Transform* parent) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<engine::RectTransform>();
    if (parent) g->transform()->SetParent(parent, false);
    return g;
}

class ToastTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        canvas = UiObject("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        tmpl = QueuedTemplate("Toast");
    }

    // A toast template: an image child with a text child.
    GameObject* QueuedTemplate(const std::string& name) {
        GameObject* root = UiObject(name, nullptr);
        root->GetComponent<engine::RectTransform>()->SetSizeDelta({400, kHeight});
        GameObject* background = UiObject("Background", root->transform());
        background->AddComponent<engine::Image>();
        UiObject("Text", background->transform())->AddComponent<engine::Text>();
        // The template is inactive, so a toast that is seen active was switched on by the code
        // that shows it.
        root->SetActive(false);
        return root;
    }

    ToastQueue* Channel(const std::string& name = "Hints") {
        // For a name already in use this gives the existing channel, so a test can call it again
        // without a reset.
        return ToastManager::Init(tmpl, canvas->transform(), name);
    }
    static float Y(const GameObject* g) { return g->transform()->localPosition().y; }
    static float ImageOpacity(const ToastEntry& e) { return e.image->color.a; }
    static float TextOpacity(const ToastEntry& e) { return e.text->color.a; }

    GameObject* canvas = nullptr;
    GameObject* tmpl = nullptr;
};

TEST_F(ToastTest, QueuedToastRisesFadesAndIsRecycled) {
    ToastQueue* channel = Channel();
    ASSERT_NE(channel, nullptr);
    // Init prepares one copy in advance. The first toast uses it, which takes the count to 0
    // below.
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 1);

    channel->ShowToast("Saved", 1.0f);
    ASSERT_EQ(channel->queue().size(), 1u);
    // Copied, not referenced: the queue drops its entry when the toast is recycled, and the checks
    // go on after that.
    const ToastEntry entry = channel->queue().front();
    GameObject* toast = entry.obj.get();
    EXPECT_EQ(toast->transform()->parent(), canvas->transform());
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(entry.text->text, "Saved");
    EXPECT_EQ(ImageOpacity(entry), 0.0f);
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 0);

    // Long enough for the rise and the fade-in to finish, but still within the display time of 1
    // s.
    Seconds(0.6f);
    EXPECT_NEAR(Y(toast), ToastQueue::kRiseHeight, kNear);
    EXPECT_NEAR(ImageOpacity(entry), ToastQueue::kImageOpacity, 1e-3);
    EXPECT_NEAR(TextOpacity(entry), 1.0f, 1e-3);

    // The fade-out runs from 1.0 to 1.4 s, so the opacity here must lie strictly between its ends.
    Seconds(0.6f);  // 1.2 s: fading out
    EXPECT_LT(TextOpacity(entry), 1.0f);
    EXPECT_GT(TextOpacity(entry), 0.0f);
    EXPECT_TRUE(toast->activeSelf());

    Seconds(0.3f);  // 1.5 s: past the 0.4 s fade
    EXPECT_FALSE(toast->activeSelf());
    EXPECT_TRUE(channel->queue().empty());
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 1);

    channel->ShowToast("Again", 1.0f);
    // The pooled copy comes back and must begin at height 0 again, not where its last run ended.
    EXPECT_EQ(channel->queue().front().obj.get(), toast);
    EXPECT_EQ(Y(toast), 0.0f);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(ToastTest, NewToastsPushOlderOnesUpAndDrawAbove) {
    ToastQueue* channel = Channel();
    std::vector<GameObject*> toasts;
    for (const char* msg : {"one", "two", "three"}) {
        // With 5 s of display time no toast starts to leave while the positions are measured.
        channel->ShowToast(msg, 5.0f);
        toasts.push_back(channel->queue().back().obj.get());
        // Lets the rise and the push-up finish before the next toast starts another.
        Seconds(0.5f);
    }
    // Two later toasts have each pushed the first up by 80, so it stands 160 above the normal
    // height.
    EXPECT_NEAR(Y(toasts[0]), ToastQueue::kRiseHeight + 2 * kHeight, kNear);
    EXPECT_NEAR(Y(toasts[1]), ToastQueue::kRiseHeight + kHeight, kNear);
    EXPECT_NEAR(Y(toasts[2]), ToastQueue::kRiseHeight, kNear);
    // A later sibling is drawn on top, so newer toasts need the higher index.
    EXPECT_LT(toasts[0]->transform()->GetSiblingIndex(), toasts[1]->transform()->GetSiblingIndex());
    EXPECT_LT(toasts[1]->transform()->GetSiblingIndex(), toasts[2]->transform()->GetSiblingIndex());
}

TEST_F(ToastTest, EachQueuedToastUpToThreeAddsToTheDisplayTime) {
    ToastQueue* channel = Channel();
    std::vector<GameObject*> toasts;
    // All five are shown without a frame between them, so they find 0, 1, 2, 3 and 4 toasts
    // queued. Each adds 0.3 s, but no more than three count: the last two both get 0.9 s.
    for (int i = 0; i < 5; ++i) {
        channel->ShowToast("toast " + std::to_string(i), 1.0f);
        toasts.push_back(channel->queue().back().obj.get());
    }
    // Hidden after 1 s plus 0, 0.3, 0.6, 0.9 and 0.9 s; recycled 0.4 s later.
    const std::vector<float> expected = {1.4f, 1.7f, 2.0f, 2.3f, 2.3f};
    // A negative time marks a toast not yet seen as recycled, so only the first frame that finds
    // it inactive is noted.
    std::vector<float> recycledAt(toasts.size(), -1.0f);
    for (float t = kFrame; t < 3.0f; t += kFrame) {
        Frames(1, kFrame);
        for (size_t i = 0; i < toasts.size(); ++i)
            if (recycledAt[i] < 0 && !toasts[i]->activeSelf()) recycledAt[i] = t;
    }
    // The end of a toast is only noticed once a frame has run, hence the tolerance.
    for (size_t i = 0; i < toasts.size(); ++i)
        EXPECT_NEAR(recycledAt[i], expected[i], 0.03f) << "toast " << i;
    EXPECT_TRUE(channel->queue().empty());
}

TEST_F(ToastTest, ShortToastRecyclesItsOwnEntryNotTheOldest) {
    ToastQueue* channel = Channel();
    channel->ShowToast("long", 3.0f);
    GameObject* longToast = channel->queue().back().obj.get();
    // Hidden after 0.2 + 0.3 = 0.5 s and recycled at 0.9 s, while the older toast still has about
    // two seconds to go. Recycling that simply took the front of the queue would remove the wrong
    // one.
    channel->ShowToast("short", 0.2f);  // 0.5 s with the one queued before it
    GameObject* shortToast = channel->queue().back().obj.get();
    Seconds(1.0f);
    EXPECT_FALSE(shortToast->activeSelf());
    ASSERT_EQ(channel->queue().size(), 1u);
    EXPECT_EQ(channel->queue().front().obj.get(), longToast);
    EXPECT_TRUE(longToast->activeSelf());
}

TEST_F(ToastTest, NonRisingChannelOnlyFadesIn) {
    // The channel's name alone turns the rise off.
    ToastQueue* channel = Channel(ToastQueue::kNoRiseName);
    channel->ShowToast("still", 1.0f);
    const ToastEntry entry = channel->queue().front();
    Seconds(0.6f);
    EXPECT_EQ(Y(entry.obj.get()), 0.0f);
    EXPECT_NEAR(ImageOpacity(entry), ToastQueue::kImageOpacity, 1e-3);
}

TEST_F(ToastTest, ClearStopsPendingStepsAndAReusedToastStartsAfresh) {
    // Toasts of this channel do not rise, so only a stale push-up could move one.
    ToastQueue* channel = Channel(ToastQueue::kNoRiseName);
    channel->ShowToast("first", 1.0f);
    GameObject* first = channel->queue().back().obj.get();
    Seconds(0.5f);
    channel->ShowToast("second", 1.0f);
    Seconds(0.16f);  // the first is being pushed up
    EXPECT_GT(Y(first), 0.0f);

    // Cleared in the middle of the push-up, so a step is still pending for the first toast. An
    // unknown name is ignored without an error, as the count at the end confirms.
    ToastManager::ClearToast(ToastQueue::kNoRiseName);
    ToastManager::ClearToast("no such channel");
    EXPECT_TRUE(channel->queue().empty());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 2);

    channel->ShowToast("third", 1.0f);
    // The toasts went back in queue order, so the first is handed out first. The test needs this
    // very object, as it is the one a leftover step would move.
    ASSERT_EQ(channel->queue().front().obj.get(), first);
    Seconds(0.5f);
    EXPECT_EQ(Y(first), 0.0f);

    // By now 1.5 s have passed since the third toast, which ends by itself at 1.4 s. The pool
    // accepts double returns, so a leftover recycling would raise the idle count above 2.
    Seconds(1.0f);  // the cleared toasts' hide and recycling never come
    EXPECT_TRUE(channel->queue().empty());
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 2);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(ToastTest, InitKeepsAnExistingChannelsTemplateAndParent) {
    ToastQueue* channel = Channel();
    GameObject* otherParent = UiObject("Other", nullptr);
    // The name is taken, so the new template and parent are ignored and the old channel comes
    // back.
    EXPECT_EQ(ToastManager::Init(QueuedTemplate("Other toast"), otherParent->transform(), "Hints"), channel);
    EXPECT_EQ(channel->tmpl(), tmpl);

    // Template and parent may be null here, because the channel already has both.
    ToastManager::ShowToast2("Hints", nullptr, nullptr, "hi", 1.0f);
    EXPECT_EQ(channel->queue().back().obj->transform()->parent(), canvas->transform());
}

TEST_F(ToastTest, DefaultChannelTakesItsTemplateFromResources) {
    // Without a default channel this shows nothing, and it does not make one either. It is no
    // error, as the last check shows.
    ToastManager::ShowToast("too early", 1.3f);
    EXPECT_EQ(ToastManager::defaultQueue(), nullptr);

    ToastQueue* channel = ToastManager::Init(tmpl, canvas->transform(), ToastManager::kDefaultName);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(ToastManager::defaultQueue(), channel);
    // The default channel uses a template of its own and not the one passed in, though it keeps
    // the parent.
    EXPECT_NE(channel->tmpl(), tmpl);

    ToastManager::ShowToast("hello", 1.3f);
    ASSERT_EQ(channel->queue().size(), 1u);
    const ToastEntry& entry = channel->queue().front();
    EXPECT_EQ(entry.text->text, "hello");
    EXPECT_EQ(entry.obj->transform()->parent(), canvas->transform());
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(ToastTest, BadTemplatesAreLoggedAndShowNothing) {
    EXPECT_EQ(ToastManager::Init(nullptr, canvas->transform(), "Empty"), nullptr);
    EXPECT_TRUE(Logged("Empty"));

    // This template has neither the image nor the text that a queued toast needs.
    GameObject* bare = UiObject("Bare", nullptr);
    ToastManager::ShowToast2("Bare", bare, canvas->transform(), "lost", 1.0f);
    // With null arguments Init serves as a lookup. It succeeds because the call above has made the
    // channel, even though its toast could not be shown.
    ToastQueue* channel = ToastManager::Init(nullptr, nullptr, "Bare");
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->queue().empty());
    // The copy is idle in the pool, so the failed toast does not stay in use.
    EXPECT_EQ(TemplatePool::GetStackCount(bare), 1);
    EXPECT_TRUE(Logged("Bare"));
}

TEST_F(ToastTest, FloatingToastRisesFadesAndIsRecycled) {
    struct Case {
        const char* name;
        bool moveUp;
        bool withText;
    };
    const Case cases[] = {
        {"moves and fades", true, true},
        {"only moves", true, false},
        {"only fades", false, true},
        {"only vanishes", false, false},
    };
    constexpr float tsUp = 0.4f, offsetY = 50.0f;
    const Vector3 at(5, 10, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A template and a channel for each case give it a pool of its own, so the idle count at
        // the end is not mixed with other cases.
        GameObject* floating = UiObject(std::string("Float ") + c.name, nullptr);
        if (c.withText) floating->AddComponent<engine::Text>();
        floating->SetActive(false);
        ToastManager::ShowToast2(c.name, floating, canvas->transform(), at, c.moveUp, tsUp, offsetY);
        ToastQueue* channel = ToastManager::Init(nullptr, nullptr, c.name);
        EXPECT_TRUE(channel->queue().empty());
        // The queue stays empty for a floating toast, so it is found as the newest child of the
        // canvas.
        GameObject* toast = canvas->transform()->children().back()->gameObject();
        ASSERT_TRUE(toast->activeSelf());
        auto* text = toast->GetComponent<engine::Text>();
        EXPECT_EQ(toast->transform()->localPosition().x, at.x);

        Seconds(tsUp - kFrame);
        // The height is a target, not a distance: a toast that starts at 10 goes to 50, not to 60.
        EXPECT_NEAR(Y(toast), c.moveUp ? offsetY : at.y, kNear);
        if (text) {
            EXPECT_NEAR(text->color.a, 1.0f, 0.01f);
        }
        Seconds(2 * kFrame);
        // Just after 0.4 s a toast that does not move is already gone. A moving one goes on for
        // half that time again.
        EXPECT_EQ(toast->activeSelf(), c.moveUp);

        Seconds(tsUp / 2);
        EXPECT_FALSE(toast->activeSelf());
        // The second part adds half the offset: 50 + 25 = 75. The position can still be read, as
        // the recycled copy is only switched off.
        EXPECT_NEAR(Y(toast), c.moveUp ? 1.5f * offsetY : at.y, kNear);
        if (text) {
            EXPECT_NEAR(text->color.a, 0.0f, 0.01f);
        }
        EXPECT_EQ(TemplatePool::GetStackCount(floating), 1);
    }
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
