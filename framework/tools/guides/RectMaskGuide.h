#pragma once
// A rectangular hole in the guide's darkening image: each SetTarget frames
// an image (its half width and half height), lets presses over it through
// the UIPenetrate of the same object, and widens the hole towards the
// canvas's corners, from where it shrinks each frame onto the target with
// a critically damped spring per axis. Drives the material of the
// HoleMaskImage on its object.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Corvane {

class UIPenetrate;

class RectMaskGuide : public engine::Component {
    ENGINE_COMPONENT(RectMaskGuide)
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // None shuts the hole and lets no press through. Works before the
    // object wakes too.
    void SetTarget(engine::Image* target);

    engine::Handle<engine::Image> Target;
    std::array<engine::Vector3, 4> _corners{};
    engine::Vector4 _center{0.0f};
    float _targetOffsetX = 0.0f;  // the hole's final half width
    float _targetOffsetY = 0.0f;  // and half height
    std::shared_ptr<engine::Material> _material;
    float _currentOffsetX = 0.0f;  // half sizes drawn now
    float _currentOffsetY = 0.0f;
    float _shrinkTime = 0.5f;
    engine::Handle<UIPenetrate> _eventPenetrate;
    float _shrinkVelocityX = 0.0f;
    float _shrinkVelocityY = 0.0f;
    bool _isUpdate = false;  // the animation runs

private:
    // Takes the material and the penetrate of the object, once.
    void Bind();
    void SetSliders();

    bool bound_ = false;
};

}  // namespace Corvane
