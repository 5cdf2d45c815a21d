#pragma once
// The grinder's ground: small pieces landing on it are marked for grinding.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Grinder;

class GrinderGround : public engine::Component {
    ENGINE_COMPONENT(GrinderGround)
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    engine::Handle<Grinder> grinder;
};

}  // namespace game
