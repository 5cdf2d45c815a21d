/*
 * Turns the collider polygon of an object into world space and caches both forms. The local
 * polygon is read once and kept for the life of the shape; the world one is handed out again until
 * the tracker reports a change, then rewritten in place. A slicer must be set first, as both
 * getters give null without one.
 */
#include "slicing/object/Dezera2RShape.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "geometry/shapes/Polygon2DList.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

using geometry::Polygon2DPtr;

void Dezera2RShape::SetDezera2R(Dezera2R* s) {
    slicer = engine::Handle<Dezera2R>(s);
}

// The local polygon survives this, so an object whose collider outline changed needs a new shape
// instead.
void Dezera2RShape::ForceUpdate() {
    tracker.ForceUpdate();
    worldCache.reset();
    worldPolygon.reset();
}

Polygon2DPtr Dezera2RShape::GetLocal() {
    if (localPolygon) return localPolygon;
    Dezera2R* s = slicer.get();
    if (!s) return nullptr;
    const geometry::PolygonList list = geometry::Polygon2DList::CreateFromSceneObject(*s->gameObject());
    if (list.empty() || !list.front()) {
        // Logged once per shape, though the collider is looked for again on each call.
        if (!reportedMissing_)
            engine::Log::Errorf("sliceable object \"{}\" has no collider polygon to slice", s->name());
        reportedMissing_ = true;
        return nullptr;
    }
    localPolygon = list.front();
    return localPolygon;
}

namespace {
void Place(geometry::Vector2D& out, const geometry::Vector2D& local, const engine::Transform& t) {
    const engine::Vector3 p = t.TransformPoint(engine::Vector3(local.x, local.y, 0.0f));
    out.Set(p.x, p.y);
}
}  // namespace

// All sizes are compared before the first point is written, so a false return leaves the world
// polygon unchanged.
bool Dezera2RShape::RefreshInPlace(const geometry::Polygon2D& local, const engine::Transform& t) {
    if (worldPolygon->points->size() != local.points->size() ||
        worldPolygon->holes->size() != local.holes->size())
        return false;
    for (size_t i = 0; i < local.holes->size(); ++i)
        if ((*worldPolygon->holes)[i]->points->size() != (*local.holes)[i]->points->size()) return false;
    for (size_t i = 0; i < local.points->size(); ++i)
        Place(*(*worldPolygon->points)[i], *(*local.points)[i], t);
    for (size_t i = 0; i < local.holes->size(); ++i) {
        const auto& worldHole = *(*worldPolygon->holes)[i]->points;
        const auto& localHole = *(*local.holes)[i]->points;
        for (size_t j = 0; j < localHole.size(); ++j) Place(*worldHole[j], *localHole[j], t);
    }
    return true;
}

Polygon2DPtr Dezera2RShape::GetWorld() {
    Dezera2R* s = slicer.get();
    if (!s) return nullptr;
    tracker.Update(*s);
    if (tracker.needsUpdate) {
        tracker.needsUpdate = false;
        worldCache.reset();
    } else if (worldCache) {
        return worldCache;
    }
    // If this fails, the cache is still empty, so the next call tries again although needsUpdate
    // is already cleared.
    const Polygon2DPtr local = GetLocal();
    if (!local) return nullptr;
    const engine::Transform& t = *s->transform();
    // Rewriting in place means that a polygon returned earlier moves along with the object;
    // whoever needs fixed points must copy it.
    if (!worldPolygon || !RefreshInPlace(*local, t)) {
        // A world polygon whose layout was changed from outside is made anew.
        worldPolygon = local->ToWorldSpace(t);
    }
    worldCache = worldPolygon;
    return worldCache;
}

}  // namespace slicing
