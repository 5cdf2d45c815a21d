#pragma once
// The polygon of a sliceable object: the local one, read once from its
// collider, and one world polygon object, refreshed in place only when the
// tracker saw the object move, turn or change its sprite.

#include <memory>

#include "engine/core/Handle.h"
#include "geometry/shapes/Polygon2D.h"
#include "slicing/object/ShapeChangeTracker.h"

namespace slicing {

class Dezera2R;

class Dezera2RShape {
public:
    ShapeChangeTracker tracker;

    // The first polygon of the object's collider, in local space; null
    // (with an error line) when the object has none or is gone.
    geometry::Polygon2DPtr GetLocal();
    // The local polygon in world space; null when there is no local one.
    geometry::Polygon2DPtr GetWorld();
    // Forgets the world polygon; the local one stays.
    void ForceUpdate();
    void SetDezera2R(Dezera2R* slicer);

private:
    // Writes the transformed local points into the world polygon's own
    // point objects; false when the two no longer have the same layout.
    bool RefreshInPlace(const geometry::Polygon2D& local, const engine::Transform& transform);

    geometry::Polygon2DPtr localPolygon;
    geometry::Polygon2DPtr worldCache;
    geometry::Polygon2DPtr worldPolygon;
    engine::Handle<Dezera2R> slicer;
    bool reportedMissing_ = false;
};

using Dezera2RShapePtr = std::shared_ptr<Dezera2RShape>;

}  // namespace slicing
