#pragma once
// A point of a closed point list with its two neighbours.

#include <vector>

#include "geometry/shapes/Vector2D.h"

namespace slicing {

class PointTriple {
public:
    geometry::Vector2DPtr previous;
    geometry::Vector2DPtr current;
    geometry::Vector2DPtr next;

    PointTriple(geometry::Vector2DPtr p, geometry::Vector2DPtr c, geometry::Vector2DPtr n)
        : previous(std::move(p)), current(std::move(c)), next(std::move(n)) {}

    // One triple per point, the list taken as closed; a point standing twice
    // gets the neighbours of its first place. `connect` is not consulted.
    static std::vector<PointTriple> GetList(const geometry::PointList& list, bool connect = true);
};

}  // namespace slicing
