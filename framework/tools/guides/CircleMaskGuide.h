#pragma once
// A circular hole in the guide's darkening image: when its object wakes it
// frames `Target` (half the diagonal) and starts as large as the canvas,
// then shrinks each frame towards the target with a critically damped
// spring. Drives the material of the HoleMaskImage on its object.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Corvane {

class CircleMaskGuide : public engine::Component {
    ENGINE_COMPONENT(CircleMaskGuide)
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    engine::Handle<engine::Image> Target;
    std::array<engine::Vector3, 4> _corners{};
    engine::Vector4 _center{0.0f};
    float _radius = 0.0f;  // the hole's final radius
    std::shared_ptr<engine::Material> _material;
    float _currentRadius = 0.0f;  // the radius drawn now
    float _shrinkTime = 0.5f;
    float _shrinkVelocity = 0.0f;
};

}  // namespace Corvane
