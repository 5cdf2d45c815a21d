/*
 * Measures a triangulated mesh in the xy plane, ignoring z, and compares it with the polygon whose
 * material it should fill. The checks that return a string give an empty one on success and a
 * message otherwise. CheckCoverage goes from random points to the triangles and finds gaps and
 * overlaps, while CheckInside goes from the triangles to the polygon and finds what sticks out.
 * Both ask InMaterial for the truth and use the distance to the rings to forgive points near an
 * edge. CheckClockwise alone validates the mesh before reading its indices.
 */
#include "tests/geometry/MeshChecks.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "tests/geometry/SliceChecks.h"

namespace geometry_tests {

namespace {

// Neither index is checked, so t must be below triangles.size() / 3 and i within 0 to 2. Corner 1
// of triangle 2 is read through triangles[7].
engine::Vector3 Corner(const engine::Mesh& mesh, std::size_t t, int i) {
    return mesh.vertices[static_cast<std::size_t>(mesh.triangles[3 * t + static_cast<std::size_t>(i)])];
}

double DistanceToSegment(double px, double py, const geometry::Vector2D& a, const geometry::Vector2D& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // An edge of no length gives t = 0, which avoids a division by zero and measures to its single
    // point.
    double t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0.0;
    // Past an end the distance is to that end: for (0, 0) to (2, 0) and the point (3, 1), t drops
    // from 1.5 to 1 and the result is hypot(1, 1).
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

double DistanceToRings(const geometry::Polygon2D& polygon, double x, double y) {
    double best = 1e300;
    auto ring = [&](const geometry::PointList& points) {
        // Starting j at the last point includes the closing edge. On an empty ring j wraps round,
        // but the loop body never runs.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
            best = std::min(best, DistanceToSegment(x, y, *points[j], *points[i]));
    };
    ring(*polygon.points);
    for (const auto& hole : *polygon.holes) ring(*hole->points);
    return best;
}

}  // namespace

double TwiceSignedArea(const engine::Mesh& mesh, std::size_t t) {
    const engine::Vector3 a = Corner(mesh, t, 0), b = Corner(mesh, t, 1), c = Corner(mesh, t, 2);
    // Widening to double before subtracting keeps thin triangles from losing their sign to float
    // rounding. The corners (0, 0), (0, 1), (1, 0) give -1, clockwise.
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}

std::string CheckClockwise(const engine::Mesh& mesh) {
    if (!mesh.Validate()) return "the mesh does not validate";
    // Asking for "not below zero" also fails a triangle of zero area or one whose area is NaN.
    for (std::size_t t = 0; t < mesh.triangles.size() / 3; ++t)
        if (!(TwiceSignedArea(mesh, t) < 0.0)) return "triangle " + std::to_string(t) + " is not clockwise";
    return {};
}

// Absolute areas are added, so winding does not matter and overlapping triangles count twice.
double MeshArea(const engine::Mesh& mesh) {
    double area = 0;
    for (std::size_t t = 0; t < mesh.triangles.size() / 3; ++t)
        area += std::fabs(TwiceSignedArea(mesh, t)) / 2;
    return area;
}

int Covering(const engine::Mesh& mesh, double x, double y) {
    int n = 0;
    for (std::size_t t = 0; t < mesh.triangles.size() / 3; ++t) {
        const engine::Vector3 a = Corner(mesh, t, 0), b = Corner(mesh, t, 1), c = Corner(mesh, t, 2);
        auto side = [&](const engine::Vector3& p, const engine::Vector3& q) {
            return (double(q.x) - p.x) * (y - p.y) - (double(q.y) - p.y) * (x - p.x);
        };
        const double s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
        // Either winding is accepted. The strict signs mean that a point on an edge shared by two
        // triangles counts for neither.
        if ((s1 > 0 && s2 > 0 && s3 > 0) || (s1 < 0 && s2 < 0 && s3 < 0)) ++n;
    }
    return n;
}

std::string CheckCoverage(const engine::Mesh& mesh, const geometry::Polygon2D& polygon, double margin,
                          int samples) {
    const engine::Rect bounds = polygon.GetBounds();
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> ux(bounds.xMin(), bounds.xMax()), uy(bounds.yMin(), bounds.yMax());
    for (int s = 0; s < samples; ++s) {
        const double x = ux(rng), y = uy(rng);
        // Skipped samples are not replaced, so a wider margin judges fewer points.
        if (DistanceToRings(polygon, x, y) < margin) continue;
        const int expected = InMaterial(polygon, x, y) ? 1 : 0;
        const int covering = Covering(mesh, x, y);
        if (covering != expected)
            return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is covered " +
                   std::to_string(covering) + " times, expected " + std::to_string(expected);
    }
    return {};
}

std::multiset<std::vector<std::pair<float, float>>> TriangleSet(const engine::Mesh& mesh) {
    // A multiset, so that a triangle present twice in one mesh does not equal the same triangle
    // present once in another.
    std::multiset<std::vector<std::pair<float, float>>> result;
    for (std::size_t t = 0; t < mesh.triangles.size() / 3; ++t) {
        std::vector<std::pair<float, float>> corners;
        for (int i = 0; i < 3; ++i) corners.emplace_back(Corner(mesh, t, i).x, Corner(mesh, t, i).y);
        // Rotate to start at the smallest corner, keeping the winding.
        std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
        result.insert(corners);
    }
    return result;
}

}  // namespace geometry_tests

namespace geometry_tests {

std::string CheckInside(const engine::Mesh& mesh, const geometry::Polygon2D& polygon, double tolerance) {
    double worst = 0;
    double worstX = 0, worstY = 0;
    const auto judge = [&](double x, double y) {
        if (InMaterial(polygon, x, y)) return;
        const double distance = DistanceToRings(polygon, x, y);
        // Keeps the farthest stray point, not the first, so the message shows the worst case.
        if (distance > worst) {
            worst = distance;
            worstX = x;
            worstY = y;
        }
    };
    for (std::size_t t = 0; t < mesh.triangles.size() / 3; ++t) {
        const engine::Vector3 a = Corner(mesh, t, 0), b = Corner(mesh, t, 1), c = Corner(mesh, t, 2);
        for (const engine::Vector3* p : {&a, &b, &c}) judge(p->x, p->y);
        judge((double(a.x) + b.x) / 2, (double(a.y) + b.y) / 2);
        judge((double(b.x) + c.x) / 2, (double(b.y) + c.y) / 2);
        judge((double(c.x) + a.x) / 2, (double(c.y) + a.y) / 2);
        judge((double(a.x) + b.x + c.x) / 3, (double(a.y) + b.y + c.y) / 3);
    }
    if (!(worst > tolerance)) return {};
    return "(" + std::to_string(worstX) + ", " + std::to_string(worstY) + ") lies " + std::to_string(worst) +
           " outside the material";
}

}  // namespace geometry_tests
