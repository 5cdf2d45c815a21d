// The triangulation front: texture coordinates, the minimum mesh area,
// preparation, the ear-clipping path, extrusion and the counters.

#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/mesh/PolygonTriangulator2D.h"
#include "geometry/mesh/PreparePolygon.h"
#include "geometry/settings/SliceStatistics.h"
#include "geometry/shapes/Math2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "tests/geometry/MeshChecks.h"
#include "tests/geometry/SliceChecks.h"
#include "tests/slicing/SettingsFixture.h"
#include "tests/support/PolygonFixtures.h"

using geometry::Polygon2D;
using geometry::PolygonTriangulator2D;
using geometry::PreparePolygon;
using geometry_tests::CheckClockwise;
using geometry_tests::CheckCoverage;
using geometry_tests::MeshArea;
using slicing::SliceStatistics;
using test_support::MakePolygon;
using test_support::Ring;
using Triangulation = PolygonTriangulator2D::Triangulation;

namespace {

// Feeds small hand-made rings to PolygonTriangulator2D and PreparePolygon and compares areas,
// counts, texture coordinates and log entries with values worked out by hand. The Advanced flat
// path shifts the outline by 0.001 before meshing it, Legacy clips the outline as it stands, and
// Triangulate3D adds a back and walls. Preparation can reverse a polygon's points in place, so
// tests that need the input afterwards build a second copy or read its area first. The profile,
// the log, the SliceStatistics counters and debugWarnings live outside the polygons, and the exact
// counts depend on where they start.
class PolygonTriangulator2DTest : public slicing_tests::SettingsTest {};

const Ring kSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
const Ring kBigSquare = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
const Ring kSmallSquare = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};

// The smallest and largest u and v of a mesh.
std::pair<engine::Vector2, engine::Vector2> UVRange(const engine::Mesh& mesh) {
    // Starts inverted, so the first coordinate replaces both limits; a mesh without texture
    // coordinates gives back 1e9 and -1e9, which matches no range expected here.
    engine::Vector2 lo(1e9f), hi(-1e9f);
    for (const auto& uv : mesh.uv) {
        lo = glm::min(lo, uv);
        hi = glm::max(hi, uv);
    }
    return {lo, hi};
}

}  // namespace

TEST_F(PolygonTriangulator2DTest, SquareTextureCoordinatesSpanTheTexture) {
    auto direct = MakePolygon(kSquare);
    // PerformTriangulation skips the preparation, so the corners stay at -1 and 1 and map to -1 /
    // 2 + 0.5 = 0 and 1 / 2 + 0.5 = 1. Both are exact in binary, so the comparison needs no
    // tolerance.
    const auto exact = PolygonTriangulator2D::PerformTriangulation(*direct, {2, 2}, {0, 0});
    ASSERT_TRUE(exact);
    EXPECT_EQ(UVRange(*exact), std::make_pair(engine::Vector2(0, 0), engine::Vector2(1, 1)));

    // Preparation moves the outline inward by 0.001 first.
    auto prepared = MakePolygon(kSquare);
    const auto mesh =
        PolygonTriangulator2D::Triangulate2D(*prepared, {2, 2}, {0, 0}, Triangulation::Advanced);
    ASSERT_TRUE(mesh);
    const auto [lo, hi] = UVRange(*mesh);
    // The corner at -1 becomes -0.999, and -0.999 / 2 + 0.5 = 0.0005; the opposite one gives
    // 0.9995.
    EXPECT_NEAR(lo.x, 0.0005f, 1e-6f);
    EXPECT_NEAR(lo.y, 0.0005f, 1e-6f);
    EXPECT_NEAR(hi.x, 0.9995f, 1e-6f);
    EXPECT_NEAR(hi.y, 0.9995f, 1e-6f);
    EXPECT_EQ(CheckClockwise(*mesh), "");
}

TEST_F(PolygonTriangulator2DTest, OffsetMovesEveryCoordinateHoleVerticesIncluded) {
    auto polygon = MakePolygon(kBigSquare, {kSmallSquare});
    // The offset is added after the division by the scale: a vertex at x = -2 gets 0.25 + (-2 / 2
    // + 0.5) = -0.25. Coordinates are not clamped to the range 0 to 1.
    const auto mesh = PolygonTriangulator2D::PerformTriangulation(*polygon, {2, 2}, {0.25f, 0});
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->vertices.size(), 8u);
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const auto& v = mesh->vertices[i];
        EXPECT_FLOAT_EQ(mesh->uv[i].x, 0.25f + (v.x / 2 + 0.5f));
        EXPECT_FLOAT_EQ(mesh->uv[i].y, v.y / 2 + 0.5f);
    }
}

TEST_F(PolygonTriangulator2DTest, HoledPolygonMeshCoversItsMaterial) {
    auto polygon = MakePolygon(kBigSquare, {kSmallSquare, {{1, 1}, {1.5, 1}, {1.5, 1.5}, {1, 1.5}}});
    auto reference = MakePolygon(kBigSquare, {kSmallSquare, {{1, 1}, {1.5, 1}, {1.5, 1.5}, {1, 1.5}}});
    const auto mesh = PolygonTriangulator2D::Triangulate2D(*polygon, {4, 4}, {0, 0}, Triangulation::Advanced);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(CheckClockwise(*mesh), "");
    // The material less a band of 0.001 along the outline and round each hole.
    const double perimeter = 16 + 4 + 2;
    // The estimate is 16 - 1 - 0.25 - 0.022 = 14.728, the exact figure 3.998 * 3.998 - 1.002 *
    // 1.002 - 0.502 * 0.502 = 14.727996. The difference comes from the corners of the band and is
    // far inside 1e-4.
    EXPECT_NEAR(MeshArea(*mesh), 16 - 1 - 0.25 - 0.001 * perimeter, 1e-4);
    EXPECT_EQ(CheckCoverage(*mesh, *reference, 0.002), "");
}

TEST_F(PolygonTriangulator2DTest, HoleTouchingTheOutlineMeshesAfterPreparation) {
    // Preparation grows the hole past the shrunk outline where they touch.
    const Ring touchingVertex = {{0, -2}, {1, -1}, {-1, -1}};
    const Ring sharingAnEdgePart = {{-1, -2}, {1, -2}, {1, -1}, {-1, -1}};
    for (const Ring& hole : {touchingVertex, sharingAnEdgePart}) {
        auto polygon = MakePolygon(kBigSquare, {hole});
        auto reference = MakePolygon(kBigSquare, {hole});
        const double holeArea = std::fabs(reference->holes->front()->GetArea());
        const auto mesh =
            PolygonTriangulator2D::Triangulate2D(*polygon, {4, 4}, {0, 0}, Triangulation::Advanced);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(CheckClockwise(*mesh), "");
        EXPECT_EQ(CheckCoverage(*mesh, *reference, 0.003), "");
        // The tolerance is a band of 0.001 along the outline's 16 plus 8, which exceeds both hole
        // perimeters (about 4.83 and 6).
        EXPECT_NEAR(MeshArea(*mesh), 16 - holeArea, 0.001 * (16 + 8));
    }
}

TEST_F(PolygonTriangulator2DTest, MinimumAreaRefusesSmallPolygons) {
    struct Case {
        const char* profile;
        double side;  // of a square polygon
        bool meshed;
    };
    // The limit is compared with an area, so the sides are square roots: 0.4 lies under the limit
    // of 0.5 and 0.6 above it. A limit of 0 or -1 lets even 0.01 * 0.01 = 0.0001 through, and with
    // garbageCollector off the size is ignored. The last side gives 0.05 * 0.05 = 0.0025.
    const std::vector<Case> cases = {
        {R"({"garbageCollectorSize": 0.5})", std::sqrt(0.4), false},
        {R"({"garbageCollectorSize": 0.5})", std::sqrt(0.6), true},
        {R"({"garbageCollectorSize": 0})", 0.01, true},
        {R"({"garbageCollectorSize": -1})", 0.01, true},
        {R"({"garbageCollector": false, "garbageCollectorSize": 0.5})", std::sqrt(0.4), true},
        {"{}", 0.05, false},  // a new profile refuses below 0.005
    };
    for (const Case& c : cases) {
        ReplaceProfile(c.profile);
        log().Clear();
        const double h = c.side / 2;
        auto polygon = MakePolygon({{-h, -h}, {h, -h}, {h, h}, {-h, h}});
        const auto mesh =
            PolygonTriangulator2D::Triangulate2D(*polygon, {1, 1}, {0, 0}, Triangulation::Advanced);
        EXPECT_EQ(mesh != nullptr, c.meshed) << c.profile << " side " << c.side;
        EXPECT_EQ(log().Count(PolygonTriangulator2D::tooSmallWarning), c.meshed ? 0 : 1) << c.profile;
    }
}

TEST_F(PolygonTriangulator2DTest, TooSmallWarningFollowsTheWarningSwitch) {
    ReplaceProfile(R"({"garbageCollectorSize": 10})");
    geometry::Dezera2RStaticFlag::debugWarnings = false;
    auto polygon = MakePolygon(kSquare);
    EXPECT_FALSE(PolygonTriangulator2D::Triangulate2D(*polygon, {1, 1}, {0, 0}, Triangulation::Advanced));
    // debugWarnings is static and outlives the test; left false, it would silence the warnings
    // that other tests count.
    geometry::Dezera2RStaticFlag::debugWarnings = true;
    EXPECT_EQ(log().Count(PolygonTriangulator2D::tooSmallWarning), 0);
}

TEST_F(PolygonTriangulator2DTest, LegacyClipsTheOutlineAndIgnoresHoles) {
    auto polygon = MakePolygon(kBigSquare, {kSmallSquare});
    const auto mesh = PolygonTriangulator2D::Triangulate2D(*polygon, {4, 4}, {0, 0}, Triangulation::Legacy);
    ASSERT_TRUE(mesh);
    // Two triangles on four corners fill the whole outline. The area shows two things at once: the
    // hole's 1 is not taken off, and neither is the 0.001 band, which would leave about 15.984.
    EXPECT_EQ(mesh->triangles.size(), 6u);
    EXPECT_EQ(mesh->vertices.size(), 4u);
    EXPECT_EQ(CheckClockwise(*mesh), "");
    EXPECT_NEAR(MeshArea(*mesh), 16.0, 1e-6);
    EXPECT_EQ(SliceStatistics::GetLegacyTriangulation(), 1);
    EXPECT_EQ(SliceStatistics::GetAdvancedTriangulation(), 0);
}

TEST_F(PolygonTriangulator2DTest, Triangulate3DTakesTheZeroTextureScaleOfTheExtrudedComponent) {
    // The mesh keeps no texture coordinates, so a scale of (0, 0) must not stop it.
    auto square = MakePolygon(kSquare);
    EXPECT_TRUE(PolygonTriangulator2D::Triangulate3D(*square, 1, {0, 0}, {0, 0}, Triangulation::Advanced, 1));
}

TEST_F(PolygonTriangulator2DTest, Triangulate3DBuildsFrontBackAndWalls) {
    auto polygon = MakePolygon(kSquare);
    const auto mesh =
        PolygonTriangulator2D::Triangulate3D(*polygon, 1, {2, 2}, {0, 0}, Triangulation::Advanced, 1);
    ASSERT_TRUE(mesh);
    // Four front corners, four back corners and four for each of the four walls: the walls bring
    // their own vertices. The indices follow the same split, 2 + 2 + 8 triangles.
    EXPECT_EQ(mesh->vertices.size(), 4u + 4u + 16u);
    EXPECT_EQ(mesh->triangles.size(), 3u * (2 + 2 + 8));
    EXPECT_TRUE(mesh->uv.empty());
    EXPECT_TRUE(mesh->Validate());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh->vertices[i].z, 0.0f);
        EXPECT_EQ(mesh->vertices[4 + i].z, 1.0f);
    }
    // The back is the front reversed.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(mesh->triangles[6 + i], mesh->triangles[5 - i] + 4);
    // The size is exactly 2 by 2, so the extruded faces keep the given outline; a prepared one
    // would measure 1.998.
    EXPECT_EQ(mesh->bounds().size(), engine::Vector3(2, 2, 1));
    EXPECT_EQ(SliceStatistics::GetAdvancedTriangulation(), 1);
}

TEST_F(PolygonTriangulator2DTest, TriangulationsWithoutAPathGiveNoMesh) {
    struct Case {
        const char* name;
        bool flat;
        Triangulation triangulation;
    };
    // Values outside the enumeration are cast in, and Legacy is listed because extrusion has no
    // path for it. Each ends in a null mesh, with no warning and neither counter raised.
    for (const Case& c : std::vector<Case>{{"flat 2", true, static_cast<Triangulation>(2)},
                                           {"flat -1", true, static_cast<Triangulation>(-1)},
                                           {"extruded Legacy", false, Triangulation::Legacy},
                                           {"extruded 7", false, static_cast<Triangulation>(7)}}) {
        auto polygon = MakePolygon(kSquare);
        const auto mesh =
            c.flat ? PolygonTriangulator2D::Triangulate2D(*polygon, {1, 1}, {0, 0}, c.triangulation)
                   : PolygonTriangulator2D::Triangulate3D(*polygon, 1, {1, 1}, {0, 0}, c.triangulation, 1);
        EXPECT_EQ(mesh, nullptr) << c.name;
    }
    EXPECT_EQ(log().Count(engine::LogType::Warning), 0);
    EXPECT_EQ(SliceStatistics::GetAdvancedTriangulation() + SliceStatistics::GetLegacyTriangulation(), 0);
}

TEST_F(PolygonTriangulator2DTest, BadInputIsRefusedWithAnError) {
    struct Case {
        const char* name;
        Ring outline;
        engine::Vector2 scale;
    };
    const double nan = std::nan("");
    for (const Case& c : std::vector<Case>{{"zero scale", kSquare, {0, 1}},
                                           {"infinite scale", kSquare, {1, INFINITY}},
                                           {"NaN point", {{0, 0}, {1, nan}, {1, 1}}, {1, 1}}}) {
        log().Clear();
        // Both flat paths have to reject the input with one error each, hence the 2 below.
        for (const Triangulation t : {Triangulation::Advanced, Triangulation::Legacy}) {
            auto polygon = MakePolygon(c.outline);
            EXPECT_EQ(PolygonTriangulator2D::Triangulate2D(*polygon, c.scale, {0, 0}, t), nullptr) << c.name;
        }
        EXPECT_EQ(log().Count(engine::LogType::Error), 2) << c.name;
    }
}

TEST_F(PolygonTriangulator2DTest, PreparationThatLeavesTooFewPointsFallsBackToThePolygon) {
    // Corners too sharp (or edges too short) for their moved edges to meet.
    auto polygon = MakePolygon({{0, 0}, {10, 0}, {10, 0.001}});
    EXPECT_LT(PreparePolygon::Get(*polygon, 1).size(), 3u);
    const auto mesh = PolygonTriangulator2D::Triangulate2D(*polygon, {1, 1}, {0, 0}, Triangulation::Advanced);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->triangles.size(), 3u);
    EXPECT_EQ(log().Count(PolygonTriangulator2D::unpreparedWarningStart + "0.005"), 1);
}

TEST(PreparePolygonTest, EdgesMoveByAHairAndCollinearCornersGo) {
    struct Case {
        const char* name;
        Ring outline;
        float multiplier;
        double expectedArea;
        std::size_t points;
    };
    // A positive multiplier moves edges inward, to 2 - 2 * 0.001 = 1.998 a side, a negative one
    // outward to 2.002. In the third ring (0, -1) joins two edges on one line; their moved lines
    // have no single crossing, so four corners remain.
    const std::vector<Case> cases = {
        {"square inward", kSquare, 1, 1.998 * 1.998, 4},
        {"square outward", kSquare, -1, 2.002 * 2.002, 4},
        {"collinear corner", {{-1, -1}, {0, -1}, {1, -1}, {1, 1}, {-1, 1}}, 1, 1.998 * 1.998, 4},
    };
    for (const Case& c : cases) {
        auto polygon = MakePolygon(c.outline);
        const geometry::PointList moved = PreparePolygon::Get(*polygon, c.multiplier);
        // The rings are listed counter-clockwise, so this holds only if Get has reversed the
        // polygon's own points.
        EXPECT_TRUE(polygon->IsClockwise()) << c.name;  // normalised in place
        ASSERT_EQ(moved.size(), c.points) << c.name;
        EXPECT_NEAR(Polygon2D(std::make_shared<geometry::PointList>(moved)).GetArea(), c.expectedArea, 1e-6)
            << c.name;
        // Compares pointers, not coordinates: the result has to consist of new point objects, so
        // changing a moved point leaves the polygon alone.
        for (const auto& p : moved)
            EXPECT_TRUE(std::none_of(polygon->points->begin(), polygon->points->end(),
                                     [&](const auto& q) { return q == p; }));
    }
}

TEST_F(PolygonTriangulator2DTest, EdgesShorterThanTheShiftKeepTheirCorners) {
    // Repeated points and edges shorter than 0.001: both corners take the
    // nearest distinct ring points as neighbours, so no material is lost
    // beyond the band along the outline.
    struct Case {
        const char* name;
        Ring outline;
    };
    // The chamfer's short edge runs from (1, 1e-5) to (0.99999, 0) and is about 1.4e-5 long; the
    // repeated (10, 10) makes an edge of length zero, which has no direction to shift along.
    const std::vector<Case> cases = {
        {"chamfer of 1e-5", {{0, 0}, {0, 1}, {1, 1}, {1, 1e-5}, {0.99999, 0}}},
        {"repeated point", {{0, 0}, {0, 10}, {10, 10}, {10, 10}, {10, 0}}},
    };
    for (const Case& c : cases) {
        auto polygon = MakePolygon(c.outline);
        const double area = polygon->GetArea();
        double perimeter = 0;
        for (std::size_t i = 0; i < c.outline.size(); ++i) {
            const auto& [ax, ay] = c.outline[i];
            const auto& [bx, by] = c.outline[(i + 1) % c.outline.size()];
            perimeter += std::hypot(bx - ax, by - ay);
        }
        const auto mesh =
            PolygonTriangulator2D::Triangulate2D(*polygon, {1, 1}, {0, 0}, Triangulation::Advanced);
        ASSERT_TRUE(mesh) << c.name;
        EXPECT_EQ(CheckClockwise(*mesh), "") << c.name;
        EXPECT_LE(MeshArea(*mesh), area) << c.name;
        // The band's area, with a hundredth of it for the float mesh.
        EXPECT_GE(MeshArea(*mesh), area - 0.00101 * perimeter) << c.name;
    }
}

namespace {

// Preparation with the ring's own neighbours, step by step as pushes of
// copies: what every ring without points closer than the shift gets.
geometry::PointList PreparedWithRingNeighbours(const Polygon2D& polygon, float multiplier) {
    const geometry::PointList& ring = *polygon.points;
    const std::size_t n = ring.size();
    // The product is formed in float and then widened. 0.001f is about 4.7e-11 above 0.001, more
    // than kRounding, so a shift computed in double would fail the comparison.
    const double shift = static_cast<double>(0.001f * multiplier);
    const double quarter = static_cast<double>(1.5707963705062866f);
    // Returns the edge shifted sideways and lengthened by 100 past its corner. The extra length
    // matters when edges move outward: at a square's corner the shifted edges alone end 0.001
    // short of their crossing.
    const auto moved = [&](const geometry::Vector2D& from, const geometry::Vector2D& corner, double direction,
                           double side) {
        auto start = from.Copy();
        start->Push(side, shift);
        auto end = corner.Copy();
        end->Push(side, shift);
        end->Push(direction, 100);
        return geometry::Pair2D(start, end);
    };
    geometry::PointList out;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = *ring[(i + n - 1) % n];
        const auto& b = *ring[i];
        const auto& c = *ring[(i + 1) % n];
        // Both directions point at b, one along the ring and one against it, so the inner side of
        // a clockwise ring is right of the first and left of the second. For a = (-1, -1), b =
        // (-1, 1), c = (1, 1) the lines x = -0.999 and y = 0.999 cross at (-0.999, 0.999).
        const double toB = geometry::Vector2D::Atan2(b, a);
        const double fromC = geometry::Vector2D::Atan2(b, c);
        // Without a crossing no point is added, so the result can be shorter than the ring.
        if (auto p = geometry::Math2D::GetPointLineIntersectLine(moved(a, b, toB, toB - quarter),
                                                                 moved(c, b, fromC, fromC + quarter)))
            out.push_back(p);
    }
    return out;
}

}  // namespace

// The preparation turns unit edge directions instead of angles: the same
// points up to rounding, far below the shift of 0.001.
constexpr double kRounding = 1e-12;

TEST(PreparePolygonTest, RingsWithoutShortEdgesKeepTheirPreparedPoints) {
    std::mt19937 rng(105);
    std::vector<std::pair<Ring, float>> rings = {
        {kSquare, 1}, {kSquare, -1}, {{{0, 0}, {10, 0}, {10, 0.001}}, 1}};
    for (int i = 0; i < 20; ++i)
        rings.emplace_back(test_support::NoisyCircle(8 + i * 3, 1 + i, 0.3, i, -i, rng),
                           i % 2 ? 1.0f : -1.0f);
    for (const auto& [ring, multiplier] : rings) {
        auto polygon = MakePolygon(ring);
        const geometry::PointList moved = PreparePolygon::Get(*polygon, multiplier);
        // Has to follow Get, which leaves the polygon clockwise; the helper does not turn the ring
        // itself.
        const geometry::PointList expected = PreparedWithRingNeighbours(*polygon, multiplier);
        ASSERT_EQ(moved.size(), expected.size()) << ring.size() << " points";
        for (std::size_t k = 0; k < moved.size(); ++k) {
            EXPECT_NEAR(moved[k]->x, expected[k]->x, kRounding) << ring.size() << " points, corner " << k;
            EXPECT_NEAR(moved[k]->y, expected[k]->y, kRounding) << ring.size() << " points, corner " << k;
        }
    }
}
