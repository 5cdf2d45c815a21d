#pragma once
// The level controller of the game scene: measures a level's area at
// set-up, counts one cut per gesture that cut something, follows the area
// the grinder recovers, lights stars at strict thresholds and decides the
// end of an attempt: the single revive offer when the cuts run out below
// the pass mark, otherwise the result (which pays), once per attempt.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/flow/KnifeAction.h"

namespace slicing {
class Slice2DLayer;
}

namespace game {

class GameInit;
class LevelInfo;
class SliceItem;

class GameController : public engine::Component {
    ENGINE_COMPONENT(GameController)
public:
    // Checks this close to the last recovery or cut are run again later.
    static constexpr float kQuietTime = 3.0f;
    static constexpr float kRecheckDelay = 2.0f;
    static constexpr float kResultDelay = 0.8f;
    static constexpr float kEnableKnifeDelay = 1.0f;
    // A remaining shape this large keeps the level going...
    static constexpr double kRemainingShapeArea = 0.1;
    // ...unless this much of the area is already recovered.
    static constexpr double kNearlyAllRecovered = 0.97;
    static constexpr int kRedCutCount = 6;
    static constexpr int kCutSounds = 3;
    // The cut sounds are this prefix followed by 1, 2 or 3.
    static constexpr const char* kCutSoundPrefix = "sounds/cut";

    // The controller of the scene, or null.
    static GameController* I() { return instance_.get(); }
    // Area of the first polygon of the object's collider, unscaled; 0 for
    // an object without a supported collider.
    static double AreaOf(const engine::GameObject& object);

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void InitLevel(engine::GameObject& levelObject);
    // The knife's listener.
    void OnCut(const SliceResults& results);
    void CheckResurgence();
    void CheckResult();
    void CheckStarResult();
    void ShowResult();
    void StopEffect();
    void StartLevel();
    // Drops, from the end backwards, every sliceItem entry whose object is
    // inactive or gone.
    void UpdateSliceItem();
    // Lights every star whose threshold the recovered ratio exceeds, each
    // adding one yield to the grinder, then has the in-game screen draw it.
    void UpdateStars();
    // The restart and replay buttons' pacing counter: one step more, and
    // back to 0 with a new length once it reaches nextInters.
    void AdvanceIntersStep();

    double allArea = 0.0;
    double accumulativeArea = 0.0;
    int getStarNum = 0;
    float lastRecoveryTime = 0.0f;
    bool isJudgeCheck = false;
    bool isResurgence = false;
    bool isResurgenceOne = false;
    bool isOpenBoxState = false;
    bool isVictoryBlink = false;
    engine::Handle<engine::GameObject> particleStar;
    engine::Handle<engine::GameObject> particleCut;
    engine::Handle<engine::GameObject> smogEffect;
    engine::Handle<engine::GameObject> victoryEffect;
    static constexpr int kIntersStepsMin = 2;
    static constexpr int kIntersStepsMax = 3;  // exclusive
    int nextInters = kIntersStepsMin;
    int intersStep = 0;
    // Emptied at set-up and at the end of a level; nothing fills it in the game.
    std::vector<engine::Handle<SliceItem>> sliceItem;
    // The scene's start-up, found when the controller is created.
    engine::Handle<GameInit> gameInit;

    // Seams to the knife, the screens and the SDK manager; each is skipped
    // while unset.
    std::function<void(bool)> setKnifeOperation;  // MouseSlice.isOperation =
    std::function<void()> showUIGame;             // open the in-game screen and Refresh it
    std::function<const slicing::Slice2DLayer*()>
        knifeSlicerLayer;                                     // MouseSlice.slicerLayer; unset: no knife
    std::function<void(int cutNum, bool red)> setCutNumText;  // UIGame's CutNum
    std::function<void(int star)> playStarSound;              // a star is lit
    std::function<void()> showResurgence;                     // open the revive screen
    std::function<bool()> isResurgenceOpen;                   // the revive screen is open and active
    std::function<void()> showResult;                         // open the result screen
    std::function<void()> showADPanel;                        // open the promotion panel
    std::function<bool()> auditMode;                          // GameSdkFacade.AuditMode

private:
    engine::Transform* Shapes() const;
    void SetKnife(bool on);
    void ClearKnife();
    // Clears and hides the knife's trail.
    static void ClearTrail();
    static bool IsScissorActive();
    // Empties sliceItem and the knife's infoList.
    void EmptySliceLists();
    // A shape without a collider gets a polygon collider over its sprite.
    static void EnsurePolygonCollider(engine::GameObject& shape);
    void ScheduleResurgence();
    void ScheduleResult();
    bool QuietFor(float seconds) const;
    engine::Routine EnableSlicingDelay();
    engine::Routine Delayed(float seconds, void (GameController::*step)());
    engine::Routine ShowResultDelay();
    engine::Routine VictoryEffectBlink();

    engine::Handle<engine::GameObject> level_;
    engine::Coroutine enableSlicing_;
    engine::Coroutine resurgenceCheck_;
    engine::Coroutine resultCheck_;
    engine::Coroutine resultDelay_;
    engine::Coroutine victoryBlink_;
    // The result of this attempt has been shown.
    bool resultShown_ = false;
    static inline engine::Handle<GameController> instance_;
};

}  // namespace game
