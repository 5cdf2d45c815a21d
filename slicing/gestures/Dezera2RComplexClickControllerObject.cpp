/*
 * Gathers pointer 0's clicks into a path and slices with it, either once the path is long enough
 * or at each click. Step adds the points and cuts through the private ComplexSlice, which passes
 * this object's joint and force settings on to the base class. Draw previews the same list with
 * the pointer as its loose end.
 */
#include "slicing/gestures/Dezera2RComplexClickControllerObject.h"

#include "engine/core/FieldVisitor.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

void Dezera2RComplexClickControllerObject::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    const auto f = [&](const char* name, auto& value) { v.Field((prefix + "." + name).c_str(), value); };
    f("complexSliceType", complexSliceType);
    f("pointsLimit", pointsLimit);
    f("sliceJoints", sliceJoints);
    f("sliceOnEachClick", sliceOnEachClick);
    f("addForce", addForce);
    f("addForceAmount", addForceAmount);
}

bool Dezera2RComplexClickControllerObject::ComplexSlice(const geometry::PointList& path) {
    return ControllerObject::ComplexSlice(path, sliceJoints, addForce, addForceAmount);
}

void Dezera2RComplexClickControllerObject::Step(const geometry::Vector2D& position) {
    const bool clicked = input->GetInputClicked(0);
    if (clicked) pointsList.push_back(position.Copy());
    // In this mode pointsLimit is not read: a slice that returns false keeps the points, so the
    // next click tries again with a longer path.
    if (sliceOnEachClick) {
        if (!clicked) return;
        Dezera2R::complexSliceType = complexSliceType;
        if (ComplexSlice(pointsList)) pointsList.clear();
        return;
    }
    // With pointsLimit 3, the third click makes the size 3, 3 < 3 fails and the slice runs in that
    // same frame.
    if (static_cast<std::int64_t>(pointsList.size()) < pointsLimit) return;
    Dezera2R::complexSliceType = complexSliceType;
    ComplexSlice(pointsList);
    pointsList.clear();
}

void Dezera2RComplexClickControllerObject::Draw(const engine::Transform& transform) {
    if (pointsList.empty()) return;
    visuals->Clear();
    // The pointer's position goes into a copy of the list, so it never becomes a point of the path
    // to cut.
    geometry::PointList band = pointsList;
    band.push_back(input->GetInputPosition(0)->Copy());
    visuals->GenerateComplexMesh(band, transform);
    visuals->Draw();
}

}  // namespace slicing
