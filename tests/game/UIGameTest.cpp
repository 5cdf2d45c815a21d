// The in-game screen from its prefab on the headless engine, with the real
// knife driven by the injected mouse: progress and stars drawn from the
// level controller, the knife throw's timing and interruption, the drag
// indicator, the scissor gate, the praise text and its vibration, the
// tutorial hand, the level-3 highlight, the restart, and a screenshot.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/base/EventMa.h"
#include "game/flow/GameController.h"
#include "game/flow/GameEvents.h"
#include "game/flow/Grinder.h"
#include "game/flow/GuideMaskImage.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MouseSlice.h"
#include "game/flow/ParMove.h"
#include "game/flow/PlayerData.h"
#include "game/flow/TrashBox.h"
#include "game/flow/Vibration.h"
#include "game/localization/Localization.h"
#include "game/screens/UIGame.h"
#include "game/sdk/SDKManager.h"
#include "tests/game/ScreenTestScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Offscreen.h"

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using engine::Vector3;
using game::GameController;
using game::LevelManager;
using game::MouseSlice;
using game::PlayerData;
using game::UIGame;

namespace {

// The parent is set first and the position after it, so `at` is a point in the world whatever the
// parent's own place: a box at (-1.5, -3) gets its HandPos child at (-1.5, -2.5) by naming that
// point outright. Left out, `at` puts the child at the world origin.
GameObject* Child(engine::Transform* parent, const std::string& name, Vector3 at = Vector3(0.0f)) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetParent(parent, false);
    g->transform()->SetPosition(at);
    return g;
}

// The screen over a level with thresholds (0.3, 0.6, 0.9) and one unit of
// area, a grinder with three trash boxes, and the knife with its sprite.
class UIGameTest : public test_support::EngineTest {
protected:
    // Builds the level's objects first and shows the screen last, so that the controller, grinder,
    // level info and knife all exist by the time the screen comes up. A test that needs another
    // starting state changes it afterwards and calls Refresh or the matching refresh method.
    void SetUp() override {
        EngineTest::SetUp();
        screen_test::Setup();
        // A fixed seed repeats the engine's random draws from run to run.
        engine::Random::InitState(7);
        // The main camera sees what the pointer mapping says: 4.8 units above the centre.
        GameObject* cam = GameObject::Create("cam");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = Handle<engine::Camera>(cam->AddComponent<engine::Camera>());
        // The size is half the height of the view, so the view is kHeight / 100 units tall and one
        // world unit covers 100 pixels. The wire lengths and particle anchor positions expected
        // below rest on this scale.
        camera->orthographicSize = screen_test::kHeight / 200.0f;
        GameObject::Create(LevelManager::kLevelRootName);
        // Marks the first level's tutorial as already shown, so that starting level 1, as the
        // restart test does, does not open it over the screen.
        LevelManager::I().guideShown = true;

        GameObject* host = GameObject::Create("GameController");
        controller = Handle<GameController>(host->AddComponent<GameController>());
        // The screen is looked up at each call instead of being captured, so a call made before it
        // exists, or after it is destroyed, does nothing.
        controller->refreshFillProgress = [] {
            if (UIGame* screen = UIGame::Find()) screen->RefreshFillProgress();
        };
        // Counts the calls in place of a sound; the star test reads the count to show that a star
        // is not awarded twice.
        controller->playStarSound = [this](int) { ++starSounds; };

        GameObject* grinderObject = GameObject::Create("Grinder");
        grinder = Handle<game::Grinder>(grinderObject->AddComponent<game::Grinder>());
        Child(grinderObject->transform(), UIGame::kGrinderFollowName, {0, -2, 0});
        GameObject* effects = Child(grinderObject->transform(), "Effects");
        Child(effects->transform(), "FloatTextPoint", {0.5f, -1, 0});
        // The boxes stand at x = -1.5, 0 and 1.5, each with its hand point half a unit above it.
        // The different x values let the guide test tell which box the hand points at.
        for (int i = 0; i < 3; ++i) {
            GameObject* box =
                Child(grinderObject->transform(), "Box" + std::to_string(i), {-1.5f + i * 1.5f, -3, 0});
            auto* trash = box->AddComponent<game::TrashBox>();
            trash->isMoving = false;
            trash->handPos = Handle<engine::Transform>(
                Child(box->transform(), "HandPos", {-1.5f + i * 1.5f, -2.5f, 0})->transform());
            boxes.push_back(Handle<game::TrashBox>(trash));
        }
        // Both lists hold handles to the same three boxes in the same order, so a flag set through
        // `boxes` is what the grinder's list shows too.
        grinder->boxList = boxes;

        GameObject* levelObject = GameObject::Create("Level");
        auto* info = levelObject->AddComponent<game::LevelInfo>();
        info->recycleRatioAry = {0.3f, 0.6f, 0.9f};
        LevelManager::I().levelInfo = Handle<game::LevelInfo>(info);
        // Level 2 is neither the tutorial level nor the one with the highlight, so neither gets in
        // the way of the other tests.
        LevelManager::I().currentLevel = 2;

        GameObject* knifeObject = GameObject::Create("Knife");
        knife = Handle<MouseSlice>(knifeObject->AddComponent<MouseSlice>());
        GameObject* sprite = GameObject::Create("KnifeSprite");
        sprite->SetActive(false);  // as the knife hides it when made with it
        knife->knifeRect = Handle<engine::Transform>(sprite->transform());
        knife->isOperation = true;
        // One frame runs with the controller, grinder and knife in place before the screen is
        // made.
        Frames(1);

        screen = Handle<UIGame>(static_cast<UIGame*>(Corvane::UIBasicsMa::ShowUI(UIGame::kName)));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // `screen` without checking it again.
        ASSERT_TRUE(screen);
        // With a total of 1, an area passed to Recover is also the recovered ratio: 0.5 fills half
        // the bar. The total is set after the screen came up, hence the Refresh that follows.
        controller->allArea = 1.0;
        screen->Refresh();
        Frames(1);
    }
    void TearDown() override {
        EngineTest::TearDown();
        screen_test::Teardown();
    }
    // Turns seconds into frames of 0.02 s. Adding 0.5 rounds to the nearest frame, because a float
    // quotient can fall just under a whole number and would lose a frame when truncated: 0.12 s
    // gives 6 frames, 1.06 s gives 53.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }
    static void MouseTo(Vector2 world) {
        engine::InputSystem::InjectMousePosition(screen_test::ScreenOf(world));
    }
    // The pointer gets a frame at the new place before the button goes down, so the press starts
    // at `at` and not where the pointer was left. A press takes two frames, 0.04 s.
    void Press(Vector2 at) {
        MouseTo(at);
        Frames(1);
        engine::InputSystem::InjectMouseButton(0, true);
        Frames(1);
    }
    // The pointer reaches the point while the button is still held, so the drag has one frame
    // there before it ends. The button goes up in the second frame.
    void Release(Vector2 at) {
        MouseTo(at);
        Frames(1);
        engine::InputSystem::InjectMouseButton(0, false);
        Frames(1);
    }
    // Hides the scissor button by its click; the knife is on 0.1 s later.
    void PutScissorAway() {
        // SetUp left the knife on, so it is switched off first; otherwise the check at the end
        // would pass even if the click did nothing. The wait of 0.12 s is six frames, one more
        // than the delay of 0.1 s.
        knife->isOperation = false;
        screen_test::Click(*screen->BtnScissor());
        Seconds(0.12f);
        ASSERT_TRUE(knife->isOperation);
    }
    engine::Transform& KnifeSprite() { return *knife->knifeRect; }
    // An empty handle counts as not shown, so a star missing from the prefab lowers the count
    // instead of crashing the test.
    bool Shown(const Handle<engine::Image>& image) { return image && image->gameObject()->activeSelf(); }
    // Gives how many stars show, not which ones; the star test checks their order separately.
    int StarsShown() {
        int n = 0;
        for (const auto& star : screen->starAry) n += Shown(star);
        return n;
    }
    // Adds to the recovered area and lets the controller judge the new total. Recover(0.0) judges
    // the same total a second time.
    void Recover(double area) {
        controller->accumulativeArea += area;
        controller->UpdateStars();
    }
    engine::GameObject& Hand() { return *screen->handAnima->gameObject(); }

    Handle<engine::Camera> camera;
    Handle<GameController> controller;
    Handle<game::Grinder> grinder;
    // In order from left to right, the same order as the grinder's own list; the guide test relies
    // on it to find the next box by index.
    std::vector<Handle<game::TrashBox>> boxes;
    Handle<MouseSlice> knife;
    Handle<UIGame> screen;
    int starSounds = 0;
};

TEST_F(UIGameTest, TheScreenComesUpForTheLevelWithItsButtonsWired) {
    // Nothing in SetUp touches cutNum, so 10 is the count of a LevelInfo left as created.
    EXPECT_EQ(screen->CutNum()->text, "10");
    EXPECT_EQ(screen->mLevel->text, game::Localization::t("level", "2"));
    EXPECT_FLOAT_EQ(screen->mPlanFill->fillAmount, 0.0f);
    EXPECT_EQ(screen->mPlanFill->type, engine::Image::Type::Filled);
    EXPECT_EQ(StarsShown(), 0);
    EXPECT_TRUE(screen->BtnScissor()->activeSelf());
    EXPECT_FALSE(screen->mFinger->gameObject()->activeSelf());
    // The image is checked apart from the object's active state, because the drag test still reads
    // the finger's rotation although it is not drawn.
    EXPECT_FALSE(screen->mFinger->GetComponent<engine::Image>()->enabled()) << "the finger is never drawn";
    EXPECT_FALSE(screen->coinParticle->activeSelf());
    EXPECT_FALSE(screen->moneyParticle->activeSelf());
    EXPECT_EQ(screen->mYindao->gameObject()->activeSelf(), false);

    LevelManager::I().levelInfo->cutNum = 4;
    screen->RefreshCut();
    EXPECT_EQ(screen->CutNum()->text, "4");

    screen_test::Click(*screen->mBtnSet->gameObject());
    auto* settings = Corvane::UIBasicsMa::GetUI(UIGame::kSettingsName);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->gameObject()->activeSelf());
}

// A star needs a ratio above its threshold; the controller lights each
// once (one sound, one yield) and the screen draws what it lit.
TEST_F(UIGameTest, StarsFollowTheControllerOncePerLevel) {
    struct Case {
        double ratio;
        int stars;
    };
    // The thresholds are written as floats: 0.3f is about 0.30000001 and 0.6f about 0.60000002. A
    // ratio of 0.3 therefore earns nothing and 0.6 earns only the first star, while 0.6000001 lies
    // just above the second threshold whether the two are compared as float or as double.
    for (const Case& c : std::vector<Case>{{0.3, 0}, {0.6, 1}, {0.6000001, 2}, {0.95, 3}}) {
        SCOPED_TRACE(c.ratio);
        // Takes the controller back to a level with nothing recovered. The star count has to go
        // back along with the area, since the controller lights each star once and would hold the
        // last row's stars as already given; the yields and sounds are cleared so that they count
        // this row alone.
        controller->accumulativeArea = 0.0;
        controller->getStarNum = 0;
        grinder->numList.clear();
        starSounds = 0;
        screen->Refresh();
        EXPECT_EQ(StarsShown(), 0) << "Refresh hides the stars";
        Recover(c.ratio);
        // Judges the same total again: the stars, sounds and yields checked below must stay at
        // c.stars and not double.
        Recover(0.0);
        EXPECT_FLOAT_EQ(screen->mPlanFill->fillAmount, static_cast<float>(c.ratio));
        EXPECT_EQ(StarsShown(), c.stars);
        // The count alone would also accept the wrong stars, so the lit ones must be the first
        // c.stars of the array.
        for (int i = 0; i < c.stars; ++i) EXPECT_TRUE(Shown(screen->starAry[static_cast<std::size_t>(i)]));
        EXPECT_EQ(starSounds, c.stars);
        EXPECT_EQ(grinder->numList.size(), static_cast<std::size_t>(c.stars));
    }
}

// With the default tuning the first throw takes the base 0.1 s, every later
// one the base 1 s; a release at the fixed distance uses the base alone, at
// twice that distance or on the knife itself twice the base.
TEST_F(UIGameTest, TheKnifeIsThrownToTheReleasePointForItsTunedTime) {
    PutScissorAway();
    struct Case {
        Vector2 to;
        float duration;
    };
    // The order of the rows matters: the first is the one short throw, and repeating its target
    // shows the change of base from 0.1 s to 1 s. The later rows fit base * (1 + |distance - 1|):
    // distance 2 gives 2 s, distance 0 gives 2 s, and 0.5 gives 1.5 s.
    const Case cases[] = {{{1, 0}, 0.1f}, {{1, 0}, 1.0f}, {{0, 2}, 2.0f}, {{0, 0}, 2.0f}, {{-0.5f, 0}, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        // Each press is at the origin, so the length of c.to is the distance thrown. It also
        // brings the knife back from where the previous row left it.
        Press({0, 0});
        EXPECT_TRUE(KnifeSprite().gameObject()->activeSelf());
        EXPECT_NEAR(KnifeSprite().position().x, 0.0f, 1e-4f);
        Release(c.to);
        ASSERT_TRUE(screen->fightDo);
        EXPECT_NEAR(screen->fightDo->Duration(), c.duration, 1e-5f);
        EXPECT_FALSE(screen->Wire()->activeSelf());
        // Three frames beyond the flight leave time for the landing and for the hiding that
        // follows it.
        Seconds(c.duration + 0.06f);
        EXPECT_NEAR(KnifeSprite().position().x, c.to.x, 1e-4f);
        EXPECT_NEAR(KnifeSprite().position().y, c.to.y, 1e-4f);
        EXPECT_FALSE(KnifeSprite().gameObject()->activeSelf()) << "hidden just after it lands";
    }
}

TEST_F(UIGameTest, ANewPressStopsTheFlightAndMovesTheKnifeToThePress) {
    PutScissorAway();
    Press({0, 0});
    Release({1, 0});
    // Uses up the short first throw, so that the next one flies with the base of 1 s and can be
    // caught in the air.
    Seconds(0.2f);  // the first, short throw lands
    Press({0, 0});
    Release({0, 2});  // two seconds of flight
    Seconds(0.5f);
    const Vector3 midway = KnifeSprite().position();
    // The bounds only ask that the knife has left and not yet arrived, so the check does not
    // depend on the easing curve.
    ASSERT_GT(midway.y, 0.05f);
    ASSERT_LT(midway.y, 1.95f);
    // Keeps a handle to this flight before the new press, so that the old tween can still be asked
    // whether it is active, whatever the press does to fightDo.
    const engine::TweenHandle flight = screen->fightDo;
    Press({-1, 1});
    EXPECT_FALSE(flight->IsActive());
    EXPECT_NEAR(KnifeSprite().position().x, -1.0f, 1e-4f);
    EXPECT_NEAR(KnifeSprite().position().y, 1.0f, 1e-4f);
    // About 1.5 s of the flight were left, so after 2 s a tween still running would have carried
    // the knife to (0, 2).
    Seconds(2.0f);
    EXPECT_NEAR(KnifeSprite().position().x, -1.0f, 1e-4f) << "the stopped flight does not resume";
    // The button is still held, and the knife stays in view until a throw lands.
    EXPECT_TRUE(KnifeSprite().gameObject()->activeSelf());
}

// The wire runs from the press to the pointer (in the screen's units, twice
// the pixels at this scale); finger and knife turn towards the pointer.
TEST_F(UIGameTest, TheDragStretchesTheWireAndTurnsFingerAndKnife) {
    PutScissorAway();
    struct Case {
        Vector2 to;
        float length, angle;
    };
    // One world unit is 100 pixels, or 200 screen units: (-1, 1) has length 1.4142, which gives
    // 282.84. Angles count from straight up and grow counterclockwise, so right is -90, up and
    // left is 45, and down is 180.
    for (const Case& c :
         std::vector<Case>{{{1, 0}, 200, -90}, {{-1, 1}, 282.84f, 45}, {{0, -1.5f}, 300, 180}}) {
        SCOPED_TRACE(c.angle);
        Press({0, 0});
        EXPECT_TRUE(screen->Wire()->activeInHierarchy());
        MouseTo(c.to);
        Frames(1);
        EXPECT_NEAR(screen->mWire->sizeDelta().y, c.length, 0.5f);
        const float z = engine::QuaternionToEuler(screen->mFinger->transform()->localRotation()).z;
        // Euler angles may come back a full turn away from the expected value. For -90 read as 270
        // the difference is 360, whose remainder is 0; the same holds for 180 against -180.
        EXPECT_NEAR(std::remainder(z - c.angle, 360.0f), 0.0f, 0.05f);
        EXPECT_NEAR(
            std::remainder(engine::QuaternionToEuler(KnifeSprite().localRotation()).z - c.angle, 360.0f),
            0.0f, 0.05f);
        Release(c.to);
        // Longer than the longest throw here, 1.5 s for the last row, so each row starts with the
        // knife at rest.
        Seconds(2.2f);
    }
}

// SetUp leaves the knife's isOperation on and the scissor button showing, so it is the button
// alone that makes the screen ignore the first press.
TEST_F(UIGameTest, WhileTheScissorButtonShowsPressesAreIgnored) {
    Press({0, 0});
    EXPECT_FALSE(KnifeSprite().gameObject()->activeSelf());
    EXPECT_FALSE(screen->mFinger->gameObject()->activeSelf());
    // Lets go of the ignored press, so that the mouse button is up again before the scissor button
    // is clicked.
    Release({1, 0});

    // A knife press over a button is not a knife press either.
    PutScissorAway();
    engine::InputSystem::InjectMousePosition(engine::RectTransformUtility::WorldToScreenPoint(
        nullptr, screen->mBtnReset->transform()->position()));
    Frames(1);
    // Sent straight to the screen without a mouse press, so the refusal must come from the
    // screen's own look at what lies under the pointer.
    Corvane::EventMa::Notify(game::OperationDownEvent::EventId, Vector3(0.0f));
    EXPECT_FALSE(KnifeSprite().gameObject()->activeSelf());
    EXPECT_TRUE(log().Contains("press on the button \"BtnReset\""));

    Corvane::EventMa::Notify(game::SlicingEvent::EventId);
    EXPECT_TRUE(screen->BtnScissor()->activeSelf()) << "a slicing event shows it again";
}

// Praise texts and vibrations are drawn at random: over many recovered
// pieces a few show, never one over another, and vibrations follow the
// stored switch (only 1 is on).
TEST_F(UIGameTest, PraiseTextsNeverOverlapAndVibrationFollowsTheSwitch) {
    // The texts are compared in their localized form, since the label holds the translation and
    // not the key.
    std::vector<std::string> praises;
    for (const char* key : UIGame::floatTextDefine) praises.push_back(game::Localization::t(key));
    struct Case {
        int vibrationSwitch;
        bool vibrates;
    };
    for (const Case& c : std::vector<Case>{{1, true}, {0, false}, {2, false}}) {
        SCOPED_TRACE(c.vibrationSwitch);
        engine::PlayerPrefs::SetInt(MouseSlice::kVibrationKey, c.vibrationSwitch);
        engine::Haptics::ResetForTests();
        int shows = 0;
        bool showing = false;
        float lastY = 0.0f;
        std::string text;
        auto* rect = screen->floatText->GetComponent<engine::RectTransform>();
        // 400 frames of 0.02 s make 8 s, with one recovered piece in each frame.
        for (int frame = 0; frame < 400; ++frame) {
            Corvane::EventMa::Notify(game::PieceRecoveredEvent::EventId,
                                     std::make_shared<game::PieceRecoveredEvent>());
            // Read after the event and before the frame runs, so a text that this very event
            // started is seen at once and compared with the state at the end of the last frame.
            const bool now = screen->floatText->gameObject()->activeSelf();
            EXPECT_EQ(now, screen->floatTextShowing);
            if (now && !showing) {
                ++shows;
                text = screen->floatText->text;
                EXPECT_NE(std::find(praises.begin(), praises.end(), text), praises.end()) << text;
            } else if (now) {
                // A text rises while it is up, so a drop in its height would mean that it was
                // started over. The small allowance is for float error.
                EXPECT_GE(rect->anchoredPosition().y, lastY - 1e-3f) << "a second text restarted the rise";
                EXPECT_EQ(screen->floatText->text, text);
            }
            Frames(1);
            // Sampled after the frame, so that a text which ended during it counts as gone and the
            // next one counts as a new show, even when the following event starts it at once.
            showing = screen->floatText->gameObject()->activeSelf();
            lastY = rect->anchoredPosition().y;
        }
        EXPECT_GE(shows, 3);
        // Texts shown back to back would start at 0, 1.3, 2.6 and so on up to 7.8 s, which makes
        // seven.
        EXPECT_LE(shows, 7) << "each text stays up 1.3 s of the 8 s";
        // The reset at the top of the row keeps earlier requests out, so the rows with the switch
        // at 0 and 2 can expect none after the first row made some.
        EXPECT_EQ(!game::Vibration::Requests().empty(), c.vibrates);
    }
}

TEST_F(UIGameTest, TheGuideHandPointsAtTheNextUnopenedBox) {
    struct Case {
        const char* what;
        int levelNum, skinId;
        bool handActive;
        int opened;
        bool shown;
        int skinAfter;
    };
    // `opened` counts the open boxes from the left, so it is also the index of the box the hand
    // should point at: with 2 open that is box 2, at x = 1.5. With 3 open there is no box left,
    // and the stored skin goes from 1 to 0.
    const Case cases[] = {
        {"level 2 with the hand hidden does nothing", 2, 1, false, 0, false, 1},
        {"the first level's guide", 1, 1, false, 0, true, 1},
        {"the first level's guide, two boxes open", 1, 1, false, 2, true, 1},
        {"an active hand moves on at any level", 3, 0, true, 1, true, 0},
        {"every box open hides the hand and ends the guide", 1, 1, false, 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData::I().LevelNum(c.levelNum);
        PlayerData::I().SkinId(c.skinId);
        Hand().SetActive(c.handActive);
        for (int i = 0; i < 3; ++i) boxes[static_cast<std::size_t>(i)]->isPlayParticle = i < c.opened;
        // The event carries an empty pointer, so the outcome hangs on the level, the hand's state
        // and the boxes set just above.
        Corvane::EventMa::Notify(game::GuideEvent::EventId, std::shared_ptr<game::GuideEvent>());
        EXPECT_EQ(Hand().activeSelf(), c.shown);
        EXPECT_EQ(PlayerData::I().SkinId(), c.skinAfter);
        // Must come before the boxes are indexed: in the last row `opened` is 3, one past the end.
        if (!c.shown) continue;
        // The box is in the world and the hand is in the UI, so both are turned into screen pixels
        // before they are compared: the box through the main camera, the hand with no camera.
        const Vector2 expected = engine::RectTransformUtility::WorldToScreenPoint(
            engine::Camera::main(), boxes[static_cast<std::size_t>(c.opened)]->handPos->position());
        const Vector2 placed =
            engine::RectTransformUtility::WorldToScreenPoint(nullptr, Hand().transform()->position());
        EXPECT_NEAR(placed.x, expected.x, 0.5f);
        EXPECT_NEAR(placed.y, expected.y, 0.5f);
    }
    // The grinder's delayed guide shows it whatever the level.
    PlayerData::I().LevelNum(4);
    // With the hand hidden past level 1 an ordinary guide event does nothing, as the first row
    // showed, so the hand can only appear through the delayed event.
    for (auto& box : boxes) box->isPlayParticle = false;
    Hand().SetActive(false);
    Corvane::EventMa::Notify(game::DelayGuideEvent::EventId);
    EXPECT_TRUE(Hand().activeSelf());
}

TEST_F(UIGameTest, TheHighlightShowsOnLevelThreeOnly) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetParent(screen->transform(), false);
    auto* targetRect = target->AddComponent<engine::RectTransform>();
    targetRect->SetAnchoredPosition({120, -300});
    // Lays out the new target before its place is read by UpdateGuidance.
    screen_test::Layout();
    // Level 2 goes first so that the highlight is seen to stay hidden; level 3 goes last because
    // the checks after the loop read the placement it leaves.
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        LevelManager::I().currentLevel = level;
        screen->UpdateGuidance(targetRect);
        EXPECT_EQ(screen->mYindao->gameObject()->activeSelf(), level == 3);
    }
    // The hole of the mask has to sit on heightGuide, which in turn is moved onto the target.
    EXPECT_NEAR(screen->mYindao->centre.x, screen->heightGuide->anchoredPosition().x, 1e-3f);
    EXPECT_NEAR(screen->mYindao->centre.y, screen->heightGuide->anchoredPosition().y, 1e-3f);
    EXPECT_NEAR(screen->heightGuide->transform()->position().x, target->transform()->position().x, 1e-3f);
    EXPECT_FLOAT_EQ(screen->mYindao->radius, UIGame::kGuideRadius);
}

TEST_F(UIGameTest, RestartStartsTheSavedLevelAndCountsTheInterstitialSteps) {
    // The saved level differs from the current level 2 of SetUp, so ending on level 1 shows that
    // the restart takes the saved one.
    PlayerData::I().LevelNum(1);
    knife->isOperation = true;
    // Leftovers of an unfinished cut, put in so that the empty lists below prove the restart
    // cleared them.
    knife->worldPoint = {Vector3(1.0f), Vector3(2.0f)};
    knife->infoList.resize(2);
    screen_test::Click(*screen->mBtnReset->gameObject());
    EXPECT_FALSE(knife->isOperation);
    EXPECT_TRUE(knife->worldPoint.empty());
    EXPECT_TRUE(knife->infoList.empty());
    EXPECT_EQ(LevelManager::I().currentLevel, 1);
    EXPECT_EQ(controller->intersStep, 1);
    // Called directly, as the second restart: the step goes from 1 back to 0 and nextInters
    // becomes 2.
    screen->RestartGame();
    EXPECT_EQ(controller->intersStep, 0);
    EXPECT_EQ(controller->nextInters, 2);
}

TEST_F(UIGameTest, ParticleAnchorsArePlacedAndShown) {
    GameObject* from = GameObject::Create("From");
    from->transform()->SetPosition({1, 1, 0});
    screen->SetCoinParticleFrom(from->transform());
    // (1, 1) is 100 px right and up of the centre: 200 screen units, then 50 higher.
    const Vector2 at = screen->coinParticle->GetComponent<engine::RectTransform>()->anchoredPosition();
    EXPECT_NEAR(at.x, 200.0f, 0.5f);
    EXPECT_NEAR(at.y, 250.0f, 0.5f);
    // The source is already part of the UI this time, so its position can be compared directly in
    // the same space.
    screen->SetMoneyParticleFromUI(screen->mBtnSet->transform());
    EXPECT_NEAR(screen->moneyParticle->transform()->position().x, screen->mBtnSet->transform()->position().x,
                1e-3f);
    // Shown, each anchor plays its particle mover (the screen's own, from its template).
    for (game::ParMove* mover : {screen->coinParMove.get(), screen->moneyParMove.get()}) {
        ASSERT_NE(mover, nullptr);
        // Neither system plays before its anchor is shown, so the particles counted at the end
        // come from the two Show calls.
        EXPECT_FALSE(mover->GetComponent<engine::ParticleSystem>()->isPlaying());
    }
    screen->ShowCoinParticle();
    screen->ShowMoneyParticle();
    EXPECT_TRUE(screen->coinParticle->activeSelf());
    EXPECT_TRUE(screen->moneyParticle->activeSelf());
    EXPECT_EQ(screen->coinParMove->gameObject(), screen->coinParticle.get());
    EXPECT_EQ(screen->moneyParMove->gameObject(), screen->moneyParticle.get());
    // Five frames, 0.1 s, give both systems time to emit.
    Frames(5);
    for (game::ParMove* mover : {screen->coinParMove.get(), screen->moneyParMove.get()})
        EXPECT_GT(mover->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
}

TEST_F(UIGameTest, TheFirstActivationHandsTheScreenToTheSdkManager) {
    GameObject::Create("SDKManager")->AddComponent<game::SDKManager>();
    Frames(1);
    // The screen from SetUp was activated before there was an SDKManager, so it is destroyed and
    // made anew to get a first activation with the manager present.
    Corvane::UIBasicsMa::DestroyUI(UIGame::kName);
    auto* again = Corvane::UIBasicsMa::ShowUI(UIGame::kName);
    ASSERT_NE(again, screen.get());
    // Added after the screen is shown but before the next frame, which is when it must be found
    // and hidden.
    GameObject* hidden = Child(again->transform(), game::SDKManager::kHiddenChildName);
    Frames(1);
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(UIGameTest, ScreenshotShowsTheBarStarsAndButtons) {
    auto device = test_support::UseOffscreen(screen_test::kWidth, screen_test::kHeight);
    ASSERT_NE(device, nullptr);
    camera->backgroundColor = engine::Color::Black();
    // 0.5 lies between the thresholds 0.3 and 0.6, hence one star.
    Recover(0.5);  // one star, the bar half full
    Frames(1);
    ASSERT_TRUE(device->SaveScreenshot(test_support::ScreenshotPath("game_uigame.png", tempDir()).string()));
    auto shot = device->ReadPixels();
    ASSERT_NE(shot, nullptr);

    // Screen pixels are half the reference units; y up from the bottom.
    auto at = [&](float refX, float refYFromTop) {
        // Halves the reference units and flips y: the point (250, 430) is read at pixel (125, 745)
        // of the 960 rows.
        return shot->GetPixel(static_cast<int>(refX / 2.0f),
                              static_cast<int>(screen_test::kHeight - refYFromTop / 2.0f));
    };
    // Allows about 20 of 255 steps in each colour channel and ignores alpha.
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
    };
    const engine::Color fill{60 / 255.0f, 200 / 255.0f, 90 / 255.0f, 1};
    const engine::Color frame{30 / 255.0f, 30 / 255.0f, 45 / 255.0f, 1};
    const engine::Color starOn{1.0f, 210 / 255.0f, 40 / 255.0f, 1};
    const engine::Color starOff{90 / 255.0f, 90 / 255.0f, 110 / 255.0f, 1};
    // The bar spans 160..920 at 420 from the top: filled on its left half.
    EXPECT_TRUE(near(at(250, 430), fill));
    // The bar's middle is at 540, so at half fill 820 lies in the empty part and shows the frame
    // colour.
    EXPECT_TRUE(near(at(820, 430), frame));
    EXPECT_TRUE(near(at(540 - 127, 420 + 5), starOn)) << "the first star is lit";
    EXPECT_TRUE(near(at(540 + 127, 420 + 5), starOff));
    // The reset and settings buttons in the top corners, blue round their glyphs.
    const engine::Color blue{70 / 255.0f, 140 / 255.0f, 230 / 255.0f, 1};
    EXPECT_TRUE(near(at(110, 130), blue));
    EXPECT_TRUE(near(at(1080 - 110, 130), blue));
    // The scissor's red rings near the bottom; the middle of the field is clear.
    int red = 0;
    // The window holds 140 x 120 = 16800 pixels. Asking for just over 100 red ones leaves room for
    // thin rings and soft edges.
    for (int y = 140; y < 260; ++y)
        for (int x = 200; x < 340; ++x) {
            const engine::Color c = shot->GetPixel(x, y);
            red += c.r > 0.8f && c.g < 0.35f;
        }
    EXPECT_GT(red, 100);
    // The camera's black background shows through here, so no part of the screen covers the
    // playing field.
    EXPECT_TRUE(near(at(540, 960), engine::Color::Black()));
    // The level label has light glyph pixels.
    int lit = 0;
    for (int y = screen_test::kHeight - 70; y < screen_test::kHeight - 30; ++y)
        for (int x = 150; x < 390; ++x) {
            const engine::Color c = shot->GetPixel(x, y);
            // A sum above 2.4 means the three channels average more than 0.8, which picks out the
            // light glyphs; 50 such pixels are asked for, not exact shapes.
            lit += (c.r + c.g + c.b) > 2.4f;
        }
    EXPECT_GT(lit, 50);
}

}  // namespace
