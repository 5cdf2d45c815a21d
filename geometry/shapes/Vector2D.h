#pragma once
// A point of the slicing engine: two doubles with identity. Points are shared
// through Vector2DPtr between lists, pairs and polygons; there is no
// coordinate equality, every same-point test compares the objects.

#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace geometry {

class Vector2D;
using Vector2DPtr = std::shared_ptr<Vector2D>;
// A new point in pooled storage (Vector2DPool.cpp): the same shared point as
// std::make_shared would give, without a heap allocation of its own.
Vector2DPtr MakePoint(double x, double y);
Vector2DPtr MakePoint(const Vector2D& point);
Vector2DPtr MakePoint(const engine::Vector2& point);
// An ordered list of shared points (an outline, a path, a cut line).
using PointList = std::vector<Vector2DPtr>;
// A point list held by several owners at once.
using PointListPtr = std::shared_ptr<PointList>;
// A new shared list (empty, or a copy of `points`), in pooled storage.
PointListPtr MakePointList();
PointListPtr MakePointList(const PointList& points);

class Vector2D {
public:
    double x = 0.0;
    double y = 0.0;

    Vector2D(double px, double py) : x(px), y(py) {}
    explicit Vector2D(const engine::Vector2& v) : x(v.x), y(v.y) {}
    Vector2D(const Vector2D& other) = default;
    Vector2D& operator=(const Vector2D&) = delete;

    static Vector2DPtr Zero() { return MakePoint(0.0, 0.0); }
    Vector2DPtr Copy() const { return MakePoint(x, y); }

    void Set(const Vector2D& p) { Set(p.x, p.y); }
    void Set(double px, double py) {
        x = px;
        y = py;
    }
    void Inc(const Vector2D& p) { Inc(p.x, p.y); }
    void Inc(double px, double py) {
        x += px;
        y += py;
    }
    void Dec(const Vector2D& p) { Dec(p.x, p.y); }
    void Dec(double px, double py) {
        x -= px;
        y -= py;
    }

    // Moves the point by `distance` at angle `rot` (radians).
    void Push(double rot, double distance);
    // The same with each axis scaled.
    void Push(double rot, double distance, const engine::Vector2& scale);

    static Vector2DPtr RotToVec(double rotation);
    void RotToVecItself(double rotation);
    static double VecToRot(const engine::Vector2& vec);

    // Direction angle of the way from b to a.
    static double Atan2(double ax, double ay, double bx, double by);
    static double Atan2(const Vector2D& a, const Vector2D& b);
    // The differences taken in single precision.
    static double Atan2(const engine::Vector2& a, const engine::Vector2& b);
    static double Distance(const Vector2D& a, const Vector2D& b);

    engine::Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    engine::Vector3 ToVector3(float z) const { return {static_cast<float>(x), static_cast<float>(y), z}; }
    // This world point in the local space of `transform` (single precision).
    Vector2DPtr InverseTransformPoint(const engine::Transform& transform) const;
};

inline Vector2D operator+(const Vector2D& c1, const Vector2D& c2) {
    return {c1.x + c2.x, c1.y + c2.y};
}

}  // namespace geometry
