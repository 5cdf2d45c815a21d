#pragma once
// The clicked free-hand gesture: each click of pointer 0 adds a point to a
// path, which cuts once it holds `pointsLimit` points (or at every click).

#include <cstdint>
#include <string>

#include "geometry/shapes/Vector2D.h"
#include "geometry/slice/SliceType.h"
#include "slicing/gestures/ControllerObject.h"

namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

namespace slicing {

class Dezera2RComplexClickControllerObject : public ControllerObject {
public:
    geometry::PointList pointsList;
    // Set as the engine's free-hand slice type before each slice.
    geometry::SliceType complexSliceType = geometry::SliceType::CutInside;
    std::int32_t pointsLimit = 3;
    bool sliceJoints = false;
    // Slice at every click; the points stay until a slice cuts something.
    bool sliceOnEachClick = false;
    bool addForce = true;
    float addForceAmount = 5.0f;

    // The settings under `prefix` (the owning controller's field name).
    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Step(const geometry::Vector2D& position);
    void Draw(const engine::Transform& transform);

private:
    bool ComplexSlice(const geometry::PointList& path);
};

}  // namespace slicing
