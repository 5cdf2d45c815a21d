#pragma once
// A capsule fitted into the rectangle `size` at `offset`, its round ends on
// the long axis given by `direction`.

#include "engine/physics2d/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CapsuleCollider2D)
public:
    void Fields(FieldVisitor& v) override;
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& s);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D d);

protected:
    void BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& out) const override;

private:
    Vector2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
    int directionField_ = 0;  // clones read fields by address after Fields returns
};

}  // namespace engine
