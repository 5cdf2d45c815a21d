#pragma once
// A rectangle of `size` centred on `offset`.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)
public:
    void Fields(FieldVisitor& v) override;
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& s);

protected:
    void BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& out) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
