#pragma once
// A box of `size` centred on `center`.

#include "engine/physics3d/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    void Fields(FieldVisitor& v) override;
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& s);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    Vector3 size_{1.0f};
};

}  // namespace engine
