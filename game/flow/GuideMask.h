#pragma once
// Darkens the screen except for a circular hole that shrinks onto one
// target element, and lets pointer events through to that target only.
// Drives the GuideMaskImage on its own object; its first child is the
// pointer decoration, moved onto the target.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"

namespace game {

class GuideMaskImage;

class GuideMask : public engine::Component {
    ENGINE_COMPONENT(GuideMask)
public:
    // The object whose canvas the hole is measured in.
    static constexpr const char* kRootCanvasName = "Canvas";
    static constexpr float kSmoothTime = 0.3f;

    engine::Handle<engine::Image> target;  // the element the hole frames
    float targetRadius = 0.0f;             // the radius the hole shrinks to
    float current = 0.0f;                  // the hole's radius now
    std::array<engine::Vector3, 4> corners{};
    float radiusVelocity = 0.0f;  // state of the smoothing

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

    // Measures `target` and shrinks the hole onto it again, starting at
    // least as large as the canvas. Logged, and nothing changes, without a
    // target, a mask image or the root canvas.
    void Restart();

    GuideMaskImage* maskImage() const;

private:
    bool framing_ = false;  // a target was framed since the last Restart
};

}  // namespace game
