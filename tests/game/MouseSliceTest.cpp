// The knife on the real engine, driven by the injected mouse over the
// game's first level: straight cuts, the point-cut fall-backs, taps, the
// UI guard, the switched-off knife and the gesture's listeners and events;
// the cut effect and the screen-point raycast.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/core/base/EventDelegate.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "game/flow/GameController.h"
#include "game/flow/GameEvents.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MouseSlice.h"
#include "game/flow/Vibration.h"
#include "slicing/object/Dezera2R.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PointerStroke.h"
#include "tests/support/UiTestScene.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::LevelManager;
using game::MouseSlice;
using slicing::Dezera2R;

namespace {

// Each test starts with level 1 running, one crate to cut, and a knife that is switched on. The
// pointer is scripted in world units: a point is turned into pixels, injected as mouse input, and
// mapped back to the world by the hook set in SetUp. What the knife does is then read from its
// slice listener (`heard`), the two pointer events (`raised`), the count of sliceable objects and
// the controller's last recovery time. SetUp clears both records, so a test may call TearDown and
// SetUp again to run several cases from a fresh level.
class MouseSliceTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1600, 1200);  // the gestures stay on the screen
        heard.clear();
        raised.clear();
        engine::Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
        // One world unit per 100 pixels, the world origin at the screen's centre.
        engine::Input::SetScreenToWorld(
            [](const Vector3& p) { return (p - Vector3(Centre(), 0.0f)) / 100.0f; });
        // The root object is created under the level manager's own name for it before StartLevel
        // runs.
        GameObject::Create(LevelManager::kLevelRootName);
        LevelManager::I().guideShown = true;
        LevelManager::I().StartLevel(1);  // a crate from -0.9 to 0.9 around (0, 0.05)
        controller = GameObject::Create("GameController")->AddComponent<game::GameController>();
        // Overwrites the time with a value that no clock reading can equal, so CutTimeSet can tell
        // a cut from an untouched controller.
        controller->lastRecoveryTime = kNoCut;
        knife = GameObject::Create("Knife")->AddComponent<MouseSlice>();
        knife->isOperation = true;
        // Stores one entry per call and, inside it, one number per slice. A null slice or one
        // without pieces counts as 0, so {{2}} means one call with one slice of two pieces.
        knife->AddAction([this](const MouseSlice::SliceList& slices) {
            std::vector<size_t> pieces;
            for (const auto& s : slices) pieces.push_back(s && s->pieceObjects ? s->pieceObjects->size() : 0);
            heard.push_back(pieces);
        });
        // Builds a handler that ignores the event's position and notes only its label, so `raised`
        // shows which events came and in what order.
        auto record = [this](const char* what) {
            return Corvane::EventDelegate::Bind(events, [this, what](Vector3) { raised.push_back(what); });
        };
        Corvane::EventMa::Register(game::OperationDownEvent::EventId, record("down"));
        Corvane::EventMa::Register(game::OperationUpEvent::EventId, record("up"));
        Frames(1);
    }
    void TearDown() override {
        // The engine goes down first, while the assets root is still set; only then is the root
        // emptied again.
        EngineTest::TearDown();
        engine::Paths::SetAssetsRoot({});
    }
    static Vector2 Centre() {
        return {static_cast<float>(engine::Screen::width()) / 2.0f,
                static_cast<float>(engine::Screen::height()) / 2.0f};
    }
    // Inverse of the hook set in SetUp. On the 1600x1200 screen the centre is (800, 600), so world
    // (-6, 0.3) becomes pixel (200, 630) and maps back to (-6, 0.3).
    static Vector2 ScreenOf(Vector2 world) { return world * 100.0f + Centre(); }
    static void MouseTo(Vector2 world) { engine::InputSystem::InjectMousePosition(ScreenOf(world)); }
    // Press at `from`, move to `to` over a frame, release there.
    void Drag(Vector2 from, Vector2 to) {
        test_support::MouseStroke(ScreenOf(from), ScreenOf(to), [this] { Frames(1); });
    }
    // The level alone gives 1, and a crate cut in two gives 2, as the pieces are sliceable too.
    static int Sliceable() { return Dezera2R::GetListCount(); }

    // The level controller hears of a cut through its last recovery time.
    static constexpr float kNoCut = -1.0f;
    // Checks that the time was replaced and also that it does not lie in the future, so a value on
    // another, larger clock would fail.
    bool CutTimeSet() const {
        return controller->lastRecoveryTime != kNoCut &&
               controller->lastRecoveryTime <= engine::Time::realtimeSinceStartup();
    }

    game::GameController* controller = nullptr;
    MouseSlice* knife = nullptr;
    std::vector<std::vector<size_t>> heard;  // piece counts of each gesture's results
    std::vector<std::string> raised;         // pointer events in order
    std::shared_ptr<int> events = std::make_shared<int>(0);
};

TEST_F(MouseSliceTest, AStraightCutGivesPiecesAndReachesTheListenersOnce) {
    // gtest has already run SetUp once, so each round tears down first; the last SetUp is matched
    // by gtest's own TearDown. The second round expects no vibration request although the first
    // made one, so it relies on that fresh start.
    for (int vibration : {1, 0}) {
        SCOPED_TRACE(vibration);
        TearDown();
        SetUp();
        engine::PlayerPrefs::SetInt(MouseSlice::kVibrationKey, vibration);
        // Both ends lie outside the crate and y = 0.3 is within its height, so the line crosses
        // the crate completely.
        Drag({-6, 0.3f}, {6, 0.3f});
        EXPECT_EQ(heard, (std::vector<std::vector<size_t>>{{2}}));
        EXPECT_EQ(Sliceable(), 2);
        EXPECT_EQ(raised, (std::vector<std::string>{"down", "up"}));
        EXPECT_TRUE(CutTimeSet());
        EXPECT_EQ(game::Vibration::Requests().size(), vibration ? 1u : 0u);
        // The size is asserted first because the next lines index both elements: the press point,
        // then the release point.
        ASSERT_EQ(knife->worldPoint.size(), 2u);
        EXPECT_NEAR(knife->worldPoint[0].x, -6.0f, 1e-4f);
        EXPECT_NEAR(knife->worldPoint[1].x, 6.0f, 1e-4f);
    }
}

TEST_F(MouseSliceTest, ADragEndingInsideAShapeFallsBackToAPointCutAlongTheDrag) {
    Drag({-6, 0.3f}, {0.2f, 0.3f});  // from the left, stops inside the crate
    EXPECT_EQ(heard, (std::vector<std::vector<size_t>>{{2}}));
    EXPECT_NEAR(knife->dragAngle, 0.0f, 1e-4f);  // horizontal
    EXPECT_EQ(Sliceable(), 2);
    EXPECT_TRUE(CutTimeSet());
    // The piece and object counts are the same as for a straight cut, so the log line is what
    // shows that the fall-back made this one.
    EXPECT_TRUE(log().Contains("point cut at the release"));
}

TEST_F(MouseSliceTest, ACutStartingInsideAnotherShapeHandsOnOnlyThatShapesPointCut) {
    GameObject* box = GameObject::Create("Box");  // from -5 to -3
    box->transform()->SetPosition({-4, 0.3f, 0});
    box->AddComponent<engine::SpriteRenderer>();
    box->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    // Without gravity the box stays at y = 0.3 through the frames before the press, so the drag
    // really starts inside it.
    box->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    box->AddComponent<Dezera2R>();
    Frames(1);
    std::vector<std::string> origins;
    knife->AddAction([&](const MouseSlice::SliceList& slices) {
        for (const auto& s : slices) origins.push_back(s->originObject ? s->originObject->name() : "none");
    });
    // The press is at the box's centre and the line then runs through the crate. Each shape
    // becomes two, giving 4 sliceable objects, yet the listener is handed a single slice, whose
    // origin is the box.
    Drag({-4, 0.3f}, {6, 0.3f});
    EXPECT_EQ(origins, (std::vector<std::string>{"Box"}));
    EXPECT_EQ(Sliceable(), 4) << "both shapes are cut";
}

TEST_F(MouseSliceTest, TheTrailRunsOverTheCutAndANewPressStopsIt) {
    knife->m_TrailRenderer =
        engine::Handle<engine::TrailRenderer>(knife->gameObject()->AddComponent<engine::TrailRenderer>());
    // The trail's head is the knife's own transform, so its x position shows how far the effect
    // has run.
    engine::Transform* head = knife->transform();
    Drag({-6, 0.3f}, {6, 0.3f});  // two frames of the effect have run
    const float early = head->position().x;
    EXPECT_GT(early, -6.0f);
    EXPECT_LT(early, 0.0f);
    Frames(10);
    EXPECT_NEAR(head->position().x, 6.0f, 1e-3f) << "the head rests on the release point";

    // A second stroke sends the head off again, since after ten frames the first one has already
    // come to rest at x = 6.
    Drag({-6, -3}, {6, -3});
    Frames(2);
    const float running = head->position().x;
    // Guards the equality check below: a head already resting at 6 would stay put with or without
    // the new press, and the test would prove nothing.
    ASSERT_LT(running, 6.0f);
    engine::InputSystem::InjectMouseButton(0, true);  // a new press
    Frames(5);
    // Exact equality is meant here, since a stopped head must not move at all during the five
    // frames.
    EXPECT_EQ(head->position().x, running);
    engine::InputSystem::InjectMouseButton(0, false);
    Frames(1);
}

TEST_F(MouseSliceTest, ATapCutsNothingYetTellsTheListenersAndRaisesTheRelease) {
    Drag({0.2f, 0.3f}, {0.2f, 0.3f});  // inside the crate, no movement
    // {{}} is one call with an empty slice list, unlike {}, which would mean that the listener was
    // never called.
    EXPECT_EQ(heard, (std::vector<std::vector<size_t>>{{}}));
    EXPECT_EQ(raised, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(Sliceable(), 1);
    EXPECT_TRUE(game::Vibration::Requests().empty());
}

TEST_F(MouseSliceTest, AGestureOverTheUiCutsNothingUntilTheUiIsGone) {
    engine::Canvas* canvas = ui_test::MakeCanvas();
    engine::RectTransform* root =
        ui_test::MakeRect(canvas->transform(), "UIRoot", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The knife's UI check is given its root through this static handle, which is set before the
    // frame that precedes the gesture.
    Corvane::UIBasicsMa::mUIRoot = engine::Handle<GameObject>(root->gameObject());
    engine::RectTransform* button =
        ui_test::MakeRect(root->transform(), "Button", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    button->gameObject()->AddComponent<engine::Image>();
    Frames(1);

    Drag({-6, 0.3f}, {6, 0.3f});
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(Sliceable(), 1);
    // The blocked gesture must leave no trace: the switch is still on and the guard is released,
    // or the second drag could not cut.
    EXPECT_TRUE(knife->isOperation);
    EXPECT_FALSE(knife->IsGuarded()) << "the guard lets go";

    // Only the button changes between the two identical drags, so the cut that follows shows that
    // the button was what blocked the first.
    button->gameObject()->SetActive(false);
    Frames(1);
    Drag({-6, 0.3f}, {6, 0.3f});
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(Sliceable(), 2);
}

TEST_F(MouseSliceTest, TheGuardDoesNotSwitchOnAKnifeThatWasSwitchedOffMeanwhile) {
    engine::Canvas* canvas = ui_test::MakeCanvas();
    engine::RectTransform* root =
        ui_test::MakeRect(canvas->transform(), "UIRoot", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Corvane::UIBasicsMa::mUIRoot = engine::Handle<GameObject>(root->gameObject());
    ui_test::MakeRect(root->transform(), "Button", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
        ->gameObject()
        ->AddComponent<engine::Image>();
    MouseTo({0, 0});
    Frames(1);
    // The stroke is written out by hand instead of using Drag, because the test has to step in
    // while the button is still held.
    engine::InputSystem::InjectMouseButton(0, true);
    Frames(1);
    EXPECT_TRUE(knife->IsGuarded());
    knife->isOperation = false;  // a screen opened by the button
    // The button stays down for these frames. A guard that put back a remembered `true` on letting
    // go within them would be caught here.
    Frames(3);
    EXPECT_FALSE(knife->isOperation);
    engine::InputSystem::InjectMouseButton(0, false);
    Frames(1);
}

TEST_F(MouseSliceTest, ASwitchedOffKnifeOrALevelWithoutCutsIgnoresInput) {
    struct Case {
        const char* name;
        bool isOperation;
        int cutNum;
    };
    for (const Case& c : {Case{"switched off", false, 10}, Case{"no cuts left", true, 0}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Set after SetUp, which switches the knife on and starts the level. Each case spoils one
        // condition and leaves the other good, so neither can hide behind the other.
        knife->isOperation = c.isOperation;
        LevelManager::I().levelInfo->cutNum = c.cutNum;
        Drag({-6, 0.3f}, {6, 0.3f});
        EXPECT_TRUE(heard.empty());
        // Stricter than for a tap: here not even the press event may be raised.
        EXPECT_TRUE(raised.empty());
        EXPECT_EQ(Sliceable(), 1);
    }
}

TEST_F(MouseSliceTest, TheCutEffectIsACopyOfTheCutParticleGoneAfterOneSecondOfRealTime) {
    EXPECT_EQ(knife->CreateEffect({1, 2, 3}, 30), nullptr) << "no controller";
    auto* controller = GameObject::Create("GameController")->AddComponent<game::GameController>();
    EXPECT_EQ(knife->CreateEffect({1, 2, 3}, 30), nullptr) << "no cut particle";
    EXPECT_TRUE(log().Contains("no cut particle"));

    GameObject* particle = GameObject::Create("CutParticle");
    // An inactive template shows that CreateEffect activates the copy itself.
    particle->SetActive(false);
    controller->particleCut = engine::Handle<GameObject>(particle);
    // With scaled time at a standstill, the effect can only expire by real time.
    engine::Time::SetTimeScale(0.0f);
    GameObject* effect = knife->CreateEffect({1, 2, 3}, 30);
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(effect, particle);
    EXPECT_TRUE(effect->activeSelf());
    // x and y come from the argument, while its z of 3 is replaced by the fixed effect depth.
    EXPECT_EQ(effect->transform()->position(), Vector3(1, 2, MouseSlice::kEffectDepth));
    EXPECT_NEAR(effect->transform()->eulerAngles().z, 30.0f, 1e-3f);
    // The handle turns false once the object is destroyed; the raw pointer could not be tested
    // after that.
    engine::Handle<GameObject> handle(effect);
    Frames(45);  // 0.9 s, the game paused
    EXPECT_TRUE(handle);
    // At 0.02 s a frame this makes 55 frames, or 1.1 s, just past the one-second life.
    Frames(10);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(particle->activeSelf()) << "the template stays as it was";
}

TEST_F(MouseSliceTest, TheScreenPointRaycastTellsWhetherAnyPointerTargetIsThere) {
    EXPECT_FALSE(MouseSlice::HitsPointerTarget(Centre())) << "no UI at all";
    engine::Canvas* canvas = ui_test::MakeCanvas();
    engine::Image* image = ui_test::MakeImage(canvas->transform(), "Target", {200, 200}, {0, 0});
    Frames(1);
    EXPECT_TRUE(MouseSlice::HitsPointerTarget(Centre()));
    EXPECT_FALSE(MouseSlice::HitsPointerTarget({10, 10}));
    // No frame runs between this change and the check, so the raycast has to read the flag at the
    // time of the call.
    image->raycastTarget = false;
    EXPECT_FALSE(MouseSlice::HitsPointerTarget(Centre())) << "only pointer targets count";
}

}  // namespace
