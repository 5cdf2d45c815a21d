#pragma once
// The thick straight cut: pointer 0 drags a segment and, on release, a band
// of `cutSize` around it is cut out of every object it crosses.

#include <string>

#include "geometry/shapes/Pair2D.h"
#include "slicing/gestures/ControllerObject.h"

namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

namespace slicing {

class Dezera2RLinearCutControllerObject : public ControllerObject {
public:
    geometry::Pair2D linearPair = geometry::Pair2D::Zero();
    float cutSize = 0.5f;

    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Step(const geometry::Vector2D& position);
    void Draw(const engine::Transform& transform);
};

}  // namespace slicing
