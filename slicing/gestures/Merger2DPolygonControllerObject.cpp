/*
 * Merges a built-in shape into the sliceable objects when pointer 0 clicks. Step lets ChangeSize
 * work on polygonSize first, then PolygonMerge builds the shape from it and passes it on with the
 * layer.
 */
#include "slicing/gestures/Merger2DPolygonControllerObject.h"

#include "engine/core/FieldVisitor.h"
#include "slicing/gestures/GestureShape.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

void Merger2DPolygonControllerObject::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    const auto f = [&](const char* name, auto& value) { v.Field((prefix + "." + name).c_str(), value); };
    f("polygonType", polygonType);
    f("polygonSize", polygonSize);
    f("circleSegments", circleSegments);
}

void Merger2DPolygonControllerObject::Step(const geometry::Vector2D& position) {
    ChangeSize(polygonSize);
    if (input->GetInputClicked(0)) PolygonMerge(position);
}

void Merger2DPolygonControllerObject::PolygonMerge(const geometry::Vector2D& position) {
    // PolygonMergeAll takes no position, so the shape must already lie at the click. The visual
    // scale goes into this shape only; polygonSize itself is unchanged, and Draw hands it on
    // unscaled.
    const geometry::Polygon2DPtr shape =
        GestureShape::CreateAt(polygonType, polygonSize * visuals->visualScale, circleSegments, position);
    Dezera2R::PolygonMergeAll(*shape, sliceLayer.get());
}

void Merger2DPolygonControllerObject::Draw(const engine::Transform& transform) {
    DrawShapeMarker(polygonType, polygonSize, transform);
}

}  // namespace slicing
