/*
 * Cuts a built-in shape out of the sliceable objects when pointer 0 clicks. Step hands polygonSize
 * to ChangeSize before it looks at the click, so a size changed there already counts for a cut in
 * the same step.
 */
#include "slicing/gestures/Dezera2RPolygonControllerObject.h"

#include "engine/core/FieldVisitor.h"
#include "slicing/gestures/GestureShape.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

void Dezera2RPolygonControllerObject::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    const auto f = [&](const char* name, auto& value) { v.Field((prefix + "." + name).c_str(), value); };
    f("polygonType", polygonType);
    f("polygonSize", polygonSize);
    f("slicePolygonDestroy", slicePolygonDestroy);
    f("circleSegments", circleSegments);
}

void Dezera2RPolygonControllerObject::Step(const geometry::Vector2D& position) {
    ChangeSize(polygonSize);
    if (input->GetInputClicked(0)) PolygonSlice(position);
}

void Dezera2RPolygonControllerObject::PolygonSlice(const geometry::Vector2D& position) {
    // The shape stays around the origin, as PolygonSliceAll takes the click position separately.
    // The visual scale is applied here: polygonSize 2 at scale 1.5 makes a shape of size 3.
    const geometry::Polygon2DPtr shape =
        GestureShape::Create(polygonType, polygonSize * visuals->visualScale, circleSegments);
    Dezera2R::PolygonSliceAll(position, *shape, slicePolygonDestroy, sliceLayer.get());
}

void Dezera2RPolygonControllerObject::Draw(const engine::Transform& transform) {
    DrawShapeMarker(polygonType, polygonSize, transform);
}

}  // namespace slicing
