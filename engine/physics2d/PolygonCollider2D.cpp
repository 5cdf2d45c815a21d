/*
 * Stores a collider's closed paths and turns them into convex physics shapes. Edits and loaded
 * fields are checked for finite points before they replace the stored paths, and SetPathCount and
 * SetPath mark the shape dirty afterwards. BuildShapes then moves the paths into the body's frame,
 * sorts them into outlines and holes of the first path, and hands each outline to the convex
 * splitter. Path 0 is therefore special, and the order of paths matters.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Log.h"
#include "engine/physics2d/ConvexParts.h"
#include "engine/physics2d/internal/ShapeBuild.h"

namespace engine {

namespace {

using Point = glm::dvec2;

// Even-odd test of a point against a ring.
bool PointInRing(const Point& p, const std::vector<Point>& ring) {
    bool inside = false;
    const size_t n = ring.size();
    // j trails i by one, so the first edge joins the last point to the first and closes the ring.
    // An empty ring never enters the loop.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point& a = ring[i];
        const Point& b = ring[j];
        // Counts edges crossed by a ray going right from p. The strict comparison on one side
        // counts a shared vertex once and skips horizontal edges, so the division never sees equal
        // heights. In a square from (0, 0) to (4, 4), point (1, 1) crosses only the right edge, so
        // it is inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Looks at the vertices of the inner ring only; a single one outside makes it a separate outline.
bool RingInRing(const std::vector<Point>& inner, const std::vector<Point>& outer) {
    for (const Point& p : inner)
        if (!PointInRing(p, outer)) return false;
    return true;
}

}  // namespace

void PolygonCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    nlohmann::json& j = pathsField_;
    j = nlohmann::json::array();
    for (const auto& path : paths_) {
        nlohmann::json jp = nlohmann::json::array();
        for (const Vector2& p : path) jp.push_back(json_values::Write(p));
        j.push_back(std::move(jp));
    }
    v.Field("paths", j);
    // Whatever the visitor left in the JSON is parsed into a temporary, so one bad path leaves all
    // the old ones untouched.
    std::vector<std::vector<Vector2>> read;
    bool ok = j.is_array();
    for (size_t i = 0; ok && i < j.size(); ++i) {
        std::vector<Vector2> path;
        ok = json_values::Read(j[i], path) && shape_build::AllFinite(path);
        read.push_back(std::move(path));
    }
    if (!ok) {
        Log::Errorf(
            "PolygonCollider2D on \"{}\": \"paths\" must be lists of finite [x, y] points; kept the old "
            "paths",
            name());
        return;
    }
    paths_ = std::move(read);
}

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) {
        Log::Errorf("PolygonCollider2D on \"{}\": path count {} is negative", name(), count);
        return;
    }
    paths_.resize(static_cast<size_t>(count));
    MarkShapeDirty();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) {
        Log::Errorf("PolygonCollider2D on \"{}\": path {} is out of range (path count {})", name(), index,
                    pathCount());
        return {};
    }
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
    if (index < 0 || index >= pathCount()) {
        Log::Errorf("PolygonCollider2D on \"{}\": path {} is out of range (path count {})", name(), index,
                    pathCount());
        return;
    }
    if (!shape_build::AllFinite(points)) {
        Log::Errorf("PolygonCollider2D on \"{}\": path {} has points that are not finite; refused", name(),
                    index);
        return;
    }
    paths_[static_cast<size_t>(index)] = points;
    MarkShapeDirty();
}

int PolygonCollider2D::GetTotalPointCount() const {
    int n = 0;
    for (const auto& p : paths_) n += static_cast<int>(p.size());
    return n;
}

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) {
    // Makes sure path 0 exists, as SetPath refuses an index beyond the current count.
    if (paths_.empty()) paths_.resize(1);
    SetPath(0, points);
}

void PolygonCollider2D::BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& out) const {
    // Paths in the body's frame, without repeated points.
    std::vector<std::vector<Point>> rings;
    for (const auto& path : paths_) {
        std::vector<Point> ring;
        for (const Vector2& p : path) {
            // The offset is added in the collider's own space, so toBody transforms it along with
            // the point.
            const Point q = toBody.Apply(glm::dvec2(p) + glm::dvec2(offset()));
            if (!ring.empty() && glm::length(q - ring.back()) <= 1e-9) continue;
            ring.push_back(q);
        }
        while (ring.size() > 1 && glm::length(ring.front() - ring.back()) <= 1e-9) ring.pop_back();
        // Short rings are kept for now so that ring indices still match path indices and rings[0]
        // is really the first path.
        rings.push_back(std::move(ring));
    }
    // Only a warning: other paths with at least 3 points still produce shapes. No paths, or an
    // empty first one, stay silent.
    if (rings.empty() || rings[0].size() < 3) {
        if (!paths_.empty() && !paths_[0].empty())
            Log::Warningf("PolygonCollider2D on \"{}\": the first path has fewer than 3 points", name());
    }
    // Paths inside the first one are its holes; the others stand alone.
    std::vector<std::vector<Point>> holes;
    std::vector<std::vector<Point>> outlines;
    for (size_t i = 0; i < rings.size(); ++i) {
        if (rings[i].size() < 3) continue;
        // With squares spanning 0 to 10, 2 to 4 and 20 to 22 on both axes, the second becomes a
        // hole and the other two become outlines.
        if (i > 0 && rings[0].size() >= 3 && RingInRing(rings[i], rings[0]))
            holes.push_back(rings[i]);
        else
            outlines.push_back(rings[i]);
    }
    const auto options = shape_build::Box2DOptions();
    for (size_t k = 0; k < outlines.size(); ++k) {
        // Holes belong only to the outline made from path 0. If that path was too short,
        // outlines[0] is a later path and must not receive them.
        const bool first = k == 0 && rings[0].size() >= 3;
        const auto parts =
            ConvexParts::Decompose(outlines[k], first ? holes : std::vector<std::vector<Point>>{}, options);
        for (const auto& part : parts) shape_build::AddConvex(part, out);
    }
}

}  // namespace engine
