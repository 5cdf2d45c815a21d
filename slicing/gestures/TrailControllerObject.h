#pragma once
// The trail gestures: trail renderer k follows pointer k, and the newest
// point of its trail feeds slicing trail k of type `Trail`. `Self` names the
// gesture: its `missingTrailRendererWarning` text and its `Force` (a result,
// an amount) that pushes the pieces of each cut.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "slicing/gestures/ControllerObject.h"

namespace engine {
class FieldVisitor;
class Transform;
class TrailRenderer;
}  // namespace engine

namespace slicing {

template <class Self, class Trail>
class TrailControllerObject : public ControllerObject {
public:
    static constexpr int maxTrailPositions = 500;

    std::array<std::shared_ptr<Trail>, Dezera2RInputController::pointerCount> trails{};
    std::array<std::vector<engine::Vector3>, Dezera2RInputController::pointerCount> trailPositions{};
    std::array<engine::Handle<engine::TrailRenderer>, Dezera2RInputController::pointerCount> trailRenderers{};
    bool addForce = true;
    float addForceAmount = 5.0f;

    // The settings under `prefix` (the owning controller's field name).
    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Initialize();
    void Step();
    void Draw(const engine::Transform& transform);
    // Moves the renderer to the pointer's x and y; its z stays.
    void SetTrailPosition(engine::TrailRenderer& trailRenderer, int id);
};

}  // namespace slicing
