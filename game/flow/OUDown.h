#pragma once
// A shape that drops in late: hidden and held still from creation until
// displayTime seconds of real time have passed, then shown, set free and,
// one frame later, pushed down by downForce; the component then removes
// itself. Key A gives the push at any time (a development aid).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class OUDown : public engine::Component {
    ENGINE_COMPONENT(OUDown)
public:
    float displayTime = 0.0f;
    float downForce = -20.0f;
    engine::Handle<engine::SpriteRenderer> sr;  // own when unset
    engine::Handle<engine::Rigidbody2D> c2d;    // own when unset

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

private:
    void Push();
    void SetOutline(bool on);

    float createdAt_ = 0.0f;
    bool shown_ = false;
};

}  // namespace game
