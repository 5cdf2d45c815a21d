#pragma once
// A thick free-hand cut: a centre path and the band's half-width.

#include "geometry/shapes/Vector2D.h"

namespace geometry {

class ComplexCut {
public:
    PointListPtr points;
    float size = 1.0f;

    static ComplexCut Create(PointListPtr pointsList, float size);

    // The band's outline of new points, counter-clockwise: the right side,
    // the end cap, the left side backwards, the start cap. Empty without
    // points (with a warning) or with fewer than two.
    PointList GetPointsList(float multiplier = 1.0f) const;
};

}  // namespace geometry
