/*
 * Builds the result object of a slice and gathers what the cutting produces. The Create overloads
 * go through Make, which sets the kind and the origin, and then fill `slice` from the input they
 * were given. Pieces, collisions and piece objects sit behind shared pointers that stay null until
 * an Add, Get or Set call needs them. Nothing here locks, so threads sharing one result must take
 * turns.
 */
#include "geometry/slice/Slice2D.h"

#include <algorithm>

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/complex/ComplexCut.h"
#include "geometry/linear/LinearCut.h"

namespace geometry {

namespace {

Slice2DPtr Make(const GameObjectHandle& origin, Slice2DType type) {
    auto result = std::make_shared<Slice2D>();
    result->sliceType = type;
    result->originObject = origin;
    return result;
}

void AddEnds(Slice2D& result, const Pair2D& pair) {
    if (!pair.HasEnds()) return;
    result.slice.push_back(pair.A);
    result.slice.push_back(pair.B);
}

}  // namespace

Slice2DPtr Slice2D::Create(const GameObjectHandle& origin, Slice2DType sliceType) {
    return Make(origin, sliceType);
}

Slice2DPtr Slice2D::Create(const GameObjectHandle& origin, const Pair2D& pair) {
    Slice2DPtr result = Make(origin, Slice2DType::Linear);
    AddEnds(*result, pair);
    return result;
}

Slice2DPtr Slice2D::Create(const GameObjectHandle& origin, const LinearCut& cut) {
    Slice2DPtr result = Make(origin, Slice2DType::LinearCut);
    // A cut without a usable line still yields a non-null result of type LinearCut, with `slice`
    // left empty.
    if (cut.pair && cut.pair->HasEnds())
        AddEnds(*result, *cut.pair);
    else
        Dezera2RStaticFlag::Warning("Slice2D: linear cut without a cut line");
    return result;
}

Slice2DPtr Slice2D::Create(const GameObjectHandle& origin, const PointList& points) {
    Slice2DPtr result = Make(origin, Slice2DType::Complex);
    // Copies the list but not the points: the entries are shared pointers, so moving a point later
    // shows in both lists.
    result->slice = points;
    return result;
}

Slice2DPtr Slice2D::Create(const GameObjectHandle& origin, const ComplexCut& cut) {
    Slice2DPtr result = Make(origin, Slice2DType::ComplexCut);
    if (cut.points)
        result->slice = *cut.points;
    else
        Dezera2RStaticFlag::Warning("Slice2D: complex cut without a path");
    return result;
}

// The float only picks the overload: (origin, p, 0.0f) gives type Point, while (origin, p) gives
// ExplodeAtPoint.
Slice2DPtr Slice2D::Create(const GameObjectHandle& origin, const Vector2DPtr& point, float /*rotation*/) {
    Slice2DPtr result = Make(origin, Slice2DType::Point);
    if (point) result->slice.push_back(point);
    return result;
}

Slice2DPtr Slice2D::Create(const GameObjectHandle& origin, const Polygon2D& polygon) {
    Slice2DPtr result = Make(origin, Slice2DType::Polygon);
    result->slice = *polygon.points;
    return result;
}

Slice2DPtr Slice2D::Create(const GameObjectHandle& origin, const Vector2DPtr& point) {
    Slice2DPtr result = Make(origin, Slice2DType::ExplodeAtPoint);
    if (point) result->slice.push_back(point);
    return result;
}

void Slice2D::AddPolygon(Polygon2DPtr polygon) {
    if (!polygons) polygons = std::make_shared<PolygonList>();
    polygons->push_back(std::move(polygon));
}

// Even a mere read creates the list, so afterwards test for pieces with empty(), not against null.
PolygonList& Slice2D::GetPolygons() {
    if (!polygons) polygons = std::make_shared<PolygonList>();
    return *polygons;
}

// Matches by pointer, not by shape, and drops the first match only; the list stays allocated when
// its last polygon goes.
void Slice2D::RemovePolygon(const Polygon2DPtr& polygon) {
    if (!polygons) return;
    auto it = std::find(polygons->begin(), polygons->end(), polygon);
    if (it != polygons->end()) polygons->erase(it);
}

// A null or empty list leaves the earlier pieces in place, so this cannot clear them. Adopting
// replaces the list, so don't keep a reference from GetPolygons across this call.
void Slice2D::SetPolygons(PolygonListPtr list) {
    if (list && !list->empty()) polygons = std::move(list);
}

void Slice2D::AddSlice(PointListPtr points) {
    if (points) slices.push_back(std::move(points));
}

void Slice2D::AddSlice(const Pair2D& pair) {
    slices.push_back(std::make_shared<PointList>(PointList{pair.A, pair.B}));
}

void Slice2D::AddCollision(Vector2DPtr point) {
    if (!collisions) collisions = std::make_shared<PointList>();
    collisions->push_back(std::move(point));
}

PointList& Slice2D::GetCollisions() {
    if (!collisions) collisions = std::make_shared<PointList>();
    return *collisions;
}

void Slice2D::AddPieceObject(const GameObjectHandle& object) {
    if (!pieceObjects) pieceObjects = std::make_shared<GameObjectList>();
    pieceObjects->push_back(object);
}

void Slice2D::AddPieceObjects(const GameObjectList& objects) {
    if (objects.empty()) return;
    // Inserting a vector's own range into itself is not allowed, as growth can move the elements
    // being read. With the copy, a list of 3 added to itself ends with 6.
    const GameObjectList copy = objects;  // `objects` may be this result's own list
    if (!pieceObjects) pieceObjects = std::make_shared<GameObjectList>();
    pieceObjects->insert(pieceObjects->end(), copy.begin(), copy.end());
}

GameObjectList& Slice2D::GetPieceObjects() {
    if (!pieceObjects) pieceObjects = std::make_shared<GameObjectList>();
    return *pieceObjects;
}

// The adopted list is shared with the caller, so a later AddPieceObject grows the caller's list
// too.
void Slice2D::SetPieceObjects(GameObjectListPtr list) {
    if (list && !list->empty()) pieceObjects = std::move(list);
}

}  // namespace geometry
