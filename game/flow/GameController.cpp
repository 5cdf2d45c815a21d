/*
 * Runs an attempt from set-up to result. InitLevel measures the total area and enables the knife
 * after a delay; cuts lower cutNum and lead to CheckResurgence, while UpdateStars compares the
 * recovered area with the total. CheckResult and CheckResurgence judge whether the attempt is over
 * and schedule themselves again until play is quiet. Once isOpenBoxState is set, Update polls
 * CheckStarResult, which starts the delayed result. These paths meet in ShowResult, where
 * resultShown_ admits one showing per InitLevel.
 */
#include "game/flow/GameController.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/resources/AudioMa.h"
#include "game/flow/GameInit.h"
#include "game/flow/Grinder.h"
#include "game/flow/InGrinder.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MouseSlice.h"
#include "game/flow/PlayerData.h"
#include "game/flow/SliceItem.h"
#include "game/flow/TrackPoly.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIResult.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/shapes/Polygon2DList.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameController);

namespace {

// Looks the level up on each call, so callers do not hold on to an old one; they must handle null.
LevelInfo* Info() {
    return LevelManager::I().levelInfo.get();
}

}  // namespace

double GameController::AreaOf(const engine::GameObject& object) {
    geometry::PolygonList polygons = geometry::Polygon2DList::CreateFromSceneObject(object);
    if (polygons.empty() || !polygons.front()) return 0.0;
    return polygons.front()->GetArea();
}

void GameController::Fields(engine::FieldVisitor& v) {
    v.Field("particleStar", particleStar);
    v.Field("particleCut", particleCut);
    v.Field("smogEffect", smogEffect);
    v.Field("victoryEffect", victoryEffect);
}

void GameController::Awake() {
    instance_ = engine::Handle<GameController>(this);
    nextInters = kIntersStepsMin;
    gameInit = engine::Handle<GameInit>(GameInit::I());
    // The start-up may be created after the controller: look through the scene.
    if (engine::Scene* scene = gameObject()->scene(); !gameInit && scene)
        for (const auto& object : scene->objects())
            if (auto* init = object->GetComponent<GameInit>()) {
                gameInit = engine::Handle<GameInit>(init);
                break;
            }
    // Looks the controller up when called instead of capturing this, so the callback does nothing
    // once the instance is gone.
    LevelManager::I().onInitLevel = [](engine::GameObject& level) {
        if (GameController* controller = I()) controller->InitLevel(level);
    };
}

void GameController::Update() {
    if (isOpenBoxState) CheckStarResult();
}

void GameController::OnDestroy() {
    // Only the registered instance removes the callback. If another controller has taken over in
    // Awake, destroying the old one must leave the new one's callback in place.
    if (instance_.get() == this) {
        instance_.reset();
        LevelManager::I().onInitLevel = nullptr;
    }
}

engine::Transform* GameController::Shapes() const {
    engine::GameObject* level = level_.get();
    return level ? level->transform()->Find(LevelInfo::kShapesName) : nullptr;
}

void GameController::SetKnife(bool on) {
    if (setKnifeOperation) setKnifeOperation(on);
}

void GameController::ClearKnife() {
    EmptySliceLists();
    SetKnife(false);
    ClearTrail();
}

void GameController::ClearTrail() {
    MouseSlice* knife = MouseSlice::I();
    if (engine::TrailRenderer* trail = knife ? knife->m_TrailRenderer.get() : nullptr) {
        trail->Clear();
        trail->SetEnabled(false);
    }
}

bool GameController::IsScissorActive() {
    UIGame* screen = UIGame::Find();
    engine::GameObject* scissor = screen ? screen->BtnScissor() : nullptr;
    return scissor && scissor->activeInHierarchy();
}

void GameController::EmptySliceLists() {
    sliceItem.clear();
    if (MouseSlice* knife = MouseSlice::I()) knife->infoList.clear();
}

void GameController::UpdateSliceItem() {
    // Going from the end keeps the indices still to be visited valid after an erase. The test
    // comes before the decrement, so index 0 is visited and an empty list ends at once despite the
    // unsigned type.
    for (auto i = sliceItem.size(); i-- > 0;) {
        const SliceItem* item = sliceItem[i].get();
        if (!item || !item->gameObject()->activeInHierarchy())
            sliceItem.erase(sliceItem.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void GameController::EnsurePolygonCollider(engine::GameObject& shape) {
    if (geometry::Polygon2D::GetColliderType(shape) != geometry::Polygon2D::ColliderType::None) return;
    auto* collider = shape.AddComponent<engine::PolygonCollider2D>();
    const auto* sprite = shape.GetComponent<engine::SpriteRenderer>();
    if (!sprite || !sprite->sprite) {
        engine::Log::Errorf("GameController: shape \"{}\" has no collider and no sprite to outline",
                            shape.name());
        return;
    }
    const engine::Bounds b = sprite->sprite->bounds();
    const engine::Vector3 lo = b.min(), hi = b.max();
    // The corners go round the rectangle in order, so the outline does not cross itself. Bounds
    // from (-1, -0.5) to (1, 0.5) give an area of 2.
    collider->SetPoints({{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}});
    engine::Log::Infof("GameController: shape \"{}\" had no collider; outlined its sprite", shape.name());
}

bool GameController::QuietFor(float seconds) const {
    // The comparison is strict: with a limit of 3, exactly 3 seconds since the last recovery is
    // not yet quiet.
    return engine::Time::realtimeSinceStartup() - lastRecoveryTime > seconds;
}

void GameController::InitLevel(engine::GameObject& levelObject) {
    if (TrackPoly* track = TrackPoly::I()) track->rigList.clear();
    level_ = engine::Handle<engine::GameObject>(&levelObject);
    isOpenBoxState = isJudgeCheck = isResurgence = isResurgenceOne = false;
    resultShown_ = false;
    accumulativeArea = 0.0;
    getStarNum = 0;
    // Checks and delays left from the previous attempt must stop here, or they would judge or end
    // the new level.
    for (engine::Coroutine* pending : {&resurgenceCheck_, &resultCheck_, &resultDelay_, &enableSlicing_})
        StopCoroutine(*pending);
    if (Grinder* grinder = Grinder::Find()) grinder->numList.clear();
    EmptySliceLists();
    ClearTrail();

    allArea = 0.0;
    if (engine::Transform* shapes = Shapes()) {
        for (int i = 0; i < shapes->childCount(); ++i) {
            engine::GameObject* shape = shapes->GetChild(i)->gameObject();
            // Has to come before AreaOf, which returns 0 for a shape without a collider and would
            // leave that shape out of allArea.
            EnsurePolygonCollider(*shape);
            const double area = AreaOf(*shape);
            if (area <= 0.0) engine::Log::Warningf("GameController: shape \"{}\" has no area", shape->name());
            allArea += area;
        }
    } else {
        engine::Log::Errorf("GameController: level \"{}\" has no \"{}\"", levelObject.name(),
                            LevelInfo::kShapesName);
    }

    SetKnife(false);
    enableSlicing_ = StartCoroutine(EnableSlicingDelay());
    if (showUIGame) showUIGame();
}

engine::Routine GameController::EnableSlicingDelay() {
    co_await engine::WaitForSeconds{kEnableKnifeDelay};
    // The scissor is tested after the wait, so a button that became active meanwhile keeps the
    // knife off.
    if (!IsScissorActive()) SetKnife(true);
}

void GameController::OnCut(const SliceResults& results) {
    LevelInfo* info = Info();
    if (!results.empty() && info) {
        --info->cutNum;
        // Set after the decrement, so the text shows what remains. With a limit of 6, a count of 6
        // is not red and 5 is.
        if (setCutNumText) setCutNumText(info->cutNum, info->cutNum < kRedCutCount);
        // Yields 0, 1 or 2; adding one below selects cut1, cut2 or cut3.
        const int sound = engine::Random::Range(0, kCutSounds);
        Corvane::AudioMa::PlayAudio(std::string(kCutSoundPrefix) + std::to_string(sound + 1));
    }
    // Also runs after a gesture that cut nothing; it returns at once while cuts remain.
    CheckResurgence();
}

void GameController::CheckResurgence() {
    LevelInfo* info = Info();
    if (!info) {
        engine::Log::Errorf("GameController: no current level to check");
        return;
    }
    if (info->cutNum > 0) return;
    if (InGrinder* zone = InGrinder::I(); zone && !zone->Check()) {
        // Checked again later: nothing else would end a level without a star.
        engine::Log::Infof("GameController: pieces still in the grinder; the out-of-cuts check waits");
        ScheduleResurgence();
        return;
    }
    // Brings a count that has gone below zero back to 0.
    info->cutNum = 0;
    // Passed only with a star lit: the first threshold reached exactly
    // lights none, and then the revive is offered.
    if (getStarNum > 0 && accumulativeArea >= allArea * info->recycleRatioAry[0] && !isResurgenceOne) return;

    // The revive has been used up. A lit star leaves the end to CheckStarResult by way of
    // isOpenBoxState; without one the result comes as soon as play is quiet.
    if (isResurgenceOne) {
        if (getStarNum > 0) {
            isOpenBoxState = true;
            return;
        }
        if (QuietFor(kQuietTime)) {
            ShowResult();
            return;
        }
    } else if (QuietFor(kQuietTime)) {
        // isResurgence makes CheckResult return at once, and isResurgenceOne keeps later passes
        // from offering a second revive. InitLevel clears both.
        isResurgence = isResurgenceOne = true;
        SetKnife(false);
        if (!UIResult::IsOpen() && showResurgence) showResurgence();
        return;
    }
    ScheduleResurgence();
}

void GameController::ScheduleResurgence() {
    // Replacing the earlier check keeps repeated calls from each leaving one pending.
    StopCoroutine(resurgenceCheck_);
    resurgenceCheck_ = StartCoroutine(Delayed(kRecheckDelay, &GameController::CheckResurgence));
}

void GameController::ScheduleResult() {
    StopCoroutine(resultCheck_);
    resultCheck_ = StartCoroutine(Delayed(kRecheckDelay, &GameController::CheckResult));
}

engine::Routine GameController::Delayed(float seconds, void (GameController::*step)()) {
    co_await engine::WaitForSeconds{seconds};
    (this->*step)();
}

void GameController::CheckResult() {
    LevelInfo* info = Info();
    if (isResurgence || !info) return;
    isOpenBoxState = true;
    if (info->cutNum <= 0) {
        // Control comes back here and the judgement below still runs. ShowResult turns back while
        // the revive screen is open or once the result has been shown.
        CheckResurgence();
    } else {
        engine::Transform* shapes = Shapes();
        if (!shapes) {
            engine::Log::Errorf("GameController: the level has no \"{}\" to check", LevelInfo::kShapesName);
            return;
        }
        const int shapeLayer = shapes->gameObject()->layer();
        for (int i = 0; i < shapes->childCount(); ++i) {
            engine::GameObject* shape = shapes->GetChild(i)->gameObject();
            const SliceItem* item = shape->GetComponent<SliceItem>();
            // Recovered pieces are not left to cut, whatever their layer: the
            // grinder's trigger leaves the pieces it swallows on the shapes' layer.
            if (!shape->activeInHierarchy() || (item && item->isDead)) continue;
            if (shape->layer() != shapeLayer) continue;
            if (AreaOf(*shape) < kRemainingShapeArea) continue;
            // With 9.8 of 10 recovered the ratio is 0.98, above 0.97, so the search ends and the
            // judgement follows although a large piece remains.
            if (allArea > 0.0 && accumulativeArea / allArea > kNearlyAllRecovered) break;
            engine::Log::Infof("GameController: the level goes on with {} cuts left (\"{}\" remains)",
                               info->cutNum, shape->name());
            // isOpenBoxState stays set on this return, so the star watch keeps polling while play
            // goes on.
            return;
        }
    }
    if (isJudgeCheck) {
        engine::Log::Infof("GameController: the judgement has already begun");
        return;
    }
    isJudgeCheck = true;
    // The knife goes off before the verdict, so no further cut changes the level being judged.
    ClearKnife();
    if (getStarNum > 0)
        if (Grinder* grinder = Grinder::Find(); grinder && grinder->arriveBoxCount > 0) isOpenBoxState = true;
    // The star watch ends a level with three stars or with no cuts left;
    // with no star, or one or two and cuts left, the level ends once quiet.
    const bool starWatchEnds = getStarNum > 0 && (getStarNum >= LevelInfo::kStars || info->cutNum <= 0);
    // Two stars with 3 cuts left give false and go on to the quiet test; two stars with 0 cuts
    // give true. isJudgeCheck stays set on this return, so later calls stop at the guard above.
    if (starWatchEnds) return;
    if (QuietFor(kQuietTime)) {
        ShowResult();
    } else {
        // Without this reset the scheduled pass would stop at the guard and never reach a verdict.
        isJudgeCheck = false;
        ScheduleResult();
    }
}

void GameController::CheckStarResult() {
    Grinder* grinder = Grinder::Find();
    LevelInfo* info = Info();
    if (!grinder || !info) return;
    const std::size_t yields = grinder->numList.size();
    // Three yields suffice whatever cuts remain; one or two count only when the cuts have run out.
    if (yields >= LevelInfo::kStars || (yields >= 1 && info->cutNum <= 0)) {
        // Emptied at once because Update comes here every frame: the same entries would restart
        // the delay each time and the result would not appear.
        grinder->numList.clear();
        engine::Log::Infof("GameController: {} stars; the result follows", getStarNum);
        StopCoroutine(resultDelay_);
        resultDelay_ = StartCoroutine(ShowResultDelay());
    }
}

engine::Routine GameController::ShowResultDelay() {
    co_await engine::WaitForSeconds{kResultDelay};
    ShowResult();
}

void GameController::ShowResult() {
    // Returns before resultShown_ is set, so a later call can still show the result.
    if (isResurgenceOpen && isResurgenceOpen()) return;
    if (resultShown_) {
        engine::Log::Infof("GameController: the result of this attempt is already shown");
        return;
    }
    resultShown_ = true;
    if (showResult) showResult();
    // The remainder is 1 for levels 1, 4, 7 and so on. An unset auditMode counts as off.
    if (PlayerData::I().LevelNum() % 3 == 1 && !(auditMode && auditMode()) && showADPanel) showADPanel();

    engine::Log::Infof("GameController: recovered {} of {}", accumulativeArea, allArea);
    // Ends a blink still running from an earlier result before a new one starts, so two never
    // drive the effect together.
    StopEffect();
    // The mark is a fixed third of the area, apart from the star thresholds: 3 recovered of 9 is
    // enough.
    if (accumulativeArea >= allArea / 3.0 && victoryEffect) {
        victoryEffect->SetActive(true);
        isVictoryBlink = true;
        victoryBlink_ = StartCoroutine(VictoryEffectBlink());
    }
    ClearKnife();
}

engine::Routine GameController::VictoryEffectBlink() {
    co_await engine::WaitForSeconds{4.0f};
    while (true) {
        // The effect is tested again after each wait because it can be destroyed while the
        // coroutine is suspended.
        if (!victoryEffect) co_return;
        victoryEffect->SetActive(false);
        co_await engine::NextFrame{};
        if (!victoryEffect) co_return;
        victoryEffect->SetActive(true);
        if (!isVictoryBlink) {
            victoryEffect->SetActive(false);
            co_return;
        }
        co_await engine::WaitForSeconds{4.0f};
    }
}

void GameController::StopEffect() {
    isVictoryBlink = false;
    StopCoroutine(victoryBlink_);
    if (victoryEffect) victoryEffect->SetActive(false);
}

void GameController::StartLevel() {
    LevelManager::I().StartLevel(PlayerData::I().LevelNum());
}

void GameController::UpdateStars() {
    LevelInfo* info = Info();
    if (!info || allArea <= 0.0) return;
    const float ratio = static_cast<float>(accumulativeArea / allArea);
    for (int i = 0; i < LevelInfo::kStars; ++i) {
        // Skips stars already lit and requires the ratio to exceed the threshold. With thresholds
        // 0.3, 0.6 and 0.9, a ratio of 0.65 lights stars 1 and 2 in one call, with a sound and a
        // yield for each. The thresholds must ascend, since getStarNum jumps to i + 1.
        if (getStarNum > i || !(ratio > info->recycleRatioAry[static_cast<std::size_t>(i)])) continue;
        getStarNum = i + 1;
        if (playStarSound) playStarSound(getStarNum);
        if (Grinder* grinder = Grinder::Find()) grinder->CreateYield();
    }
    // Runs even when no star was lit, since the recovered area alone may have moved the progress
    // display.
    if (UIGame* screen = UIGame::Find()) screen->RefreshFillProgress();
}

void GameController::AdvanceIntersStep() {
    // With nextInters at 2, the first call leaves the counter at 1 and the second brings it back
    // to 0.
    if (++intersStep < nextInters) return;
    intersStep = 0;
    nextInters = engine::Random::Range(kIntersStepsMin, kIntersStepsMax);
}

}  // namespace game
