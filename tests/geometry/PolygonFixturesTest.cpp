// Real and degenerate polygons from the repository's fixtures folder: each one
// triangulates validly in the library, and meshes through
// PerformTriangulation with the right area, clockwise triangles and the
// empty-circle condition.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "TriangulationCheck.h"
#include "geometry/mesh/PolygonTriangulator2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "tests/geometry/MeshChecks.h"
#include "tests/support/PolygonFixtures.h"

namespace {

using namespace triangulation_check;

// Runs the polygon files of a folder through the triangulation library and through
// PerformTriangulation, and holds both results to independent references. LoadFixtures turns the
// JSON rings into shapes with an error bound, and SetUp loads them anew for each test. Areas are
// compared with the shoelace value and with the winding-rule value, which part where a ring
// crosses itself. Points added at such crossings are collected to work out an extra allowance.
// Mesh results are compared in float coordinates, since that is what their vertices hold.
struct Fixture {
    std::string name;
    // The first ring is the outline and the others are holes.
    Shape rings;
    double error;  // accepted relative deviation from the shoelace area
};

// Relative deviations beyond expected.json: the non-zero rule keeps a
// reversed loop that the shoelace formula subtracts.
const std::map<std::string, double> kReversedLoops = {
    // The outline crosses itself twice near (655, 1431), round a loop of
    // area about 0.002.
    {"simplified-us-border", 3e-8},
};

std::vector<Fixture> LoadFixtures(const std::filesystem::path& folder) {
    std::ifstream expectedFile(folder / "expected.json");
    // The last argument turns parse exceptions off, so an unreadable file gives a discarded value
    // and the fixtures keep their default bound.
    const nlohmann::json expected = nlohmann::json::parse(expectedFile, nullptr, false);
    std::vector<Fixture> fixtures;
    for (const auto& path : test_support::ListPolygonFixtures(folder)) {
        std::ifstream in(path);
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        // The bound of 1e-9 serves fixtures that expected.json does not list. A listed value
        // replaces it, even with a tighter one, but not below 1e-12.
        Fixture fixture{path.stem().string(), {}, 1e-9};
        for (const auto& ring : json) {
            fixture.rings.emplace_back();
            for (const auto& p : ring)
                fixture.rings.back().push_back({p[0].get<double>(), p[1].get<double>()});
        }
        // Bounds below 1e-12 are the rounding of the reference's own sums.
        if (!expected.is_discarded() && expected["errors"].contains(fixture.name))
            fixture.error = std::max(expected["errors"][fixture.name].get<double>(), 1e-12);
        // Taking the larger value means that an entry for a reversed loop can widen a bound but
        // never narrow it.
        if (const auto loop = kReversedLoops.find(fixture.name); loop != kReversedLoops.end())
            fixture.error = std::max(fixture.error, loop->second);
        fixtures.push_back(std::move(fixture));
    }
    return fixtures;
}

double RelativeDeviation(double area, double reference) {
    // The floor keeps a reference of 0 from causing a division by zero. The result only goes into
    // the printed lines, not into a check.
    return std::fabs(area - reference) / std::max(std::fabs(reference), 1e-300);
}

double LibraryArea(const Polygon& polygon) {
    double area = 0;
    for (const Triangle& t : polygon.Triangles()) {
        const Point &a = t.PointAt(0), &b = t.PointAt(1), &c = t.PointAt(2);
        // The areas are signed: (0, 0), (1, 0), (0, 1) gives +0.5. A triangle wound the other way
        // lowers the sum and so shows up as a deviation.
        area += 0.5 * ((b.X() - a.X()) * (c.Y() - a.Y()) - (b.Y() - a.Y()) * (c.X() - a.X()));
    }
    return area;
}

// Triangle points that are no input point: made where ring edges cross.
std::vector<std::array<double, 2>> AddedPoints(const Polygon& polygon) {
    // Points are told apart by id, so an added point that falls on an input point's coordinates
    // still counts as added. The second set keeps a point shared by several triangles from being
    // listed twice.
    std::set<std::uint32_t> input, seen;
    for (const Point& p : polygon.Points()) input.insert(p.Id());
    for (const Polygon& hole : polygon.Holes()) {
        for (const Point& p : hole.Points()) input.insert(p.Id());
    }
    std::vector<std::array<double, 2>> added;
    for (const Triangle& t : polygon.Triangles()) {
        for (const Point& p : t.Points()) {
            if (!input.count(p.Id()) && seen.insert(p.Id()).second) added.push_back({p.X(), p.Y()});
        }
    }
    return added;
}

std::vector<std::array<double, 2>> AddedPoints(const engine::Mesh& mesh, const Shape& rings) {
    // Mesh vertices carry no id, so coordinates decide, and the match is exact. The rings must
    // therefore come from FloatRings: a ring value of 0.1 would not equal a vertex at 0.1f, and
    // the point would count as added.
    std::set<std::pair<double, double>> input;
    for (const RingPoints& ring : rings) {
        for (const auto& p : ring) input.insert({p[0], p[1]});
    }
    std::vector<std::array<double, 2>> added;
    for (const engine::Vector3& v : mesh.vertices) {
        if (!input.count({v.x, v.y})) added.push_back({v.x, v.y});
    }
    return added;
}

// The rings of a polygon at the float coordinates a mesh is built from.
Shape FloatRings(const geometry::Polygon2D& polygon) {
    auto ring = [](const geometry::PointList& points) {
        RingPoints result;
        // Narrowing and widening turns 0.1 into about 0.1000000015, the same double that a mesh
        // vertex yields.
        for (const auto& p : points) result.push_back({double(float(p->x)), double(float(p->y))});
        return result;
    };
    Shape rings{ring(*polygon.points)};
    for (const auto& hole : *polygon.holes) rings.push_back(ring(*hole->points));
    return rings;
}

// Empty when every edge between two triangles of the mesh passes the
// empty-circle test or lies on a ring edge; mesh vertices that are no ring
// point (made at crossings, then narrowed to float) count as on a ring edge
// within `tolerance`.
std::string CheckMeshDelaunay(const engine::Mesh& mesh, const Shape& rings, double tolerance) {
    // Maps each directed edge to its triangle. Neighbours of equal winding run along their common
    // edge in opposite directions, so the neighbour across (a, b) is found under (b, a). With
    // mixed windings such pairs would be missed.
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> directed;
    const std::size_t count = mesh.triangles.size() / 3;
    for (std::size_t t = 0; t < count; ++t) {
        for (int i = 0; i < 3; ++i)
            directed[{mesh.triangles[3 * t + i], mesh.triangles[3 * t + (i + 1) % 3]}] = t;
    }
    auto at = [&](std::int32_t i) {
        const engine::Vector3& v = mesh.vertices[static_cast<std::size_t>(i)];
        return std::array<double, 2>{v.x, v.y};
    };
    auto onRingEdge = [&](const std::array<double, 2>& p, const std::array<double, 2>& q) {
        for (const RingPoints& ring : rings) {
            // The index j trails i and starts at the last point, so the closing edge comes first.
            // For an empty ring size() - 1 wraps round, but the loop ends before j is used.
            for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                // Both ends must lie near the same segment; being near two different ones does not
                // make the edge part of the ring.
                if (DistanceToSegment(ring[j], ring[i], p[0], p[1]) <= tolerance &&
                    DistanceToSegment(ring[j], ring[i], q[0], q[1]) <= tolerance)
                    return true;
            }
        }
        return false;
    };
    for (const auto& [edge, t] : directed) {
        const auto other = directed.find({edge.second, edge.first});
        // An edge without its opposite is on the border of the mesh and has no second triangle to
        // test.
        if (other == directed.end()) continue;
        std::int32_t c = 0, d = 0;
        for (int i = 0; i < 3; ++i) {
            const std::int32_t k = mesh.triangles[3 * t + i], m = mesh.triangles[3 * other->second + i];
            // The corner that is not on the common edge is the one across from it: c in this
            // triangle, d in the neighbour.
            if (k != edge.first && k != edge.second) c = k;
            if (m != edge.first && m != edge.second) d = m;
        }
        // Clockwise (a, b, c): (a, c, b) runs counter-clockwise.
        const auto a = at(edge.first), b = at(edge.second), pc = at(c), pd = at(d);
        // A positive value means that d lies inside the circle through a, b and c. Ring edges are
        // excused, because the triangulation has to keep them whatever the circle says.
        if (InCircle(a[0], a[1], pc[0], pc[1], b[0], b[1], pd[0], pd[1]) > 0 && !onRingEdge(a, b))
            return "edge (" + std::to_string(a[0]) + ", " + std::to_string(a[1]) + ")-(" +
                   std::to_string(b[0]) + ", " + std::to_string(b[1]) + ") fails the empty-circle test";
    }
    // An empty text means success, so comparing the result with "" prints the failing edge.
    return {};
}

class PolygonFixtures : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path folder = test_support::PolygonFixturesDir();
        // A fatal failure in SetUp keeps the test body from running. A missing or empty folder
        // thus fails the tests instead of letting their loops pass over nothing.
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << "polygon fixtures missing at " << folder;
        fixtures_ = LoadFixtures(folder);
        ASSERT_FALSE(fixtures_.empty());
    }
    std::vector<Fixture> fixtures_;
};

TEST_F(PolygonFixtures, EachTriangulatesInTheLibrary) {
    for (const Fixture& fixture : fixtures_) {
        SCOPED_TRACE(fixture.name);
        ASSERT_FALSE(fixture.rings.empty());
        Polygon polygon = MakePolygon(fixture.rings);
        // The triangles are stored in the polygon itself, from which the lines below read them.
        ASSERT_NO_THROW(TriangulatePolygon(polygon));
        const double area = LibraryArea(polygon), winding = WindingArea(fixture.rings);
        std::printf(
            "  %s: %zu triangles, deviation %.3g from the winding-rule area, %.3g from the shoelace\n",
            fixture.name.c_str(), polygon.Triangles().size(), RelativeDeviation(area, winding),
            RelativeDeviation(area, MaterialArea(fixture.rings)));
        // The winding-rule area is the reference here, since the triangulation keeps reversed
        // loops that the shoelace sum subtracts.
        ExpectValidTriangulation(fixture.rings, polygon, winding, 200);
        const double shoelace = MaterialArea(fixture.rings);
        const double allowance = CrossingAreaAllowance(fixture.rings, AddedPoints(polygon));
        if (shoelace > 0) {
            // The fixture's error is relative and scaled by the area, while the allowance is an
            // absolute area added on top.
            EXPECT_LE(std::fabs(area - shoelace), fixture.error * shoelace + allowance);
        }
    }
}

TEST_F(PolygonFixtures, EachMeshesThroughPerformTriangulation) {
    for (const Fixture& fixture : fixtures_) {
        SCOPED_TRACE(fixture.name);
        std::vector<test_support::Ring> rings;
        for (const RingPoints& ring : fixture.rings) {
            rings.emplace_back();
            for (const auto& p : ring) rings.back().emplace_back(p[0], p[1]);
        }
        // Needs at least one ring, since the first is read directly and the rest are taken as
        // holes.
        const auto polygon = test_support::MakePolygon(
            rings[0], std::vector<test_support::Ring>(rings.begin() + 1, rings.end()));
        std::shared_ptr<engine::Mesh> mesh;
        // PerformTriangulation can remove points from this polygon, so the reference areas have to
        // be taken after the call and not from the loaded rings.
        ASSERT_NO_THROW(mesh =
                            geometry::PolygonTriangulator2D::PerformTriangulation(*polygon, {1, 1}, {0, 0}));
        ASSERT_TRUE(mesh);
        // The polygon as PerformTriangulation left it, close points removed.
        const Shape cleaned = FloatRings(*polygon);
        const double area = geometry_tests::MeshArea(*mesh), shoelace = MaterialArea(cleaned);
        const double winding = WindingArea(cleaned);
        std::printf(
            "  %s: %zu triangles, deviation %.3g from the winding-rule area, %.3g from the shoelace\n",
            fixture.name.c_str(), mesh->triangles.size() / 3, RelativeDeviation(area, winding),
            RelativeDeviation(area, shoelace));
        // Only the winding check is skipped for a mesh without triangles; the area checks below
        // still fail if the rings enclose more than the bounds allow.
        if (!mesh->triangles.empty()) {
            EXPECT_EQ(geometry_tests::CheckClockwise(*mesh), "");
        }
        const double allowance = CrossingAreaAllowance(cleaned, AddedPoints(*mesh, cleaned));
        if (shoelace > 0) {
            EXPECT_LE(std::fabs(area - shoelace), fixture.error * shoelace + allowance);
            // The bound stays at 1e-9 whatever the fixture's own error, because this reference
            // counts reversed loops as the mesh does.
            EXPECT_LE(std::fabs(area - winding), 1e-9 * winding + allowance);
        } else {
            // Rings with no shoelace area left must give exactly 0, not just a small value.
            EXPECT_EQ(area, 0.0);
        }
        EXPECT_EQ(CheckMeshDelaunay(*mesh, cleaned, AddedPointTolerance(cleaned)), "");
    }
}

}  // namespace
