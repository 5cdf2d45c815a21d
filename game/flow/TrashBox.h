#pragma once
// A trash box of the level: travels its waypoints (the first two legs at
// downSpeed, the rest at speed), reports its arrival, and opens on the
// player's tap once arrived: the burst shows, the animator plays its open
// state and the opening sound plays.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class TrashBox : public engine::Component {
    ENGINE_COMPONENT(TrashBox)
public:
    // A waypoint closer than this is passed.
    static constexpr float kReachDistance = 1.0f;
    // Legs before this waypoint index run at downSpeed.
    static constexpr int kDownLegs = 2;
    // The animator state and the sound of the opening.
    static constexpr const char* kOpenState = "open";
    static constexpr const char* kOpenSound = "sounds/trash";

    void Fields(engine::FieldVisitor& v) override;
    // Takes the animator from the box or its children when none is set.
    void Awake() override;
    void FixedUpdate() override;
    // Opens an arrived box; false when it has not arrived (or is open).
    bool PlayParticle();

    std::vector<engine::Handle<engine::Transform>> posList;
    int index = 0;
    float speed = 10.0f;
    float downSpeed = 20.0f;
    bool isMoving = true;
    bool isArrived = false;
    bool isPlayParticle = false;
    engine::Handle<engine::GameObject> boomParticle;
    engine::Handle<engine::Animator> trashBoxAnim;
    engine::Handle<engine::Transform> handPos;
};

}  // namespace game
