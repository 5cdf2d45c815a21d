#pragma once
// A circle of `radius` centred on `offset`; the radius follows the larger
// scale axis.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)
public:
    void Fields(FieldVisitor& v) override;
    float radius() const { return radius_; }
    void SetRadius(float r);

protected:
    void BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
