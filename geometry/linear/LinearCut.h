#pragma once
// A thick straight cut: a centre line and the distance of the band's corners
// from its ends.

#include <optional>

#include "geometry/shapes/Pair2D.h"

namespace geometry {

class LinearCut {
public:
    std::optional<Pair2D> pair;
    float size = 1.0f;

    static LinearCut Create(const Pair2D& pair, float size);

    // The band's outline: four new points, clockwise. Empty (with a warning)
    // without a pair.
    PointList GetPointsList(float multiplier = 1.0f) const;
};

}  // namespace geometry
