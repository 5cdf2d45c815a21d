/*
 * Turns a click of pointer 0 into one PointSliceAll call, with the angle taken from GetRotation at
 * that moment.
 */
#include "slicing/gestures/Dezera2RPointControllerObject.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Random.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

void Dezera2RPointControllerObject::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    v.Field((prefix + ".sliceRotation").c_str(), sliceRotation);
}

float Dezera2RPointControllerObject::GetRotation() const {
    switch (sliceRotation) {
        case SliceRotation::Random:
            // The range is a full turn, although angles half a turn apart give the same line.
            return engine::Random::Range(0.0f, 6.2831855f);
        case SliceRotation::Vertical:
            return 1.5707964f;
        case SliceRotation::Horizontal:
            // Half a turn lies on the same line as angle 0.
            return 3.1415927f;
    }
    // Reached only when the setting holds a value outside the enum.
    return 0.0f;
}

void Dezera2RPointControllerObject::Step(const geometry::Vector2D& position) {
    if (input->GetInputClicked(0)) PointSlice(position);
}

void Dezera2RPointControllerObject::PointSlice(const geometry::Vector2D& position) {
    const auto results = Dezera2R::PointSliceAll(position.Copy(), GetRotation(), sliceLayer.get());
    // No push follows a point slice, hence false and an empty callback.
    Report(results, false, [](geometry::Slice2D&) {});
}

void Dezera2RPointControllerObject::Draw(const engine::Transform& transform) {
    DrawPointMarker(transform);
}

}  // namespace slicing
