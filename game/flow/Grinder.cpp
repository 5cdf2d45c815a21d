/*
 * Cuts along the grinder's lines at a fixed interval and turns the small results into progress.
 * Update picks the lines, and SliceItem cuts along them and sorts the pieces by area; a piece is
 * also recovered when it enters the trigger. The recovery methods end in Recovered, which
 * refreshes the stars and restarts a delayed result check, so a burst of pieces leads to one check
 * after the last. The score lives in GameController, while each piece's state is in its layer and
 * its isDead flag. Separately, box arrivals are counted to open the box state and raise the guide
 * events.
 */
#include "game/flow/Grinder.h"

#include <algorithm>
#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/resources/AudioMa.h"
#include "game/flow/GameController.h"
#include "game/flow/GameEvents.h"
#include "game/flow/GameLayers.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/OUSelfDestroy.h"
#include "game/flow/SliceItem.h"
#include "game/flow/TrashBox.h"
#include "game/screens/UIGame.h"
#include "geometry/shapes/Pair2D.h"
#include "slicing/object/Dezera2R.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Grinder);

namespace {

// Boxes a level must have for their arrival alone to end it.
constexpr int kFullBoxCount = 3;
constexpr int kSmogChance = 4;
constexpr int kStarChance = 3;

}  // namespace

void Grinder::Fields(engine::FieldVisitor& v) {
    v.Field("sliceConfig", sliceConfig);
    v.Field("cuttingTime", cuttingTime);
    v.Field("recoveryArea", recoveryArea);
    v.Field("grindArea", grindArea);
    v.Field("recoveryDelay", recoveryDelay);
    v.Field("effectPos", effectPos);
    v.Field("trackPos", trackPos);
    v.Field("generateBoxCount", generateBoxCount);
    v.Field("boxList", boxList);
}

void Grinder::Awake() {
    instance_ = engine::Handle<Grinder>(this);
}

void Grinder::Start() {
    deadLayer = GameLayers::Get(GameLayers::kDead);
    trackLayer = GameLayers::Get(GameLayers::kTrack);
    Corvane::EventMa::Register(TrashBoxArrivedEvent::EventId, this, &Grinder::OnBoxArrived);
}

void Grinder::OnDestroy() {
    // Must name the same object and method as the registration in Start; the bus was given a
    // pointer to this object.
    Corvane::EventMa::Unregister(TrashBoxArrivedEvent::EventId, this, &Grinder::OnBoxArrived);
    if (instance_.get() == this) instance_.reset();
}

// The interval is measured in real time, so a changed time scale does not stretch it. With
// cuttingTime at 0.5, a round at 10.0 blocks the next until 10.5. While the controller or its
// layer source is missing, lastCutTime stays as it is, so cutting starts as soon as both are
// there.
void Grinder::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    GameController* controller = GameController::I();
    if (now - lastCutTime < cuttingTime || !controller || !controller->knifeSlicerLayer) return;
    const int lines = static_cast<int>(sliceConfig.size());
    // A round runs from a random line to the end of the list, so a later line is tried at least as
    // often as an earlier one, and the last in each round. Fewer than two lines need no draw.
    const int first = lines < 2 ? 0 : engine::Random::Range(0, lines - 1);
    for (int i = first; i < lines; ++i) {
        SliceConfig* line = sliceConfig[static_cast<std::size_t>(i)].get();
        if (!line || !line->from || !line->to) continue;
        const engine::Vector3 a = line->from->position();
        const engine::Vector3 b = line->to->position();
        SliceItem(engine::Vector2(a.x, a.y), engine::Vector2(b.x, b.y));
    }
    lastCutTime = now;
}

void Grinder::SliceItem(const engine::Vector2& a, const engine::Vector2& b) {
    GameController* controller = GameController::I();
    const slicing::Slice2DLayer* layer =
        controller && controller->knifeSlicerLayer ? controller->knifeSlicerLayer() : nullptr;
    const std::vector<geometry::Slice2DPtr> results =
        slicing::Dezera2R::LinearSliceAll(geometry::Pair2D(a, b), layer, true);
    const int smallLayer = GameLayers::Get(GameLayers::kSmallPiece);
    for (const geometry::Slice2DPtr& slice : results) {
        if (!slice) continue;
        if (engine::GameObject* origin = slice->originObject.get()) {
            const engine::Vector3 at = origin->transform()->position();
            // The effect appears at the cut object's x, but at the height of effectPos when that
            // is set.
            CreateSmog(engine::Vector3(at.x, effectPos ? effectPos->position().y : at.y, at.z));
        }
        // Copied: a recovery may run code that cuts again.
        const geometry::GameObjectList pieces = slice->GetPieceObjects();
        for (const geometry::GameObjectHandle& handle : pieces) {
            engine::GameObject* piece = handle.get();
            // An earlier recovery in this loop can run event handlers, so a handle may have become
            // null by now.
            if (!piece) continue;
            const double area = GameController::AreaOf(*piece);
            // Both limits are inclusive. With grindArea 1 and recoveryArea 3, a piece of 0.8 is
            // recovered at once, one of 2 only moves to the small-piece layer, and one of 5 is
            // left alone. Without a free layer (-1) the marking is skipped.
            if (area <= grindArea)
                JiaRecoveryGO(*piece, area);
            else if (area <= recoveryArea && piece->layer() != smallLayer && smallLayer >= 0)
                piece->SetLayer(smallLayer);
        }
    }
}

// The two draws are independent, so one cut may show both effects, one or neither. A larger chance
// constant makes its effect rarer.
void Grinder::CreateSmog(const engine::Vector3& position) {
    GameController* controller = GameController::I();
    if (!controller) return;
    if (engine::Random::Range(0, kSmogChance) == 0 && controller->smogEffect)
        OUSelfDestroy::Spawn(*controller->smogEffect, position, kEffectTime);
    if (engine::Random::Range(0, kStarChance) == 0 && controller->particleStar)
        OUSelfDestroy::Spawn(*controller->particleStar, position, kEffectTime);
}

// Scores a piece whose area the caller has already measured. The piece is marked dead, moved to
// the dead layer and hidden before Recovered raises the event, so listeners meet it in its final
// state.
void Grinder::JiaRecoveryGO(engine::GameObject& piece, double area) {
    if (GameController* controller = GameController::I()) {
        controller->accumulativeArea += area;
        controller->lastRecoveryTime = engine::Time::realtimeSinceStartup();
    }
    // The class needs its namespace here because the member function SliceItem hides the plain
    // name.
    if (game::SliceItem* item = piece.GetComponent<game::SliceItem>()) {
        item->StartCD();
        item->isDead = true;
    }
    piece.SetLayer(deadLayer);
    piece.SetActive(false);
    engine::Log::Infof("Grinder: \"{}\" ground, area {:.3f}", piece.name(), area);
    Recovered(piece);
}

// Takes a piece out of play without hiding or scoring it: it stays as active as it was, on the
// track layer. Its isDead flag makes RecoveryGO ignore it if it touches the trigger later.
// Recovered still runs, so the sound, the result check and the event happen here too.
void Grinder::JiaRecoveryGO(engine::GameObject& piece) {
    if (game::SliceItem* item = piece.GetComponent<game::SliceItem>()) {
        item->StartCD();
        item->isDead = true;
    }
    if (auto* sliceable = piece.GetComponent<slicing::Dezera2R>())
        sliceable->slicingLayer = slicing::Slicing2DLayer::Layer2;
    piece.SetLayer(trackLayer);
    engine::Log::Infof("Grinder: \"{}\" out of play, area {:.3f} not scored", piece.name(),
                       GameController::AreaOf(piece));
    Recovered(piece);
}

void Grinder::RecoveryGO(engine::GameObject& piece) {
    if (piece.layer() == deadLayer) {
        engine::Log::Infof("Grinder: \"{}\" is already recovered", piece.name());
        return;
    }
    game::SliceItem* item = piece.GetComponent<game::SliceItem>();
    // Objects without a SliceItem pass through the trigger untouched. The isDead test catches
    // pieces the layer test misses, such as those on the track and those that fell in, whose layer
    // is not changed here.
    if (!item || item->isDead) return;
    piece.SetActive(false);
    const double area = GameController::AreaOf(piece);
    if (GameController* controller = GameController::I()) {
        controller->accumulativeArea += area;
        controller->lastRecoveryTime = engine::Time::realtimeSinceStartup();
    }
    engine::Log::Infof("Grinder: \"{}\" fell in, area {:.3f}", piece.name(), area);
    item->StartCD();
    item->isDead = true;
    Recovered(piece);
}

// The steps every recovery shares: progress, sound, the result check after
// the burst, the event.
void Grinder::Recovered(engine::GameObject& /*piece*/) {
    if (GameController* controller = GameController::I()) controller->UpdateStars();
    Corvane::AudioMa::PlayAudio(kGrindSoundNames[engine::Random::Range(0, kGrindSounds)]);
    // Each recovery starts the wait afresh. With recoveryDelay at 1, pieces recovered at 0, 0.4
    // and 0.8 s give a single check at about 1.8 s.
    StopCoroutine(slicing_);
    slicing_ = StartCoroutine(DelayedSlicing());
    // Raised last, so listeners see the updated stars and a check that is already pending.
    Corvane::EventMa::Notify(PieceRecoveredEvent::EventId, std::make_shared<PieceRecoveredEvent>());
}

void Grinder::OnTriggerEnter2D(engine::Collider2D* other) {
    if (engine::GameObject* object = other ? other->gameObject() : nullptr) RecoveryGO(*object);
}

engine::Routine Grinder::DelayedSlicing() {
    co_await engine::WaitForSeconds{recoveryDelay};
    Slicing();
}

void Grinder::Slicing() {
    if (GameController* controller = GameController::I()) controller->CheckResult();
}

// The list's length serves as the coin's number: the first call passes 1, the second 2. The entry
// is added even without a screen, so the numbering goes on.
void Grinder::CreateYield() {
    numList.push_back(0);
    if (UIGame* screen = UIGame::Find()) screen->PlaceYieldCoin(static_cast<int>(numList.size()));
}

// Arrivals alone are enough only when exactly three boxes were generated and all have come. With
// two boxes, an arrival counts only once the level's cuts are used up (cutNum at or below 0).
void Grinder::OnBoxArrived() {
    ++arriveBoxCount;
    const LevelInfo* info = LevelManager::I().levelInfo.get();
    const bool allArrived = arriveBoxCount >= generateBoxCount && generateBoxCount == kFullBoxCount;
    if (!allArrived && !(info && info->cutNum <= 0)) return;
    if (GameController* controller = GameController::I()) controller->isOpenBoxState = true;
    Corvane::EventMa::Notify(GuideEvent::EventId, std::shared_ptr<GuideEvent>());
    if (LevelManager::I().currentLevel > 1 && generateBoxCount > 2) {
        // Further arrivals can get here again, so the pending guide is dropped first and at most
        // one is left waiting.
        CancelGuide();
        guide_ = StartCoroutine(DelayedGuide());
    }
}

engine::Routine Grinder::DelayedGuide() {
    co_await engine::WaitForSeconds{kGuideDelay};
    InvokeDelayGuide();
}

void Grinder::CancelGuide() {
    StopCoroutine(guide_);
}

void Grinder::InvokeDelayGuide() {
    Corvane::EventMa::Notify(DelayGuideEvent::EventId);
}

}  // namespace game
