#pragma once
// The level's grinder: once a second of real time its blade lines cut what
// lies across them; pieces of area at most grindArea are recovered (their
// area is scored), pieces up to recoveryArea are marked for grinding.
// Pieces falling into its trigger are recovered too; the track and the
// floor take pieces out of play without scoring them.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/flow/SliceConfig.h"

namespace game {

class TrashBox;

class Grinder : public engine::Component {
    ENGINE_COMPONENT(Grinder)
public:
    static constexpr float kEffectTime = 1.0f;
    static constexpr float kGuideDelay = 5.0f;
    static constexpr int kGrindSounds = 3;

    // The grinder of the level, or null.
    static Grinder* Find() { return instance_.get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // Runs the blades along one line.
    void SliceItem(const engine::Vector2& a, const engine::Vector2& b);
    // Recovery by the blades: scores `area`.
    void JiaRecoveryGO(engine::GameObject& piece, double area);
    // Recovery to the track: out of play, not scored.
    void JiaRecoveryGO(engine::GameObject& piece);
    void RecoveryGO(engine::GameObject& piece);
    void CreateYield();
    void CancelGuide();
    void Slicing();
    void InvokeDelayGuide();
    void OnBoxArrived();

    std::vector<engine::Handle<SliceConfig>> sliceConfig;
    float cuttingTime = 1.0f;
    float lastCutTime = 0.0f;
    double recoveryArea = static_cast<double>(0.2f);
    double grindArea = static_cast<double>(0.1f);
    float recoveryDelay = 1.0f;
    engine::Handle<engine::Transform> effectPos;
    std::vector<engine::Handle<engine::Transform>> trackPos;
    int deadLayer = 0;
    int trackLayer = 0;
    std::vector<int> numList;
    int generateBoxCount = 0;
    int arriveBoxCount = 0;
    // The level's trash boxes, in the order the guide hand visits them.
    std::vector<engine::Handle<TrashBox>> boxList;

    // The grinding sounds, one played at each recovery.
    static constexpr const char* kGrindSoundNames[kGrindSounds] = {"sounds/grind", "sounds/grind2",
                                                                   "sounds/grind3"};

private:
    void Recovered(engine::GameObject& piece);
    void CreateSmog(const engine::Vector3& position);
    engine::Routine DelayedSlicing();
    engine::Routine DelayedGuide();

    int boxListener_ = -1;
    engine::Coroutine slicing_;
    engine::Coroutine guide_;
    static inline engine::Handle<Grinder> instance_;
};

}  // namespace game
