#pragma once
// A piece riding the track toward its end, where it leaves the scene.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

class TrashItem : public engine::Component {
    ENGINE_COMPONENT(TrashItem)
public:
    static constexpr float kArriveDistance = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

    engine::Handle<engine::Transform> endPoint;
    float speed = 10.0f;
};

}  // namespace game
