/*
 * Pairs each point with its neighbours, wrapping at both ends; a single point becomes its own
 * neighbour.
 */
#include "slicing/gestures/PointTriple.h"

#include <algorithm>

namespace slicing {

std::vector<PointTriple> PointTriple::GetList(const geometry::PointList& list, bool /*connect*/) {
    std::vector<PointTriple> out;
    const std::size_t n = list.size();
    out.reserve(n);
    for (const auto& point : list) {
        // Compares pointers, not coordinates: in a, b, a, c both places of a give (c, a, b).
        const auto i = static_cast<std::size_t>(std::find(list.begin(), list.end(), point) - list.begin());
        // Adding n first keeps the unsigned index from wrapping below zero at i = 0.
        out.emplace_back(list[(i + n - 1) % n], list[i], list[(i + 1) % n]);
    }
    return out;
}

}  // namespace slicing
