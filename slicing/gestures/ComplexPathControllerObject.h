#pragma once
// The common part of the free-hand drag gestures (slice and merge): each of
// the ten pointers draws a path from its press point, stepped towards the
// pointer, and the path is handed on at release (or while holding).

#include <array>
#include <functional>
#include <string>

#include "geometry/shapes/Vector2D.h"
#include "geometry/slice/SliceType.h"
#include "slicing/gestures/ControllerObject.h"

namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

namespace slicing {

class ComplexPathControllerObject : public ControllerObject {
public:
    std::array<geometry::PointList, Dezera2RInputController::pointerCount> pointsLists{};
    // Start-from-outside mode: the path has entered a sliceable object. One
    // flag for all pointers.
    bool startLocked = false;
    // Set as the engine's free-hand slice type before the action at release.
    geometry::SliceType complexSliceType = geometry::SliceType::CutInside;
    bool extendEnds = false;         // act on the end-extended path
    bool drawExtendedEnds = false;   // draw the end-extended path
    float extendDistance = 1.0f;     // search distance of the end extension
    float minVertexDistance = 1.0f;  // spacing of path points, times the visual scale
    // When the path enters a sliceable object, all but its last two points go.
    bool startFromOutside = false;

    void Initialize();
    void Draw(const engine::Transform& transform);
    // The pointer's path plus its current position when that is more than
    // 0.01 from the last point (empty for an id out of 0..9).
    geometry::PointList GetList(int id) const;
    // GetList, end-extended when `extendEnds` is on.
    geometry::PointList GetPoints(int id) const;

protected:
    // Answers whether acting on the path changed anything.
    using PathAction = std::function<bool(const geometry::PointList&)>;

    void PathFields(engine::FieldVisitor& v, const std::string& prefix);
    // One frame of every pointer's path: `act` runs at release, and while
    // holding when `actWhileHolding` is on (a success restarts the path).
    // `owner` names the gesture in error lines.
    void StepPaths(const char* owner, bool actWhileHolding, const PathAction& act);
};

}  // namespace slicing
