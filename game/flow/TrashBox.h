#pragma once
// A trash box of the level: travels its waypoints (the first two legs at
// downSpeed, the rest at speed), reports its arrival, and opens on the
// player's tap once arrived.

#include <vector>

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

    void Fields(engine::FieldVisitor& v) override;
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
    engine::Handle<engine::Transform> handPos;
};

}  // namespace game
