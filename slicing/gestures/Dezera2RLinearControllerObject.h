#pragma once
// The straight gesture: each of the ten pointers drags a segment from its
// press point and cuts along it on release (or while holding).

#include <array>
#include <string>

#include "geometry/shapes/Pair2D.h"
#include "slicing/gestures/ControllerObject.h"

namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

namespace slicing {

class Dezera2RLinearControllerObject : public ControllerObject {
public:
    std::array<geometry::Pair2D, Dezera2RInputController::pointerCount> pairs{};
    // Start-from-outside mode: the pointer's start stopped following it
    // because it entered a sliceable object.
    std::array<bool, Dezera2RInputController::pointerCount> startLocked{};
    bool sliceWhileHolding = false;
    bool startFromOutside = false;
    bool drawAsPoints = false;
    float minVertexDistance = 1.0f;
    bool drawCollisions = false;
    bool sliceJoints = false;
    bool addForce = true;
    float addForceAmount = 5.0f;
    bool extendEnds = false;        // slice with the end-extended segment
    bool drawExtendedEnds = false;  // draw the end-extended segment
    float extendDistance = 1.0f;    // search distance of the end extension

    static constexpr int maxLinearVertices = 151;

    // The settings under `prefix` (the owning controller's field name).
    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Initialize();
    void Step();
    void Draw(const engine::Transform& transform);
    // The pointer's segment, end-extended when `extendEnds` is on (empty
    // for an id out of 0..9).
    geometry::Pair2D GetPair(int id) const;
    // The pointer's stored segment.
    geometry::Pair2D StoredPair(int id) const;
    // Points every `minVertexDistance` from A towards B (at most 151), then B.
    static geometry::PointList GetLinearVertices(const geometry::Pair2D& pair, float minVertexDistance);

private:
    bool LinearSlice(const geometry::Pair2D& pair);
};

}  // namespace slicing
