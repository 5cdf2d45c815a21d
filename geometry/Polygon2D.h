#pragma once
// A polygon of the slicing engine: an outline of shared points and a list of
// holes, each itself a polygon (a hole's holes are islands). Outline and
// hole lists are shared objects: a polygon made from a list adopts it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "geometry/Pair2D.h"
#include "geometry/Vector2D.h"

namespace engine {
class Transform;
}

namespace geometry {

class Polygon2D;
using Polygon2DPtr = std::shared_ptr<Polygon2D>;
using PolygonList = std::vector<Polygon2DPtr>;
using PolygonListPtr = std::shared_ptr<PolygonList>;

class Polygon2D {
public:
    enum class ColliderType : std::int32_t {
        Polygon = 0,
        Box = 1,
        Circle = 2,
        Capsule = 3,
        Edge = 4,
        None = 5
    };
    enum class PolygonType : std::int32_t { Square = 0, Circle = 1, Pentagon = 2, Hexagon = 3, Nonagon = 4 };

    // Steps of a circle or capsule outline when the caller gives no count.
    static inline std::int32_t defaultCircleSegments = 25;

    PointListPtr points;
    PolygonListPtr holes;

    Polygon2D();
    // Adopts `pointList` itself and `holeList` (a new empty list when null).
    explicit Polygon2D(PointListPtr pointList, PolygonListPtr holeList = nullptr);
    // New lists holding the same point and hole objects.
    Polygon2D(const Polygon2D& other);
    Polygon2D& operator=(const Polygon2D&) = delete;

    void AddPoint(Vector2DPtr point) { points->push_back(std::move(point)); }
    void AddPoint(const engine::Vector2& point) { points->push_back(std::make_shared<Vector2D>(point)); }
    void AddPoint(float pointX, float pointY) {
        points->push_back(std::make_shared<Vector2D>(pointX, pointY));
    }
    void AddPoints(const PointList& pointList) {
        points->insert(points->end(), pointList.begin(), pointList.end());
    }
    void AddHole(Polygon2DPtr hole) { holes->push_back(std::move(hole)); }

    // Measures. An empty outline is not clockwise and has area 0.
    bool IsClockwise() const;
    // Puts the outline and every hole (islands too) in clockwise order.
    void Normalize();
    double GetArea() const;
    engine::Rect GetBounds() const;

    // Containment and crossings, one level deep in holes.
    Polygon2DPtr PointInHole(const Vector2D& point) const;
    bool PointInPoly(const Vector2D& point) const;
    bool PolyInPoly(const Polygon2D& poly) const;
    PointList GetListLineIntersectPoly(const Pair2D& line) const;
    PolygonList LineIntersectHoles(const Pair2D& pair) const;
    PolygonList GetListSliceIntersectHoles(const PointList& slice) const;
    bool SliceIntersectPoly(const PointList& slice) const;

    // Transforms.
    // Moves the outline (and the holes' outlines) in place; the result
    // shares this outline list and holds the moved holes.
    Polygon2DPtr ToOffset(const Vector2D& pos);
    // New outline points only (holes are not carried over), single precision.
    Polygon2DPtr ToRotation(float rotation) const;
    Polygon2DPtr ToRotation(float rotation, const Vector2D& center) const;
    Polygon2DPtr ToScale(const engine::Vector2& scale) const;
    Polygon2DPtr ToScale(const engine::Vector2& scale, const Vector2D& center) const;
    // Local to world and back through `transform`, holes included.
    Polygon2DPtr ToWorldSpace(const engine::Transform& transform) const;
    Polygon2DPtr ToLocalSpace(const engine::Transform& transform) const;

    // The signed trapezoid sum over the outline: positive when clockwise.
    static double SignedSum(const PointList& outline);
};

}  // namespace geometry
