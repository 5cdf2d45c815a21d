/*
 * Flattens a polygon and its holes into point and coordinate arrays with ring descriptors,
 * triangulates them and turns the index triples back into triangles. Each Triangulate needs its
 * own Prepare before it. Points and coordinates share one index, so output corners keep the
 * identifiers of the input points.
 */
#include "geometry/triangulation/TriangulationContext.h"

#include <string>

#include "geometry/triangulation/TriangulationError.h"

namespace geometry::cdt {

void TriangulationContext::Prepare(Polygon& polygon) {
    // Set again only at the end, so a throw in between leaves nothing prepared.
    polygon_ = nullptr;
    points_.clear();
    xs_.clear();
    ys_.clear();
    rings_.clear();
    polygon.triangles_.clear();
    if (polygon.points_.size() < 3) {
        throw TriangulationError("polygon needs at least 3 points, got " +
                                 std::to_string(polygon.points_.size()));
    }
    AddRing(polygon.points_, false);
    for (const Polygon& hole : polygon.holes_) {
        if (!hole.holes_.empty()) throw TriangulationError("a hole cannot have holes of its own");
        AddRing(hole.points_, true);
    }
    polygon_ = &polygon;
}

void TriangulationContext::AddRing(const std::vector<Point>& points, bool hole) {
    // Must precede the loop, since the ring starts at the current size: an outline of 4 points and
    // a hole of 3 give first 0 and 4.
    rings_.push_back(
        {static_cast<std::uint32_t>(points_.size()), static_cast<std::uint32_t>(points.size()), hole});
    for (const Point& p : points) {
        points_.push_back(p);
        xs_.push_back(p.X());
        ys_.push_back(p.Y());
    }
}

void TriangulationContext::Triangulate() {
    if (polygon_ == nullptr) throw TriangulationError("triangulation run without a prepared polygon");
    Polygon& polygon = *polygon_;
    polygon_ = nullptr;
    triangulation_.Triangulate(xs_, ys_, rings_);
    // Points made where ring edges cross get identifiers of their own.
    for (const ConstrainedDelaunay::AddedPoint& p : triangulation_.AddedPoints())
        points_.emplace_back(p.x, p.y);
    // With 7 input points, index 7 means the first added point, which the loop above put at
    // points_[7].
    const std::vector<std::uint32_t>& indices = triangulation_.Triangles();
    polygon.triangles_.clear();
    polygon.triangles_.reserve(indices.size() / 3);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        polygon.triangles_.emplace_back(points_[indices[i]], points_[indices[i + 1]],
                                        points_[indices[i + 2]]);
    }
}

}  // namespace geometry::cdt
