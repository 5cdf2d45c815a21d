#pragma once
// The result of one slice: its kind, the input as points, the cut lines that
// were applied, the crossing points, the pieces and, once the pipeline has
// made them, the piece objects. No pieces means nothing was cut.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/shapes/Vector2D.h"

namespace engine {
class GameObject;
}

namespace geometry {

class LinearCut;
class ComplexCut;

enum class Slice2DType : std::int32_t {
    None = 0,
    Linear = 1,
    LinearCut = 2,
    Complex = 3,
    ComplexCut = 4,
    Reserved5 = 5,
    Point = 6,
    Polygon = 7,
    Explode = 8,
    ExplodeAtPoint = 9,
    Reserved10 = 10,
};

class Slice2D;
using Slice2DPtr = std::shared_ptr<Slice2D>;
using GameObjectHandle = engine::Handle<engine::GameObject>;
using GameObjectList = std::vector<GameObjectHandle>;
using GameObjectListPtr = std::shared_ptr<GameObjectList>;

class Slice2D {
public:
    Slice2DType sliceType = Slice2DType::None;
    PointList slice;
    std::vector<PointListPtr> slices;
    GameObjectHandle originObject;
    PointListPtr collisions;         // null until first used
    GameObjectListPtr pieceObjects;  // null until first used
    PolygonListPtr polygons;         // null until first used

    Slice2D() = default;

    static Slice2DPtr Create(const GameObjectHandle& origin, Slice2DType sliceType);
    // A pair without both ends gives an empty `slice`.
    static Slice2DPtr Create(const GameObjectHandle& origin, const Pair2D& pair);
    static Slice2DPtr Create(const GameObjectHandle& origin, const LinearCut& cut);
    static Slice2DPtr Create(const GameObjectHandle& origin, const PointList& points);
    static Slice2DPtr Create(const GameObjectHandle& origin, const ComplexCut& cut);
    static Slice2DPtr Create(const GameObjectHandle& origin, const Vector2DPtr& point, float rotation);
    static Slice2DPtr Create(const GameObjectHandle& origin, const Polygon2D& polygon);
    static Slice2DPtr Create(const GameObjectHandle& origin, const Vector2DPtr& point);

    void AddPolygon(Polygon2DPtr polygon);
    PolygonList& GetPolygons();
    void RemovePolygon(const Polygon2DPtr& polygon);
    // Adopts `list` when it holds at least one polygon.
    void SetPolygons(PolygonListPtr list);

    void AddSlice(PointListPtr points);
    void AddSlice(const Pair2D& pair);

    void AddCollision(Vector2DPtr point);
    PointList& GetCollisions();

    void AddPieceObject(const GameObjectHandle& object);
    void AddPieceObjects(const GameObjectList& objects);
    GameObjectList& GetPieceObjects();
    // Adopts `list` when it holds at least one object.
    void SetPieceObjects(GameObjectListPtr list);
};

}  // namespace geometry
