#pragma once
// The point slice: a click of pointer 0 cuts every object along one straight
// line through the clicked point, in a set or a random direction.

#include <cstdint>
#include <string>

#include "slicing/gestures/ControllerObject.h"

namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

namespace slicing {

class Dezera2RPointControllerObject : public ControllerObject {
public:
    enum class SliceRotation : std::int32_t { Random = 0, Vertical = 1, Horizontal = 2 };

    SliceRotation sliceRotation = SliceRotation::Random;

    // The settings under `prefix` (the owning controller's field name).
    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Step(const geometry::Vector2D& position);
    void Draw(const engine::Transform& transform);
    // The angle of the cut line in radians; a new one at each call for Random.
    float GetRotation() const;

private:
    void PointSlice(const geometry::Vector2D& position);
};

}  // namespace slicing
