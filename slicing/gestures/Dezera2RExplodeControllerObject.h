#pragma once
// The explosion: a click of pointer 0 bursts the objects under it into
// pieces, split through the click or around it.

#include <string>

#include "slicing/gestures/ControllerObject.h"

namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

namespace slicing {

class Dezera2RExplodeControllerObject : public ControllerObject {
public:
    bool addForce = true;
    float addForceAmount = 5.0f;
    bool explodeByPoint = false;  // split through the click, else around it

    // The settings under `prefix` (the owning controller's field name).
    void Fields(engine::FieldVisitor& v, const std::string& prefix);
    void Step(const geometry::Vector2D& position);
    void Draw(const engine::Transform& transform);

private:
    void ExplodeByPoint(const geometry::Vector2D& position);
    void ExplodeInPoint(const geometry::Vector2D& position);
};

}  // namespace slicing
