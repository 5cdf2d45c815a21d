#pragma once
// The straight trail gesture: trail renderer k follows pointer k, and the
// newest point of its trail feeds slicing trail k.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "slicing/ControllerObject.h"
#include "slicing/LinearTrail.h"

namespace engine {
class Transform;
class TrailRenderer;
}  // namespace engine

namespace slicing {

class Dezera2RLinearTrailControllerObject : public ControllerObject {
public:
    static constexpr int maxTrailPositions = 500;
    static inline std::string missingTrailRendererWarning =
        "Dezera2RLinearTrailControllerObject: no trail renderer in slot 0";

    std::array<std::shared_ptr<LinearTrail>, Dezera2RInputController::pointerCount> trails{};
    std::array<std::vector<engine::Vector3>, Dezera2RInputController::pointerCount> trailPositions{};
    std::array<engine::Handle<engine::TrailRenderer>, Dezera2RInputController::pointerCount> trailRenderers{};
    bool addForce = true;
    float addForceAmount = 5.0f;

    void Initialize();
    void Step();
    void Draw(const engine::Transform& transform);
    // Moves the renderer to the pointer's x and y; its z stays.
    void SetTrailPosition(engine::TrailRenderer& trailRenderer, int id);
};

}  // namespace slicing
