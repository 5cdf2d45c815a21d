/*
 * Turns a point list into consecutive pairs; a single point, when connected, gives one pair with
 * itself.
 */
#include "geometry/shapes/Pair2D.h"

namespace geometry {

std::vector<Pair2D> Pair2D::GetList(const PointList& list, bool connect) {
    std::vector<Pair2D> pairs;
    if (list.empty()) return pairs;
    pairs.reserve(list.size());
    if (connect) pairs.emplace_back(list.back(), list.front());
    for (size_t i = 1; i < list.size(); ++i) pairs.emplace_back(list[i - 1], list[i]);
    return pairs;
}

}  // namespace geometry
