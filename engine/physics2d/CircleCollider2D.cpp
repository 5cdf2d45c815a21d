/*
 * Produces one circle from a radius and the base class's offset, rebuilt after the radius changes.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/physics2d/internal/ShapeBuild.h"

namespace engine {

void CircleCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v.Field("radius", radius_);
    // Zero is accepted here, but the base class makes no fixture for a circle without a positive
    // radius.
    if (!std::isfinite(radius_) || radius_ < 0.0f) {
        Log::Errorf("CircleCollider2D on \"{}\": radius must be finite and not negative", name());
        radius_ = 0.5f;
    }
}

void CircleCollider2D::SetRadius(float r) {
    if (!std::isfinite(r) || r < 0.0f) {
        Log::Errorf("CircleCollider2D on \"{}\": radius must be finite and not negative", name());
        return;
    }
    radius_ = r;
    MarkShapeDirty();
}

void CircleCollider2D::BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& out) const {
    // Under scale (2, 1) a radius of 0.5 becomes 1, because a Box2D circle cannot be stretched
    // into an ellipse.
    shape_build::AddCircle(toBody.Apply(offset()), radius_ * toBody.MaxScale(), out);
}

}  // namespace engine
