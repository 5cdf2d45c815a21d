// Pieces of seeded random straight and free-hand cuts of simple polygons:
// simple pieces, and meshes with no exception on the Delaunay path,
// clockwise triangles inside the piece and outside its holes, and the area
// less no more than the prepared band.
// Each case prints its seed; rerun one with the seed as `base`.

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/complex/ComplexSlicer.h"
#include "geometry/linear/LinearSlicer.h"
#include "geometry/mesh/PolygonTriangulator2D.h"
#include "geometry/mesh/PreparePolygon.h"
#include "tests/geometry/MeshChecks.h"
#include "tests/geometry/PieceChecks.h"
#include "tests/geometry/SliceChecks.h"
#include "tests/slicing/SettingsFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using Triangulation = PolygonTriangulator2D::Triangulation;

namespace {

class PieceMeshProperty : public slicing_tests::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ReplaceProfile(R"({"garbageCollectorSize": 0})");
        // Refusals and close points are expected by the thousand here.
        Dezera2RStaticFlag::debugWarnings = false;
    }
    void TearDown() override {
        Dezera2RStaticFlag::debugWarnings = true;
        SettingsTest::TearDown();
    }
};

// A deep copy: meshing normalises and cleans the piece it is given.
Polygon2DPtr Copy(const Polygon2D& polygon) {
    auto copy = std::make_shared<Polygon2D>(std::make_shared<PointList>());
    for (const auto& p : *polygon.points) copy->points->push_back(p->Copy());
    for (const auto& hole : *polygon.holes) copy->AddHole(Copy(*hole));
    return copy;
}

// What the mesh path may lose of a piece: the band of 0.001 along every
// ring, and for each edge of the prepared rings shorter than the close-point
// precision (0.005) the corner that removing one of its ends cuts off, at
// most half that precision times the longest edge.
double AllowedLoss(const Polygon2D& piece) {
    double perimeter = 0, longest = 0;
    int shortEdges = 0;
    const auto ring = [&](const PointList& points, bool prepared) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double length =
                Vector2D::Distance(*points[(i + points.size() - 1) % points.size()], *points[i]);
            if (prepared) {
                shortEdges += length < 0.005 ? 1 : 0;
            } else {
                perimeter += length;
                longest = std::max(longest, length);
            }
        }
    };
    const Polygon2DPtr copy = Copy(piece);
    ring(*copy->points, false);
    ring(PreparePolygon::Get(*copy, 1.0f), true);
    for (const auto& hole : *copy->holes) {
        ring(*hole->points, false);
        ring(PreparePolygon::Get(*hole, -1.0f), true);
    }
    return 0.0011 * perimeter + 0.0025 * longest * shortEdges;
}

// How far a mesh point may stray out of its piece: the shift of the
// preparation at a bridge into an opened hole, where the ring runs through
// the same point twice.
constexpr double kStray = 0.002;

// Empty when the piece's mesh is sound, else what is wrong with it.
std::string CheckPieceMesh(const Polygon2D& piece) {
    const Polygon2DPtr reference = Copy(piece);
    const Polygon2DPtr meshed = Copy(piece);
    std::shared_ptr<engine::Mesh> mesh;
    try {
        mesh = PolygonTriangulator2D::Triangulate2D(*meshed, {1, 1}, {0, 0}, Triangulation::Advanced);
    } catch (const std::exception& e) {
        return std::string("the mesh path threw: ") + e.what();
    }
    if (!mesh) return "no mesh";
    std::string problem = geometry_tests::CheckClockwise(*mesh);
    if (problem.empty()) problem = geometry_tests::CheckInside(*mesh, *reference, kStray);
    if (!problem.empty()) return problem;
    const double area = geometry_tests::MaterialArea(*reference);
    const double meshArea = geometry_tests::MeshArea(*mesh);
    if (meshArea > area * (1 + 1e-6) + 1e-9 || meshArea < area - AllowedLoss(*reference)) {
        std::ostringstream out;
        out << "mesh area " << meshArea << " for a piece of " << area << " (loss allowed "
            << AllowedLoss(*reference) << ")";
        return out.str();
    }
    return {};
}

std::string Describe(const Polygon2D& polygon) {
    std::ostringstream out;
    out.precision(17);
    const auto ring = [&](const PointList& points) {
        out << "[";
        for (const auto& p : points)
            out << "[" << p->x << "," << p->y << "]" << (p == points.back() ? "" : ",");
        out << "]";
    };
    ring(*polygon.points);
    for (const auto& hole : *polygon.holes) {
        out << " hole ";
        ring(*hole->points);
    }
    return out.str();
}

std::string CheckPieces(Slice2D& result) {
    for (std::size_t i = 0; i < result.GetPolygons().size(); ++i) {
        const Polygon2D& piece = *result.GetPolygons()[i];
        const std::string problem = CheckPieceMesh(piece);
        if (!problem.empty())
            return "piece " + std::to_string(i) + ": " + problem + "; piece " + Describe(piece);
    }
    return {};
}

constexpr std::uint32_t kBase = 20251231;

}  // namespace

// Straight cuts and free-hand paths of two to six points.
TEST_F(PieceMeshProperty, CutPiecesMeshSoundly) {
    for (const bool straight : {true, false}) {
        SCOPED_TRACE(straight ? "straight" : "free-hand");
        int cut = 0;
        for (std::uint32_t seed = kBase; seed < kBase + 600; ++seed) {
            std::mt19937 rng(seed);
            std::uniform_real_distribution<double> coordinate(-1.3, 1.3);
            Polygon2DPtr polygon = test_support::RandomPolygonWithHoles(rng, 1.0, 3);
            PointList path;
            const int points = straight ? 2 : std::uniform_int_distribution<int>(2, 6)(rng);
            for (int i = 0; i < points; ++i)
                path.push_back(std::make_shared<Vector2D>(coordinate(rng), coordinate(rng)));
            Slice2DPtr result = straight ? LinearSlicer::Slice(polygon, Pair2D(path.front(), path.back()))
                                         : ComplexSlicer::Slice(polygon, path);
            if (result->GetPolygons().empty()) continue;
            ++cut;
            ASSERT_EQ(geometry_tests::CheckShapes(result->GetPolygons()), "") << "seed " << seed;
            ASSERT_EQ(CheckPieces(*result), "") << "seed " << seed;
        }
        EXPECT_GT(cut, 100);
    }
}
