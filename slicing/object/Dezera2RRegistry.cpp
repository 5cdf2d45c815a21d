// The registry of live sliceable objects and the slice-all operations.

#include "engine/core/GameObject.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/PolygonDeepCopy.h"

namespace slicing {

using geometry::Slice2DPtr;

namespace {
// Tells whether a cut became physical. A vetoed cut can carry polygons but has no objects, so it
// does not count.
bool HasPieces(const Slice2DPtr& r) {
    return r && r->pieceObjects && !r->pieceObjects->empty();
}
// The test for trial cuts, which yield polygons without making objects.
bool HasPolygons(const Slice2DPtr& r) {
    return r && r->polygons && !r->polygons->empty();
}
}  // namespace

// A handle still resolves while its object waits for removal at the end of the frame. The second
// check leaves such objects out, so an origin already replaced by its pieces is not cut again in
// the same frame.
Dezera2R* Dezera2R::Live(const Handle& h) {
    Dezera2R* s = h.get();
    return s && !s->IsDestroying() ? s : nullptr;
}

// Drops the handles only; the objects themselves are not touched.
void Dezera2R::ResetRegistry() {
    liveSlicers.clear();
    layerSlicers.clear();
}

// Refills one shared list and returns a reference to it, so the contents last only until the next
// call. Callers that run listeners or slices while looping take a copy.
const Dezera2R::List& Dezera2R::GetListLayer(const Slice2DLayer* layer) {
    layerSlicers.clear();
    for (const Handle& h : liveSlicers) {
        Dezera2R* s = Live(h);
        if (s && s->MatchLayers(layer)) layerSlicers.push_back(h);
    }
    return layerSlicers;
}

// Walks a copy, so a change to the registry cannot break the loop. Where objects overlap, the one
// earliest in the registry is returned.
Dezera2R* Dezera2R::PointInSlicerComponent(const geometry::Vector2D& point) {
    for (const Handle& h : List(liveSlicers)) {
        Dezera2R* s = Live(h);
        if (!s) continue;
        geometry::Polygon2DPtr world = s->shape->GetWorld();
        if (world && world->PointInPoly(point)) return s;
    }
    return nullptr;
}

// The targets are fixed before the first cut, so pieces made on the way are not cut again by the
// same call. A null layer is replaced by a default one, which `all` keeps alive while its raw
// pointer is in use. Results without piece objects are dropped, so a vetoed or missed object
// leaves no entry.
template <class Operation>
std::vector<Slice2DPtr> Dezera2R::SliceAll(const Slice2DLayer* layer, Operation&& operation) {
    const Slice2DLayerPtr all = layer ? nullptr : Slice2DLayer::Create();
    // A copy: a listener that asks for the layer list again cannot pull
    // this one from under the loop.
    const List targets = GetListLayer(layer ? layer : all.get());
    std::vector<Slice2DPtr> results;
    for (const Handle& h : targets) {
        Dezera2R* s = Live(h);  // a listener may have removed it on the way
        if (!s) continue;
        Slice2DPtr r = operation(*s);
        if (HasPieces(r)) results.push_back(std::move(r));
    }
    return results;
}

std::vector<Slice2DPtr> Dezera2R::LinearSliceAll(const geometry::Pair2D& slice, const Slice2DLayer* layer,
                                                 bool perform) {
    // A trial cut makes no objects, and SliceAll would drop its result for that reason. The loop
    // below therefore repeats the walk and keeps results by their polygons.
    if (perform) return SliceAll(layer, [&](Dezera2R& s) { return s.LinearSlice(slice, true); });
    std::vector<Slice2DPtr> results;
    const Slice2DLayerPtr all = layer ? nullptr : Slice2DLayer::Create();
    const List targets = GetListLayer(layer ? layer : all.get());
    for (const Handle& h : targets)
        if (Dezera2R* s = Live(h))
            if (Slice2DPtr r = s->LinearSlice(slice, false); HasPolygons(r)) results.push_back(std::move(r));
    return results;
}

std::vector<Slice2DPtr> Dezera2R::ComplexSliceAll(const geometry::PointList& slice,
                                                  const Slice2DLayer* layer) {
    return SliceAll(layer, [&](Dezera2R& s) { return s.ComplexSlice(slice); });
}

std::vector<Slice2DPtr> Dezera2R::PointSliceAll(const geometry::Vector2DPtr& point, float rotation,
                                                const Slice2DLayer* layer) {
    return SliceAll(layer, [&](Dezera2R& s) { return s.PointSlice(point, rotation); });
}

std::vector<Slice2DPtr> Dezera2R::ExplodeAll(const Slice2DLayer* layer, std::int32_t explosionSlices) {
    return SliceAll(layer, [&](Dezera2R& s) { return s.Explode(explosionSlices); });
}

std::vector<Slice2DPtr> Dezera2R::ExplodeByPointAll(const geometry::Vector2DPtr& point,
                                                    const Slice2DLayer* layer) {
    return SliceAll(layer, [&](Dezera2R& s) { return s.ExplodeByPoint(point, 0); });
}

std::vector<Slice2DPtr> Dezera2R::ExplodeInPointAll(const geometry::Vector2DPtr& point,
                                                    const Slice2DLayer* layer) {
    return SliceAll(layer, [&](Dezera2R& s) { return s.ExplodeInPoint(point, 0); });
}

}  // namespace slicing

namespace slicing {

// An object lying wholly inside the cut is destroyed without making pieces, so it disappears
// without an entry in the returned list.
std::vector<Slice2DPtr> Dezera2R::LinearCutSliceAll(const geometry::LinearCut& linearCut,
                                                    const Slice2DLayer* layer) {
    return SliceAll(layer, [&](Dezera2R& s) { return s.LinearCutSlice(linearCut); });
}

std::vector<Slice2DPtr> Dezera2R::ComplexCutSliceAll(const geometry::ComplexCut& complexCut,
                                                     const Slice2DLayer* layer) {
    return SliceAll(layer, [&](Dezera2R& s) { return s.ComplexCutSlice(complexCut); });
}

std::vector<Slice2DPtr> Dezera2R::PolygonSliceAll(const geometry::Vector2D& position,
                                                  const geometry::Polygon2D& slicePolygon, bool destroy,
                                                  const Slice2DLayer* layer) {
    geometry::Polygon2DPtr destroyPolygon;
    // Ten percent larger than the cutting polygon, so that a piece with the same outline as the
    // cut still falls inside it: a polygon 2 wide becomes 2.2 wide. Without `destroy` it stays
    // null and no piece is thrown away.
    if (destroy) destroyPolygon = slicePolygon.ToScale({1.1f, 1.1f})->ToOffset(position);
    // Moved on a copy: the caller's polygon stays where it was.
    const geometry::Polygon2DPtr moved = DeepCopy(slicePolygon)->ToOffset(position);
    const Slice2DLayerPtr all = layer ? nullptr : Slice2DLayer::Create();
    const List targets = GetListLayer(layer ? layer : all.get());
    std::vector<Slice2DPtr> results;
    // Unlike SliceAll, this keeps one result per live target, including the empty results of
    // objects that were not cut. Callers have to look at the contents.
    for (const Handle& h : targets)
        if (Dezera2R* s = Live(h)) results.push_back(s->PolygonSlice(moved, destroyPolygon));
    return results;
}

// Returns one result per live target, merged or not; a result with no polygons means that the
// object kept its shape.
std::vector<geometry::MergeResultPtr> Dezera2R::PolygonMergeAll(const geometry::Polygon2D& slicePolygon,
                                                                const Slice2DLayer* layer) {
    const Slice2DLayerPtr all = layer ? nullptr : Slice2DLayer::Create();
    const List targets = GetListLayer(layer ? layer : all.get());
    std::vector<geometry::MergeResultPtr> results;
    for (const Handle& h : targets)
        if (Dezera2R* s = Live(h)) results.push_back(s->PolygonMerge(slicePolygon, true));
    return results;
}

std::vector<geometry::MergeResultPtr> Dezera2R::ComplexMergeAll(const geometry::PointList& slice,
                                                                const Slice2DLayer* layer) {
    const Slice2DLayerPtr all = layer ? nullptr : Slice2DLayer::Create();
    const List targets = GetListLayer(layer ? layer : all.get());
    std::vector<geometry::MergeResultPtr> results;
    // Here results without polygons are left out, so the list can be shorter than the number of
    // targets.
    for (const Handle& h : targets)
        if (Dezera2R* s = Live(h))
            if (auto r = s->ComplexMerge(slice, true); r && !r->polygons.empty())
                results.push_back(std::move(r));
    return results;
}

}  // namespace slicing
