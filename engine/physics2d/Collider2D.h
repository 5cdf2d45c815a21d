#pragma once
// Base of the 2D colliders. A collider joins the body of the nearest
// Rigidbody2D on its object or a parent; without one it is static. Its
// shapes follow the transform's scale and the collider's offset.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics2d/Physics2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
class PhysicsMaterial2D;

// One shape in the body's frame, as a collider kind produces it.
struct Shape2D {
    enum class Kind { Polygon, Circle, Edge };
    Kind kind = Kind::Polygon;
    std::vector<Vector2> points;  // polygon corners (convex, counter-clockwise) or edge ends
    Vector2 center{0.0f};         // circle
    float radius = 0.0f;
};

// Collider-local to body frame: p' = linear * p + translation.
struct Affine2D {
    glm::dmat2 linear{1.0};
    glm::dvec2 translation{0.0};
    glm::dvec2 Apply(const glm::dvec2& p) const { return linear * p + translation; }
    glm::dvec2 Apply(const Vector2& p) const { return Apply(glm::dvec2(p)); }
    // Largest stretch of a unit length (radius scaling).
    double MaxScale() const;
    bool NearlyEquals(const Affine2D& o) const;
};

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m);
    const Vector2& offset() const { return offset_; }
    void SetOffset(const Vector2& o);
    // Density used by bodies with automatic mass.
    float density() const { return density_; }
    void SetDensity(float d);

    // The body this collider moves with (none when static).
    Rigidbody2D* attachedRigidbody() const;
    // Number of Box2D shapes the collider is made of now.
    int shapeCount() const;
    bool OverlapPoint(const Vector2& worldPoint) const;
    bool IsTouching(const Collider2D* other) const;
    // World bounds of the shapes (empty when it has none).
    Bounds bounds() const;

    // Engine internals.
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

protected:
    // Appends the shapes in the body's frame; logs and skips bad settings.
    virtual void BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& out) const = 0;
    // Marks the shapes for rebuilding at the next physics sync.
    void MarkShapeDirty() { shapeDirty_ = true; }

private:
    friend class Physics2D;
    friend struct Physics2D::State;
    friend class Rigidbody2D;
    void Sync();
    void Rebuild(b2Body* target, Rigidbody2D* rb, const Affine2D& toBody);
    void DestroyFixtures();
    void ForgetFixtures();  // the body was destroyed with its fixtures
    void ApplyMaterial();
    Affine2D ComputeToBody(const Transform* frame) const;

    bool isTrigger_ = false;
    std::shared_ptr<PhysicsMaterial2D> sharedMaterial_;
    Vector2 offset_{0.0f};
    float density_ = 1.0f;

    std::vector<b2Fixture*> fixtures_;
    b2Body* attachedTo_ = nullptr;
    Rigidbody2D* attachedRb_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body when there is no Rigidbody2D
    Affine2D keptToBody_;
    Vector3 keptPosition_{0.0f};
    Quaternion keptRotation_ = QuaternionIdentity();
    int keptLayer_ = -1;
    float keptFriction_ = -1.0f, keptBounciness_ = -1.0f;
    bool shapeDirty_ = true;
};

}  // namespace engine
