/*
 * Checks frame animations on images and sprites, colour blending over a group, the sprite store
 * and the floating blood texts. The fixture supplies four named sprites, and tests find out which
 * one is shown by comparing pointers. Time moves only through Frames with a fixed step, so the
 * number of stepped frames decides exactly when a change is due. Blood texts are triggered by an
 * event or by a direct call, then inspected as objects and, in one test, as pixels of an offscreen
 * picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/anim/BloodSpriteMa.h"
#include "framework/core/anim/ITextLabel.h"
#include "framework/core/anim/SpriteAlphaGroup.h"
#include "framework/core/anim/SpriteMa.h"
#include "framework/core/anim/TextMeshLabel.h"
#include "framework/core/anim/UImageAnimation.h"
#include "framework/core/anim/USpriteAnimation.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/resources/ResourcesMa.h"
#include "tests/support/Offscreen.h"

namespace Corvane {
namespace {

using engine::GameObject;
using engine::Sprite;

// Steps that add up exactly in binary, so "a period has passed" never
// hangs on a rounding of the summed game time.
constexpr float kPeriod = 0.125f;
// Half of kPeriod; sixteen of these steps make exactly one second.
constexpr float kStep = 0.0625f;

// All of these sprites use the same white texture, so they differ by identity and name, not by
// picture.
std::shared_ptr<Sprite> NamedSprite(const std::string& name) {
    auto s = Sprite::Create(engine::Texture::White(), {0, 0, 1, 1});
    s->SetName(name);
    return s;
}

class SpriteAnimationTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        for (int i = 0; i < 4; ++i) frames.push_back(NamedSprite("f" + std::to_string(i)));
    }
    // The frame a sprite is, or -1 for any other sprite.
    int FrameOf(const std::shared_ptr<Sprite>& s) const {
        // Compares pointers, so a null sprite also gives -1, which tests use to see that nothing
        // has been shown yet.
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i] == s) return static_cast<int>(i);
        return -1;
    }
    // Hands back the object through g and the animation as the result. The fields are set before
    // any frame is stepped, so they are in place when Start runs.
    UImageAnimation* ImageAnimation(GameObject*& g) {
        g = GameObject::Create("anim");
        g->AddComponent<engine::RectTransform>();
        g->AddComponent<engine::Image>();
        auto* anim = g->AddComponent<UImageAnimation>();
        anim->mTimer = kPeriod;
        anim->mSpriteAry = frames;
        return anim;
    }
    std::vector<std::shared_ptr<Sprite>> frames;
};

// One row of the cycle table. Four frame changes make a cycle, so the expected counts are
// multiples of four.
struct ImageCase {
    const char* name;
    bool playOne;
    bool playOneInactive;
    int playCount;
    int framesToStop;  // frame changes of a fresh start until it stops
    bool deactivates;
    int framesToStopAgain;  // after Play once more (0: not replayed)
};

TEST_F(SpriteAnimationTest, ImageAnimationCycleRules) {
    const ImageCase cases[] = {
        {"play once", true, false, -1, 4, false, 4},
        {"play once then inactive", false, true, -1, 4, true, 4},
        // The count is compared before it is raised: n + 1 cycles, then n.
        {"count 1", false, false, 1, 8, true, 4},
        {"count 2", false, false, 2, 12, true, 8},
    };
    // With count 1 the first run takes 2 cycles, or 8 changes, and the replay 1 cycle, or 4. With
    // count 2 it is 3 cycles, or 12 changes, and then 2, or 8.
    for (const ImageCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = nullptr;
        UImageAnimation* anim = ImageAnimation(g);
        anim->mPlayOne = c.playOne;
        anim->mPlayOneInactive = c.playOneInactive;
        anim->mPlayCount = c.playCount;
        auto* image = g->GetComponent<engine::Image>();
        // Start sets the first change one period ahead; the frames shown are 1, 2, 3, 0, ...
        Frames(1, kPeriod);
        // The frame that runs Start shows no animation sprite yet, hence -1.
        EXPECT_EQ(FrameOf(image->sprite), -1);
        for (int change = 1; change <= c.framesToStop; ++change) {
            ASSERT_TRUE(anim->mIsPlay) << "change " << change;
            Frames(1, kPeriod);
            // Change 1 shows sprite 1 and change 4 wraps round to sprite 0, so a cycle ends on
            // sprite 0.
            EXPECT_EQ(FrameOf(image->sprite), change % 4) << "change " << change;
            // The object must stay active through each earlier change and go inactive exactly on
            // the last one, and only in the rows that ask for it.
            EXPECT_EQ(g->activeSelf(), !(c.deactivates && change == c.framesToStop)) << "change " << change;
        }
        EXPECT_FALSE(anim->mIsPlay);
        // Further frames must not move a stopped animation on from sprite 0.
        Frames(3, kPeriod);
        EXPECT_EQ(FrameOf(image->sprite), 0);

        // Some rows left the object inactive, and an inactive object gets no updates, so it is
        // activated before Play.
        g->SetActive(true);
        anim->Play();
        int changes = 0;
        // The limit of 40 turns an animation that never stops into a failed check instead of an
        // endless loop.
        while (anim->mIsPlay && changes < 40) {
            Frames(1, kPeriod);
            ++changes;
        }
        EXPECT_EQ(changes, c.framesToStopAgain);
        GameObject::Destroy(g);
        Frames(1);
    }
}

TEST_F(SpriteAnimationTest, ImageResetStartsTheCountAgain) {
    GameObject* g = nullptr;
    UImageAnimation* anim = ImageAnimation(g);
    anim->mPlayCount = 1;
    // One frame for Start plus eight changes, which is two cycles of four.
    Frames(9, kPeriod);  // start, then two cycles
    ASSERT_FALSE(g->activeSelf());
    // The counter is left at 1, not 0, which is why a replay without Reset runs one cycle fewer.
    EXPECT_EQ(anim->mPlayCountSign, 1);
    anim->Reset();
    EXPECT_EQ(anim->mPlayCountSign, 0);
    EXPECT_EQ(anim->mIndex, 0);
    g->SetActive(true);
    anim->Play();
    // Start has already run, so no extra frame is needed, and after Reset the full two cycles take
    // eight frames again.
    Frames(8, kPeriod);
    EXPECT_FALSE(g->activeSelf());
}

TEST_F(SpriteAnimationTest, SpriteAnimationLoopsUntilStoppedAndTimeScaleZeroFreezesBoth) {
    auto* s = GameObject::Create("sprite");
    auto* renderer = s->AddComponent<engine::SpriteRenderer>();
    auto* spriteAnim = s->AddComponent<USpriteAnimation>();
    spriteAnim->mTimer = kPeriod;
    spriteAnim->mSpriteAry = frames;
    GameObject* g = nullptr;
    UImageAnimation* imageAnim = ImageAnimation(g);
    auto* image = g->GetComponent<engine::Image>();

    Frames(1, kPeriod);
    // Nine changes run past two full cycles, so the wrap to sprite 0 is seen twice.
    for (int change = 1; change <= 9; ++change) {
        Frames(1, kPeriod);
        EXPECT_EQ(FrameOf(renderer->sprite), change % 4);
    }
    EXPECT_TRUE(spriteAnim->mIsPlay);

    engine::Time::SetTimeScale(0.0f);
    const int spriteFrame = FrameOf(renderer->sprite), imageFrame = FrameOf(image->sprite);
    // Frames are still stepped, but scaled game time stands still, so no period passes.
    Frames(20, kPeriod);
    EXPECT_EQ(FrameOf(renderer->sprite), spriteFrame);
    EXPECT_EQ(FrameOf(image->sprite), imageFrame);
    engine::Time::SetTimeScale(1.0f);
    // One period after the freeze gives exactly one change; the frozen frames are not caught up.
    Frames(1, kPeriod);
    EXPECT_EQ(FrameOf(renderer->sprite), (spriteFrame + 1) % 4);
    EXPECT_EQ(FrameOf(image->sprite), (imageFrame + 1) % 4);

    spriteAnim->StopPlay();
    imageAnim->StopPlay();
    // Five periods without a change show that stopping holds the current sprite instead of
    // returning to the first.
    Frames(5, kPeriod);
    EXPECT_EQ(FrameOf(renderer->sprite), (spriteFrame + 1) % 4);
}

TEST_F(SpriteAnimationTest, SpriteAnimationStartingDisabledStaysDisabled) {
    auto* s = GameObject::Create("sprite");
    s->AddComponent<engine::SpriteRenderer>();
    auto* anim = s->AddComponent<USpriteAnimation>();
    anim->mSpriteAry = frames;
    GameObject* g = nullptr;
    UImageAnimation* imageAnim = ImageAnimation(g);
    anim->SetEnabled(false);
    imageAnim->SetEnabled(false);
    // A disabled component starts only once enabled: Play enables it.
    imageAnim->Play();
    Frames(1, kPeriod);
    EXPECT_TRUE(imageAnim->enabled());
    EXPECT_TRUE(imageAnim->mIsPlay);
    // This animation got no Play call, and a frame alone must not enable it.
    EXPECT_FALSE(anim->enabled());
}

TEST_F(SpriteAnimationTest, AlphaGroupBlendsToTheEndColourAndHoldsIt) {
    auto* g = GameObject::Create("group");
    std::vector<engine::SpriteRenderer*> renderers;
    auto* group = g->AddComponent<SpriteAlphaGroup>();
    for (int i = 0; i < 2; ++i) {
        auto* child = GameObject::Create("r");
        child->transform()->SetParent(g->transform());
        renderers.push_back(child->AddComponent<engine::SpriteRenderer>());
        group->mGroup.emplace_back(renderers.back());
    }
    // mTimer counts down as the remaining time; it starts at 2 seconds and must read 0 when the
    // blend is over.
    group->mTimer = 2.0f;
    group->StartPlay();

    // Half of the two seconds has passed, so white on its way to red has green and blue at 1 + (0
    // - 1) * 0.5 = 0.5, while red stays at 1.
    Frames(16, kStep);  // 1 s
    for (auto* r : renderers) {
        EXPECT_NEAR(r->color.r, 1.0f, 1e-4f);
        EXPECT_NEAR(r->color.g, 0.5f, 1e-3f);
        EXPECT_NEAR(r->color.b, 0.5f, 1e-3f);
        EXPECT_NEAR(r->color.a, 1.0f, 1e-4f);
    }
    Frames(16, kStep);
    // Exact equality, because the blend must end on the end colour itself and not on a value close
    // to it.
    for (auto* r : renderers) EXPECT_EQ(r->color, engine::Color::Red());
    EXPECT_FALSE(group->mIsPlayerAnima);
    EXPECT_EQ(group->mTimer, 0.0f);

    // Playing again does not reload the time: the end colour comes back at once.
    group->SetColor(engine::Color::Blue());
    // The remaining time is still 0 from the first run, so a single frame finishes the blend.
    group->StartPlay();
    Frames(1, kStep);
    for (auto* r : renderers) EXPECT_EQ(r->color, engine::Color::Red());
    EXPECT_FALSE(group->mIsPlayerAnima);

    // The one-shot request plays from the next frame and is cleared.
    group->mIsTestPlayerAnima = true;
    group->SetColor(engine::Color::Blue());
    Frames(1, kStep);
    EXPECT_FALSE(group->mIsTestPlayerAnima);
    EXPECT_TRUE(group->mIsPlayerAnima);
    // The frame that picks up the request only starts the play and leaves the colour alone; the
    // next frame applies the end colour.
    EXPECT_EQ(renderers[0]->color, engine::Color::Blue());
    Frames(1, kStep);
    EXPECT_EQ(renderers[0]->color, engine::Color::Red());
}

TEST_F(SpriteAnimationTest, AlphaGroupWithNoDurationOrNoGroupStaysSound) {
    auto* g = GameObject::Create("group");
    auto* group = g->AddComponent<SpriteAlphaGroup>();
    group->SetColor(engine::Color::Blue());  // no group: nothing to colour
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    group->mGroup.emplace_back(r);
    // mTimer is not set here, and the first frame must already reach the end colour and stop.
    group->StartPlay();
    Frames(1, kStep);
    EXPECT_EQ(r->color, engine::Color::Red());
    EXPECT_FALSE(group->mIsPlayerAnima);
}

TEST_F(SpriteAnimationTest, SpriteStoreLooksUpByAtlasAndName) {
    SpriteMa& store = SpriteMa::I();
    const auto a = NamedSprite("a"), b = NamedSprite("b");
    store.AddSpriteRange("ui", {a, b});
    EXPECT_EQ(store.GetSprite("ui", "b"), b);
    ASSERT_NE(store.GetSprtieDic("ui"), nullptr);
    EXPECT_EQ(store.GetSprtieDic("ui")->size(), 2u);
    ASSERT_NE(store.GetSprtieAry("ui"), nullptr);
    EXPECT_EQ(*store.GetSprtieAry("ui"), (SpriteMa::SpriteList{a, b}));
    EXPECT_EQ(store.GetSprtieDic("none"), nullptr);
    EXPECT_EQ(store.GetSprtieAry("none"), nullptr);

    // The log is emptied first so that the next check proves an unknown atlas is answered with
    // null and no message. An unknown name in a known atlas does log an error.
    log().Clear();
    EXPECT_EQ(store.GetSprite("none", "a"), nullptr);
    EXPECT_TRUE(log().lines().empty());
    EXPECT_EQ(store.GetSprite("ui", "c"), nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "没有找到图片:c"));
}

TEST_F(SpriteAnimationTest, SpriteStoreRefusesRepeatsAndKeepsItsState) {
    SpriteMa& store = SpriteMa::I();
    const auto a = NamedSprite("a");
    store.AddSpriteRange("ui", {a});
    // Three refusals: an atlas name already in use, a name repeated within one range, and a null
    // sprite.
    EXPECT_THROW(store.AddSpriteRange("ui", {NamedSprite("z")}), DuplicateKeyError);
    EXPECT_THROW(store.AddSpriteRange("fx", {NamedSprite("x"), NamedSprite("x")}), DuplicateKeyError);
    EXPECT_THROW(store.AddSpriteRange("fx", {nullptr}), std::invalid_argument);
    // A refused call changes nothing: "ui" keeps its one sprite, and "fx" does not exist even
    // though the first "x" was acceptable.
    EXPECT_EQ(store.GetSprtieDic("ui")->size(), 1u);
    EXPECT_EQ(store.GetSprtieDic("fx"), nullptr);

    // The name index keeps the first of a repeated name.
    store.mInit = false;
    const auto first = NamedSprite("same");
    // The null entry in the middle must be skipped, in contrast to AddSpriteRange, which throws on
    // one.
    store.mSpriteAry = {first, nullptr, NamedSprite("same")};
    store.Init();
    EXPECT_TRUE(HasLog(engine::LogType::Error, "spriteManager name samesame"));
    EXPECT_EQ(store.mSpriteDic.at("same"), first);
    // The error count stays at 1 because a second Init does not go through the list again.
    store.Init();  // once only
    EXPECT_EQ(LogCount(engine::LogType::Error, "spriteManager name samesame"), 1);
}

TEST_F(SpriteAnimationTest, BloodTextsAppearAtTheObjectEachInANewObject) {
    // The layer named "Effect" has to be defined, since the test looks its ID up by name below.
    engine::SortingLayer::SetLayers({"Default", "Effect"});
    auto* host = GameObject::Create("host");
    host->AddComponent<BloodSpriteMa>();
    auto* target = GameObject::Create("target");
    target->transform()->SetPosition({3, 4, 0});

    BloodBounceArgs args;
    args.go = engine::Handle<GameObject>(target);
    args.text = "-12";
    EventMa::Notify(BloodBounceArgs::EventId, args);
    args.text = "-7";
    EventMa::Notify(BloodBounceArgs::EventId, args);

    auto* ma = host->GetComponent<BloodSpriteMa>();
    // Two notifications give two objects in use, keyed by instance ID, and the pool of free
    // objects stays empty.
    ASSERT_EQ(ma->objUsePool.size(), 2u);
    EXPECT_TRUE(ma->objPool.empty());
    std::vector<std::string> texts;
    for (const auto& [id, handle] : ma->objUsePool) {
        GameObject* blood = handle.get();
        ASSERT_NE(blood, nullptr);
        EXPECT_EQ(blood->GetInstanceID(), id);
        EXPECT_EQ(blood->name(), "blood");
        EXPECT_TRUE(blood->activeSelf());
        EXPECT_EQ(blood->transform()->position(), engine::Vector3(3, 4, 0));
        auto* label = blood->GetComponent<ITextLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->fontSize(), 4);
        // The label's size 4 is scaled by a constant to the font size of the canvas text
        // underneath.
        EXPECT_EQ(blood->GetComponent<engine::Text>()->fontSize, 4 * TextMeshLabel::kCanvasUnitsPerSize);
        EXPECT_TRUE(label->autoSizeTextContainer());
        EXPECT_EQ(blood->GetComponent<engine::Text>()->alignment, engine::TextAnchor::MiddleCenter);
        EXPECT_EQ(blood->GetComponent<engine::Canvas>()->sortingLayerID,
                  engine::SortingLayer::NameToID("Effect"));
        texts.push_back(label->text());
    }
    // The texts are gathered in the pool's iteration order, so this also expects the first
    // notification's object to come first.
    EXPECT_EQ(texts, (std::vector<std::string>{"-12", "-7"}));

    // A missing object is reported and shows nothing; a destroyed host hears no more.
    args.go = nullptr;
    EventMa::Notify(BloodBounceArgs::EventId, args);
    EXPECT_EQ(ma->objUsePool.size(), 2u);
    EXPECT_TRUE(log().Contains("no object to show"));
    GameObject::Destroy(host);
    // After this frame the host is gone, and its handler must have left the bus with it.
    Frames(1);
    EXPECT_EQ(EventMa::HandlerCount(BloodBounceArgs::EventId), 0u);
}

// A blood text is drawn where its object stands, about 0.4 units tall.
TEST_F(SpriteAnimationTest, BloodTextIsDrawnAtTheObject) {
    auto device = test_support::UseOffscreen(400, 400);
    ASSERT_NE(device, nullptr);
    test_support::AddMainCamera(engine::Color::Black());  // 10 units tall: 40 pixels a unit
    auto* ma = GameObject::Create("host")->AddComponent<BloodSpriteMa>();
    auto* target = GameObject::Create("target");
    target->transform()->SetPosition({2, 0, 0});
    BloodBounceArgs args;
    args.go = engine::Handle<GameObject>(target);
    args.text = "-88";
    // Calls the handler directly, so this test does not depend on the event bus.
    ma->OnShowBlood(args);
    Frames(1);
    ASSERT_TRUE(
        device->SaveScreenshot(test_support::ScreenshotPath("framework_blood_text.png", tempDir()).string()));
    auto shot = device->ReadPixels();
    ASSERT_NE(shot, nullptr);
    // Lit pixels only around (2, 0): screen (280, 200), within 0.4 units up and down.
    int litNear = 0, litElsewhere = 0, top = 0, bottom = 400;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const engine::Color c = shot->GetPixel(x, y);
            // The channel sum runs from 0 to 3, so pixels below half brightness, such as faint
            // glyph edges, are not counted.
            if (c.r + c.g + c.b < 1.5f) continue;
            // The centre of the picture is (200, 200) and a unit is 40 pixels, so x = 2 lands at
            // 200 + 2 * 40 = 280.
            const bool near = std::abs(x - 280) < 60 && std::abs(y - 200) < 20;
            (near ? litNear : litElsewhere) += 1;
            // top starts at 0 and bottom at 400, so the first lit pixel sets both.
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
    // This check has to hold for the height check to mean anything: with no lit pixel, top -
    // bottom would be -400 and pass.
    EXPECT_GT(litNear, 20);
    EXPECT_EQ(litElsewhere, 0);
    EXPECT_LE(top - bottom, 20);
}

TEST_F(SpriteAnimationTest, BloodTextsCopyTheTemplate) {
    auto* templ = GameObject::Create("pop");
    templ->AddComponent<engine::RectTransform>();
    templ->AddComponent<engine::Text>();
    templ->AddComponent<TextMeshLabel>();
    // The template is inactive so that it is not shown itself, which means a copy has to be
    // activated before use.
    templ->SetActive(false);
    auto* host = GameObject::Create("host");
    auto* ma = host->AddComponent<BloodSpriteMa>();
    ma->bloodTemplate = engine::Handle<GameObject>(templ);
    auto* target = GameObject::Create("target");

    BloodBounceArgs args;
    args.go = engine::Handle<GameObject>(target);
    args.text = "crit";
    ma->OnShowBlood(args);
    ASSERT_EQ(ma->objUsePool.size(), 1u);
    GameObject* blood = ma->objUsePool.begin()->second.get();
    // The object in use must be a copy, not the template.
    ASSERT_NE(blood, templ);
    EXPECT_TRUE(blood->activeSelf());
    EXPECT_EQ(blood->GetComponent<engine::Text>()->text, "crit");
    // The text went to the copy alone; writing to the template would carry it over into later
    // copies.
    EXPECT_EQ(templ->GetComponent<engine::Text>()->text, "");
}

}  // namespace
}  // namespace Corvane
