#pragma once
// Anchors: colliders that a sliceable object's pieces must touch to stay
// held. A piece that touches none is cut loose and treated by the object's
// anchor type.

#include "engine/core/Component.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/Slice2D.h"

namespace slicing {

class Dezera2R;

class Dezera2RAnchor : public engine::Component {
    ENGINE_COMPONENT(Dezera2RAnchor)
public:
    // The anchor polygon (one of the object's anchorPolygons) in world
    // space; null when it is not one of them or its collider is gone.
    static geometry::Polygon2DPtr GetPolygonInWorldSpace(const Dezera2R& slicer,
                                                         const geometry::Polygon2DPtr& polygon);
    // Whether a world polygon touches none of the object's anchors.
    static bool IsLoose(const Dezera2R& slicer, const geometry::Polygon2D& worldPolygon);
    // The anchor slice listener: whether the cut may happen.
    static bool OnAnchorSlice(Dezera2R& slicer, geometry::Slice2D& slice);
    // The anchor result listener: treats the pieces cut loose.
    static void OnAnchorSliceResult(Dezera2R& slicer, geometry::Slice2D& slice);
};

}  // namespace slicing
