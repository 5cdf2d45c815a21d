/*
 * Hands out point identifiers from one process-wide atomic counter that starts at 1.
 */
#include "geometry/triangulation/Point.h"

#include <atomic>

namespace geometry::cdt {
namespace {
std::atomic<std::uint32_t> nextPointId{1};
}

Point::Point(double x, double y) : x_(x), y_(y), id_(nextPointId.fetch_add(1, std::memory_order_relaxed)) {}

}  // namespace geometry::cdt
