// The level controller and the grinder on the real engine with 2D physics:
// cuts counted per gesture from real slice results, stars at strict
// thresholds, the single revive offer after 3 s of quiet, the result 0.8 s
// after the star watch sees the third yield, shown once, and the grinder's
// blades, trigger, floor and zone.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/resources/ResourcesMa.h"
#include "game/flow/BottomFloor.h"
#include "game/flow/GameController.h"
#include "game/flow/GameEvents.h"
#include "game/flow/GameInit.h"
#include "game/flow/GameLayers.h"
#include "game/flow/Grinder.h"
#include "game/flow/GrinderGround.h"
#include "game/flow/InGrinder.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MouseSlice.h"
#include "game/flow/OUSelfDestroy.h"
#include "game/flow/PlayerData.h"
#include "game/flow/SliceConfig.h"
#include "game/flow/SliceItem.h"
#include "game/flow/TrackPoly.h"
#include "game/flow/TrashBox.h"
#include "game/flow/TrashItem.h"
#include "geometry/shapes/Pair2D.h"
#include "slicing/object/Dezera2R.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::Handle;
using engine::Vector2;
using engine::Vector3;
using game::GameController;
using game::Grinder;
using game::LevelInfo;
using game::LevelManager;
using game::PlayerData;

namespace {

// A sliceable box with a SliceItem; `body` gives it a dynamic body.
GameObject* Box(const std::string& name, Vector2 at, Vector2 size, bool body, engine::Transform* parent) {
    GameObject* box = GameObject::Create(name);
    if (parent) box->transform()->SetParent(parent, false);
    box->transform()->SetPosition(Vector3(at, 0.0f));
    box->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* rb = box->AddComponent<engine::Rigidbody2D>();
    if (!body) rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    box->AddComponent<slicing::Dezera2R>();
    box->AddComponent<game::SliceItem>();
    return box;
}

// A scene with the controller (its seams recorded), a grinder without
// blades, and a level of two unit boxes (total area 2) made current.
class LevelRulesTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* host = GameObject::Create("GameController");
        controller = Handle<GameController>(host->AddComponent<GameController>());
        controller->setKnifeOperation = [this](bool on) { knifeOn = on; };
        controller->knifeSlicerLayer = []() -> const slicing::Slice2DLayer* { return nullptr; };
        controller->setCutNumText = [this](int cuts, bool red) { cutTexts.push_back({cuts, red}); };
        controller->showResurgence = [this] { ++reviveOffers; };
        controller->showResult = [this] {
            ++results;
            resultTime = engine::Time::realtimeSinceStartup();
        };
        grinder = Handle<Grinder>(GameObject::Create("Grinder")->AddComponent<Grinder>());

        level = GameObject::Create("Level");
        LevelInfo* info = level->AddComponent<LevelInfo>();
        info->starRewardAry = {10, 20, 30};
        info->levelReward = 50;
        GameObject* shapes = GameObject::Create(LevelInfo::kShapesName);
        shapes->transform()->SetParent(level->transform(), false);
        left = Handle<GameObject>(Box("Left", {-1.0f, 0.0f}, {1, 1}, false, shapes->transform()));
        right = Handle<GameObject>(Box("Right", {1.0f, 0.0f}, {1, 1}, false, shapes->transform()));
        LevelManager::I().levelInfo = Handle<LevelInfo>(info);
        PlayerData::I().LevelNum(2);
        Frames(1);  // the controller and the grinder start
        controller->InitLevel(*level);
    }
    LevelInfo& Info() { return *LevelManager::I().levelInfo; }
    float Now() const { return engine::Time::realtimeSinceStartup(); }
    // A knife gesture along the segment: the real slice results go to the
    // controller's listener, and a cut that cut something is stamped as the
    // knife stamps it.
    void Gesture(Vector2 a, Vector2 b) {
        game::SliceResults results = slicing::Dezera2R::LinearSliceAll(geometry::Pair2D(a, b), nullptr, true);
        if (!results.empty()) controller->lastRecoveryTime = Now();
        controller->OnCut(results);
    }
    // The blades recover a stand-in piece of `area`.
    void Recover(double area) {
        GameObject* piece = GameObject::Create("Piece");
        piece->AddComponent<game::SliceItem>();
        grinder->JiaRecoveryGO(*piece, area);
    }
    // Counts the recovery events from now on.
    void CountRecoveries() {
        recoveries = 0;
        Corvane::EventMa::Register(
            game::PieceRecoveredEvent::EventId,
            Corvane::EventDelegate::Bind(
                controller.get(), [this](std::shared_ptr<game::PieceRecoveredEvent>) { ++recoveries; }));
    }
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }

    Handle<GameController> controller;
    Handle<Grinder> grinder;
    GameObject* level = nullptr;
    Handle<GameObject> left, right;
    bool knifeOn = false;
    std::vector<std::pair<int, bool>> cutTexts;
    int reviveOffers = 0;
    int results = 0;
    int recoveries = 0;
    float resultTime = -1.0f;
};

TEST_F(LevelRulesTest, SetUpMeasuresTheShapesAndTheKnifeComesOnAfterOneSecond) {
    EXPECT_DOUBLE_EQ(controller->allArea, 2.0);
    EXPECT_FALSE(knifeOn);
    Seconds(0.9f);
    EXPECT_FALSE(knifeOn);
    Seconds(0.2f);
    EXPECT_TRUE(knifeOn);
}

// A shape without any collider is outlined by its sprite and measured; one
// with a collider keeps it; one with neither counts nothing, with an error.
TEST_F(LevelRulesTest, SetUpGivesAShapeWithoutAColliderAPolygonColliderOverItsSprite) {
    engine::Transform* shapes = level->transform()->Find(LevelInfo::kShapesName);
    GameObject* bare = GameObject::Create("Bare");
    bare->transform()->SetParent(shapes, false);
    bare->transform()->SetLocalScale({3, 3, 1});  // the area is unscaled
    // 200 x 100 pixels at 100 a unit, pivot at the centre: 2 x 1 units.
    bare->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Sprite::Create(engine::Texture::White(), {0, 0, 200, 100});
    GameObject* blank = GameObject::Create("Blank");
    blank->transform()->SetParent(shapes, false);
    controller->InitLevel(*level);

    EXPECT_DOUBLE_EQ(controller->allArea, 2.0 + 2.0);
    auto* added = bare->GetComponent<engine::PolygonCollider2D>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetTotalPointCount(), 4);
    EXPECT_EQ(left->GetComponent<engine::PolygonCollider2D>(), nullptr) << "a box keeps its own collider";
    EXPECT_TRUE(log().Contains("\"Blank\" has no collider and no sprite"));

    controller->InitLevel(*level);
    EXPECT_DOUBLE_EQ(controller->allArea, 4.0) << "set up again, the same area";
    EXPECT_EQ(bare->GetComponents<engine::PolygonCollider2D>().size(), 1u);
}

// The slice lists are emptied at set-up, at the judgement and at the
// result; UpdateSliceItem keeps only the entries of active objects.
TEST_F(LevelRulesTest, TheSliceListsAreEmptiedAtSetUpAndAtTheEndOfALevel) {
    auto* knife = GameObject::Create("Knife")->AddComponent<game::MouseSlice>();
    const auto fill = [&] {
        controller->sliceItem = {Handle<game::SliceItem>(left->GetComponent<game::SliceItem>())};
        knife->infoList = {game::SlicedSpriteInfo{left, {right}}};
    };
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"set-up", [&] { controller->InitLevel(*level); }},
        {"judgement",
         [&] {
             left->SetActive(false);
             right->SetActive(false);
             controller->CheckResult();
         }},
        {"result", [&] { controller->ShowResult(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        fill();
        end();
        EXPECT_TRUE(controller->sliceItem.empty());
        EXPECT_TRUE(knife->infoList.empty());
    }

    left->SetActive(true);
    right->SetActive(true);
    GameObject* gone = GameObject::Create("Gone");
    controller->sliceItem = {Handle<game::SliceItem>(right->GetComponent<game::SliceItem>()),
                             Handle<game::SliceItem>(gone->AddComponent<game::SliceItem>()),
                             Handle<game::SliceItem>(left->GetComponent<game::SliceItem>())};
    GameObject::DestroyImmediate(gone);
    left->SetActive(false);
    controller->UpdateSliceItem();
    ASSERT_EQ(controller->sliceItem.size(), 1u);
    EXPECT_EQ(controller->sliceItem[0]->gameObject(), right.get());
}

TEST_F(LevelRulesTest, TheControllerFindsTheStartUpCreatedAfterIt) {
    EXPECT_FALSE(controller->gameInit) << "no start-up in this scene";
    GameObject::DestroyImmediate(controller->gameObject());
    auto* later = GameObject::Create("Late");
    later->SetActive(false);
    auto* made = later->AddComponent<GameController>();
    GameObject* init = GameObject::Create("GameInit");
    init->SetActive(false);  // in the scene, not yet awake
    auto* start = init->AddComponent<game::GameInit>();
    later->SetActive(true);
    EXPECT_EQ(made->gameInit.get(), start);
}

TEST_F(LevelRulesTest, AGestureCostsOneCutOnlyWhenItCutSomething) {
    Gesture({-3, 0.1f}, {3, 0.1f});  // through both boxes
    EXPECT_EQ(Info().cutNum, 9);
    Gesture({-3, 5}, {3, 5});  // above everything
    EXPECT_EQ(Info().cutNum, 9);
    controller->OnCut({});
    EXPECT_EQ(Info().cutNum, 9);
    Info().cutNum = 6;
    Gesture({-1.2f, -3}, {-1.2f, 3});
    Gesture({1.2f, -3}, {1.2f, 3});
    ASSERT_EQ(cutTexts.size(), 3u);
    EXPECT_EQ(cutTexts[0], std::make_pair(9, false));
    EXPECT_EQ(cutTexts[1], std::make_pair(5, true));
    EXPECT_EQ(cutTexts[2], std::make_pair(4, true)) << "red below six cuts";
}

// Thresholds 0.5, 0.7, 0.99 of an area of 2: a star needs more than its
// threshold; reaching it exactly is not enough.
TEST_F(LevelRulesTest, StarsAreLitAboveTheirThresholdsOnlyWithOneYieldEach) {
    struct Case {
        double recovered;
        int stars;
    };
    for (const Case& c : std::vector<Case>{{1.0, 0}, {1.0001, 1}, {1.4, 1}, {1.42, 2}, {1.98, 2}, {2.0, 3}}) {
        SCOPED_TRACE(c.recovered);
        controller->InitLevel(*level);
        Recover(c.recovered);
        EXPECT_EQ(controller->getStarNum, c.stars);
        EXPECT_EQ(grinder->numList.size(), static_cast<std::size_t>(c.stars));
        Recover(0.0);  // a lit star is not lit again
        EXPECT_EQ(grinder->numList.size(), static_cast<std::size_t>(c.stars));
    }
}

TEST_F(LevelRulesTest, ThreeStarsEndTheLevelWithCutsLeftOnce) {
    Seconds(1.0f);
    const float recovered = Now();
    Recover(2.0);
    // The result check runs 1 s after the recovery, the watch sees three
    // yields, the result follows 0.8 s later.
    Seconds(1.76f);
    EXPECT_EQ(results, 0);
    Seconds(0.1f);
    ASSERT_EQ(results, 1);
    EXPECT_NEAR(resultTime - recovered, 1.8f, 0.03f);
    EXPECT_EQ(Info().cutNum, 10);
    EXPECT_FALSE(knifeOn);

    controller->ShowResult();
    controller->CheckResult();
    Seconds(3.0f);
    EXPECT_EQ(results, 1) << "one result per attempt";
}

TEST_F(LevelRulesTest, OutOfCutsBelowThePassMarkOffersTheReviveOnceAfterThreeQuietSeconds) {
    Seconds(1.0f);
    Recover(0.4);
    Info().cutNum = 1;
    const float cut = Now();
    Gesture({-3, 0.1f}, {3, 0.1f});
    EXPECT_EQ(Info().cutNum, 0);
    EXPECT_EQ(reviveOffers, 0) << "a cut just made: the check waits";
    Seconds(2.9f);
    EXPECT_EQ(reviveOffers, 0);
    Seconds(2.2f);  // rechecked 2 s apart until more than 3 s are quiet
    ASSERT_EQ(reviveOffers, 1);
    EXPECT_GT(Now() - cut, 3.0f);
    EXPECT_TRUE(controller->isResurgence);
    EXPECT_FALSE(knifeOn);
    controller->CheckResurgence();
    controller->CheckResult();
    EXPECT_EQ(reviveOffers, 1);

    // The revive: two more cuts, both used, still no star.
    controller->isResurgence = false;
    Info().cutNum += 2;
    Gesture({-1.3f, -3}, {-1.3f, 3});
    Gesture({1.3f, -3}, {1.3f, 3});
    EXPECT_EQ(Info().cutNum, 0);
    Seconds(6.0f);
    EXPECT_EQ(reviveOffers, 1) << "no second offer in one attempt";
    EXPECT_EQ(results, 1);

    controller->InitLevel(*level);  // a restart offers it again
    EXPECT_FALSE(controller->isResurgenceOne);
}

TEST_F(LevelRulesTest, OutOfCutsWithOneStarEndsThroughTheStarWatch) {
    Seconds(1.0f);
    Info().cutNum = 1;
    Gesture({-3, 0.1f}, {3, 0.1f});
    Recover(1.2);  // one star
    const float recovered = Now();
    Seconds(1.7f);
    EXPECT_EQ(results, 0);
    Seconds(0.2f);
    ASSERT_EQ(results, 1);
    EXPECT_NEAR(resultTime - recovered, 1.8f, 0.03f);
    EXPECT_EQ(reviveOffers, 0);
}

TEST_F(LevelRulesTest, OneStarWithCutsLeftAndNothingLeftToCutEndsOnceQuiet) {
    Seconds(1.0f);
    // Nothing is left to cut: one half fell away, the other was swallowed
    // whole by the grinder's trigger, which keeps it on the shapes' layer.
    left->SetActive(false);
    right->GetComponent<game::SliceItem>()->isDead = true;
    right->SetActive(false);
    Recover(1.2);  // one star
    Seconds(2.5f);
    EXPECT_EQ(results, 0) << "pieces may still be falling";
    Seconds(3.0f);
    EXPECT_EQ(results, 1);
    EXPECT_GT(Info().cutNum, 0);
    Seconds(5.0f);
    EXPECT_EQ(results, 1);
}

TEST_F(LevelRulesTest, ABurstOfRecoveriesLeadsToOneCheckOneSecondAfterTheLast) {
    Seconds(1.0f);
    Recover(0.05);
    Seconds(0.5f);
    Recover(0.05);
    Seconds(0.9f);
    EXPECT_FALSE(controller->isOpenBoxState);
    Seconds(0.2f);
    EXPECT_TRUE(controller->isOpenBoxState);
}

TEST_F(LevelRulesTest, APieceInTheGrinderZonePostponesTheOutOfCutsDecision) {
    auto* zone = GameObject::Create("Zone")->AddComponent<game::InGrinder>();
    EXPECT_TRUE(zone->Check()) << "no piece entered";
    zone->itemDic.emplace(right->GetInstanceID(), right);
    Seconds(4.0f);
    Info().cutNum = 0;
    controller->CheckResurgence();
    EXPECT_EQ(reviveOffers, 0);
    EXPECT_FALSE(zone->Check());
    right->SetActive(false);
    EXPECT_TRUE(zone->Check());
    Seconds(2.1f);  // the postponed check comes again by itself
    EXPECT_EQ(reviveOffers, 1);
}

TEST_F(LevelRulesTest, OutOfCutsExactlyAtTheFirstThresholdOffersTheRevive) {
    Seconds(1.0f);
    Recover(1.0);  // 0.5 of the area: the first threshold, no star
    ASSERT_EQ(controller->getStarNum, 0);
    Info().cutNum = 1;
    Gesture({-3, 0.1f}, {3, 0.1f});
    Seconds(5.5f);
    EXPECT_EQ(reviveOffers, 1);
}

// The blades, once a second of real time, along a vertical line through a
// box one unit wide from -0.5 to 0.5: the smaller piece's area decides.
// Each blade cut may leave a smog and a star copy at the effect height;
// both go after one second of real time, also while the game is paused.
TEST_F(LevelRulesTest, TheBladesEffectCopiesGoAfterOneSecondOfRealTime) {
    GameObject* smog = GameObject::Create("Smog");
    GameObject* star = GameObject::Create("Star");
    for (GameObject* effect : {smog, star}) effect->SetActive(false);
    controller->smogEffect = Handle<GameObject>(smog);
    controller->particleStar = Handle<GameObject>(star);
    GameObject* effectPos = GameObject::Create("EffectPos");
    effectPos->transform()->SetPosition({0, -4, 0});
    grinder->effectPos = Handle<engine::Transform>(effectPos->transform());
    for (int i = 0; i < 16; ++i)
        Box("Blade" + std::to_string(i), {-6.0f + 0.8f * i, 3}, {0.4f, 0.4f}, false, nullptr);
    const auto copies = [this] {
        std::vector<GameObject*> out;
        for (const auto& object : grinder->gameObject()->scene()->objects())
            if (object->GetComponent<game::OUSelfDestroy>()) out.push_back(object.get());
        return out;
    };

    auto* from = GameObject::Create("From");
    auto* to = GameObject::Create("To");
    from->transform()->SetPosition({-7, 3, 0});
    to->transform()->SetPosition({7, 3, 0});
    auto* line = GameObject::Create("Line")->AddComponent<game::SliceConfig>();
    line->from = Handle<engine::Transform>(from->transform());
    line->to = Handle<engine::Transform>(to->transform());
    grinder->sliceConfig = {Handle<game::SliceConfig>(line)};
    grinder->lastCutTime = Now();
    engine::Time::SetTimeScale(0.0f);
    // One blade run, a second of real time later: 16 cuts, so copies of each.
    for (int frame = 0; frame < 100 && copies().empty(); ++frame) Frames(1);
    std::vector<Handle<GameObject>> made;
    int smogs = 0;
    for (GameObject* copy : copies()) {
        made.emplace_back(copy);
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_FLOAT_EQ(copy->transform()->position().y, -4.0f) << "at the effect height";
        smogs += copy->name().starts_with("Smog") ? 1 : 0;
    }
    EXPECT_GT(smogs, 0);
    EXPECT_GT(static_cast<int>(made.size()), smogs) << "and stars";
    Frames(45);  // 0.9 s
    for (const Handle<GameObject>& copy : made) EXPECT_TRUE(copy);
    Frames(10);
    for (const Handle<GameObject>& copy : made) EXPECT_FALSE(copy);
    EXPECT_TRUE(controller->smogEffect && controller->particleStar) << "the templates stay";
}

TEST_F(LevelRulesTest, TheBladesRecoverPiecesUpToPointOneAndMarkThoseUpToPointTwo) {
    struct Case {
        float x;
        float height;
        bool recovered;
        bool marked;
    };
    const int small = game::GameLayers::Get(game::GameLayers::kSmallPiece);
    const int dead = game::GameLayers::Get(game::GameLayers::kDead);
    for (const Case& c : std::vector<Case>{{-0.3f, 0.4f, true, false},    // 0.08
                                           {-0.125f, 0.4f, false, true},  // 0.15
                                           {-0.25f, 1.0f, false, false}}) {
        SCOPED_TRACE(c.x);
        controller->InitLevel(*level);
        GameObject* box = Box("Blade", {0, 3}, {1.0f, c.height}, false, nullptr);
        Handle<GameObject> boxHandle(box);
        auto* from = GameObject::Create("From");
        auto* to = GameObject::Create("To");
        from->transform()->SetPosition({c.x, 2, 0});
        to->transform()->SetPosition({c.x, 4, 0});
        auto* line = GameObject::Create("Line")->AddComponent<game::SliceConfig>();
        line->from = Handle<engine::Transform>(from->transform());
        line->to = Handle<engine::Transform>(to->transform());
        grinder->sliceConfig = {Handle<game::SliceConfig>(line)};
        grinder->lastCutTime = Now();
        geometry::GameObjectList pieces;
        box->GetComponent<slicing::Dezera2R>()->AddResultEvent(
            [&pieces](geometry::Slice2D& slice) { pieces = slice.GetPieceObjects(); });
        CountRecoveries();

        Seconds(0.9f);
        EXPECT_TRUE(boxHandle) << "no blade run within a second";
        Seconds(0.2f);
        ASSERT_FALSE(boxHandle) << "the blades cut the box";
        ASSERT_EQ(pieces.size(), 2u);
        ASSERT_TRUE(pieces[0] && pieces[1]);
        const double area0 = GameController::AreaOf(*pieces[0]);
        GameObject* leftPiece =
            area0 < GameController::AreaOf(*pieces[1]) ? pieces[0].get() : pieces[1].get();
        EXPECT_EQ(leftPiece->GetComponent<game::SliceItem>()->isDead, c.recovered);
        EXPECT_EQ(leftPiece->activeSelf(), !c.recovered);
        EXPECT_EQ(leftPiece->layer() == dead, c.recovered);
        EXPECT_EQ(leftPiece->layer() == small, c.marked);
        EXPECT_EQ(recoveries, c.recovered ? 1 : 0);
        EXPECT_NEAR(controller->accumulativeArea, c.recovered ? 0.08 : 0.0, 1e-5);
        Corvane::EventMa::ResetForTests();
        for (geometry::GameObjectHandle& o : pieces)
            if (o) GameObject::DestroyImmediate(o.get());
    }
}

// A dynamic piece falls into the grinder's trigger (scored) or onto the
// bottom floor (out of play, not scored).
TEST_F(LevelRulesTest, FallingPiecesAreRecoveredByTheGrinderOrTakenOutByTheFloor) {
    struct Case {
        const char* name;
        bool grinderTrigger;
        double area;
    };
    for (const Case& c : std::vector<Case>{{"grinder", true, 0.25}, {"floor", false, 0.0}}) {
        SCOPED_TRACE(c.name);
        controller->InitLevel(*level);
        GameObject* catcher = c.grinderTrigger ? grinder->gameObject() : GameObject::Create("Floor");
        const float x = c.grinderTrigger ? 5.0f : -5.0f;
        catcher->transform()->SetPosition({x, -3, 0});
        if (!catcher->GetComponent<engine::BoxCollider2D>()) {
            auto* trigger = catcher->AddComponent<engine::BoxCollider2D>();
            trigger->SetSize({4, 1});
            trigger->SetIsTrigger(true);
        }
        if (!c.grinderTrigger) catcher->AddComponent<game::BottomFloor>();
        Handle<GameObject> piece(Box("Falling", {x, 0}, {0.5f, 0.5f}, true, nullptr));
        CountRecoveries();
        Seconds(2.0f);
        ASSERT_TRUE(piece);
        EXPECT_TRUE(piece->GetComponent<game::SliceItem>()->isDead);
        EXPECT_EQ(recoveries, 1);
        EXPECT_DOUBLE_EQ(controller->accumulativeArea, c.area);
        if (!c.grinderTrigger) {
            EXPECT_EQ(piece->GetComponent<slicing::Dezera2R>()->slicingLayer,
                      slicing::Slicing2DLayer::Layer2);
        }
        Corvane::EventMa::ResetForTests();
        GameObject::DestroyImmediate(piece.get());
        if (!c.grinderTrigger) GameObject::DestroyImmediate(catcher);
    }
}

}  // namespace

namespace {

// The result of an attempt: the victory effect from a third of the area on,
// replayed every 4 s until stopped; the promotion panel on levels 1, 4, 7...
// outside audit mode.
TEST_F(LevelRulesTest, TheResultShowsTheVictoryEffectAndThePromotionPanelByTheirRules) {
    struct Case {
        double recovered;
        int levelNum;
        bool audit;
        bool victory;
        bool panel;
    };
    GameObject* effect = GameObject::Create("Victory");
    controller->victoryEffect = Handle<GameObject>(effect);
    int panels = 0;
    bool audit = false;
    controller->showADPanel = [&panels] { ++panels; };
    controller->auditMode = [&audit] { return audit; };
    for (const Case& c : std::vector<Case>{
             {0.6, 1, false, false, true}, {0.67, 4, true, true, false}, {1.5, 2, false, true, false}}) {
        SCOPED_TRACE(c.levelNum);
        controller->StopEffect();
        controller->InitLevel(*level);
        PlayerData::I().LevelNum(c.levelNum);
        audit = c.audit;
        panels = 0;
        controller->accumulativeArea = c.recovered;
        controller->ShowResult();
        EXPECT_EQ(effect->activeSelf(), c.victory);
        EXPECT_EQ(panels, c.panel ? 1 : 0);
    }
    // Replayed: hidden for one frame every 4 s, until stopped.
    Seconds(3.9f);
    EXPECT_TRUE(effect->activeSelf());
    bool hidden = false;
    for (int frame = 0; frame < 10; ++frame, Frames(1)) hidden = hidden || !effect->activeSelf();
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(effect->activeSelf());
    controller->StopEffect();
    Seconds(8.0f);
    EXPECT_FALSE(effect->activeSelf());
}

// Pieces land on the grinder's ground (small ones are marked) and on the
// track (out of play, riding to the track's end, not scored).
TEST_F(LevelRulesTest, TheGroundMarksSmallPiecesAndTheTrackTakesPiecesToItsEnd) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetParent(grinder->transform(), false);
    ground->transform()->SetPosition({10, -3, 0});
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({6, 1});
    ground->AddComponent<game::GrinderGround>();
    Handle<GameObject> small(Box("Small", {9, 0}, {0.4f, 0.4f}, true, nullptr));   // 0.16
    Handle<GameObject> large(Box("Large", {11, 0}, {0.5f, 0.5f}, true, nullptr));  // 0.25

    GameObject* track = GameObject::Create("Track");
    track->transform()->SetPosition({-10, -3, 0});
    track->AddComponent<engine::BoxCollider2D>()->SetSize({6, 1});
    track->AddComponent<game::TrackPoly>();
    GameObject* end = GameObject::Create("TrackEnd");
    end->transform()->SetPosition({-7, -2, 0});
    grinder->trackPos = {Handle<engine::Transform>(end->transform())};
    Handle<GameObject> rider(Box("Rider", {-10, 0}, {0.5f, 0.5f}, true, nullptr));

    Seconds(1.5f);
    ASSERT_TRUE(small && large && rider);
    EXPECT_EQ(small->layer(), game::GameLayers::Get(game::GameLayers::kSmallPiece));
    EXPECT_EQ(large->layer(), 0);
    EXPECT_TRUE(rider->GetComponent<game::SliceItem>()->isDead);
    EXPECT_EQ(rider->layer(), game::GameLayers::Get(game::GameLayers::kTrack));
    ASSERT_NE(rider->GetComponent<game::TrashItem>(), nullptr);
    EXPECT_EQ(controller->accumulativeArea, 0.0);
    Seconds(1.0f);
    EXPECT_FALSE(rider->activeSelf()) << "the rider leaves at the track's end";
}

// A box with five waypoints along x, 10 apart: two legs at 20 units a
// second, the rest at 10; each arrival counts, three of three open the star
// watch.
TEST_F(LevelRulesTest, TrashBoxesTravelTheirLegsAndTheirArrivalsOpenTheStarWatch) {
    grinder->generateBoxCount = 3;
    std::vector<Handle<game::TrashBox>> boxes;
    for (int b = 0; b < 3; ++b) {
        auto* box = GameObject::Create("TrashBox")->AddComponent<game::TrashBox>();
        for (int i = 1; i <= 5; ++i) {
            GameObject* point = GameObject::Create("Waypoint");
            point->transform()->SetPosition({10.0f * static_cast<float>(i), 0, 0});
            box->posList.emplace_back(point->transform());
        }
        boxes.emplace_back(box);
    }
    auto x = [&] { return boxes[0]->transform()->position().x; };
    float before = x();
    Frames(1);
    EXPECT_NEAR(x() - before, 20.0f * 0.02f, 1e-4f) << "first leg";
    Frames(100);  // 2 s: beyond the second waypoint
    before = x();
    Frames(1);
    EXPECT_NEAR(x() - before, 10.0f * 0.02f, 1e-4f) << "third leg";
    EXPECT_FALSE(boxes[0]->PlayParticle()) << "not arrived yet";
    EXPECT_FALSE(controller->isOpenBoxState);
    Seconds(4.0f);
    EXPECT_EQ(grinder->arriveBoxCount, 3);
    EXPECT_TRUE(controller->isOpenBoxState);
    EXPECT_TRUE(boxes[0]->PlayParticle());
    EXPECT_TRUE(boxes[0]->isPlayParticle);
    EXPECT_FALSE(boxes[0]->PlayParticle()) << "opened once";
}

// The game's own level templates, started through the level manager with a
// controller in the scene: measured, with a grinder that recovers a piece
// dropped into it.
class LevelTemplatesRulesTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
        engine::Resources::RegisterBuiltInLoaders();
        // The grinder's sounds load as the game loads them.
        Corvane::ResourcesMa::loadType = Corvane::ELoadType::Resource;
        GameObject::Create(LevelManager::kLevelRootName);
        LevelManager::I().guideShown = true;  // the guide screen is not part of this test
        controller =
            Handle<GameController>(GameObject::Create("GameController")->AddComponent<GameController>());
        controller->knifeSlicerLayer = []() -> const slicing::Slice2DLayer* { return nullptr; };
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Paths::SetAssetsRoot({});
    }
    Handle<GameController> controller;
};

TEST_F(LevelTemplatesRulesTest, EachLevelIsMeasuredAndItsGrinderRecoversAPiece) {
    for (int levelNum = 1; levelNum <= 3; ++levelNum) {
        SCOPED_TRACE(levelNum);
        LevelManager::I().StartLevel(levelNum);
        ASSERT_EQ(LevelManager::I().currentLevel, levelNum);
        EXPECT_GT(controller->allArea, 0.0);
        Grinder* grinder = Grinder::Find();
        ASSERT_NE(grinder, nullptr);
        EXPECT_EQ(grinder->sliceConfig.size(), 2u);
        for (const Handle<game::SliceConfig>& line : grinder->sliceConfig)
            EXPECT_TRUE(line && line->from && line->to);
        ASSERT_NE(game::InGrinder::I(), nullptr);
        ASSERT_EQ(static_cast<int>(grinder->boxList.size()), grinder->generateBoxCount);
        for (const Handle<game::TrashBox>& box : grinder->boxList) EXPECT_TRUE(box && box->handPos);

        const Vector3 above = grinder->transform()->position() + Vector3(0.0f, 2.5f, 0.0f);
        Handle<GameObject> piece(Box("Dropped", {above.x, above.y}, {0.5f, 0.5f}, true, nullptr));
        Frames(100);
        ASSERT_TRUE(piece);
        EXPECT_TRUE(piece->GetComponent<game::SliceItem>()->isDead);
        EXPECT_GT(controller->accumulativeArea, 0.0);
        GameObject::DestroyImmediate(piece.get());
    }
    // The stand-in piece has no sprite, which the slicing side reports.
    EXPECT_EQ(log().Count(engine::LogType::Error), log().Count("\"Dropped\" has no sprite renderer"));
}

}  // namespace
