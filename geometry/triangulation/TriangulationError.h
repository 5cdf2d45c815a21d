#pragma once

#include <stdexcept>

namespace geometry::cdt {

// Every failure inside the triangulation library.
class TriangulationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace geometry::cdt
