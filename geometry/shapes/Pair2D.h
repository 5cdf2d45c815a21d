#pragma once
// A segment from A to B. A pair refers to its two points; it never copies
// them. Either end may be absent while a routine is still filling a pair.

#include <vector>

#include "geometry/shapes/Vector2D.h"

namespace geometry {

class Pair2D {
public:
    Vector2DPtr A;
    Vector2DPtr B;

    Pair2D() = default;
    Pair2D(Vector2DPtr a, Vector2DPtr b) : A(std::move(a)), B(std::move(b)) {}
    Pair2D(const engine::Vector2& a, const engine::Vector2& b) : A(MakePoint(a)), B(MakePoint(b)) {}

    // Two new, distinct points at the origin.
    static Pair2D Zero() { return Pair2D(Vector2D::Zero(), Vector2D::Zero()); }

    // Pairs over consecutive points of `list`, referring to its own points.
    // Connected, n points give n pairs starting with (last, first).
    static std::vector<Pair2D> GetList(const PointList& list, bool connect = true);

    bool HasEnds() const { return A && B; }
};

}  // namespace geometry
