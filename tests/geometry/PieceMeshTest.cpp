// Meshes of cut pieces on the Delaunay path: they stay inside their piece,
// lose no more than the prepared band, and degenerate pieces are meshed
// without an exception.

#include <cmath>

#include <gtest/gtest.h>

#include "geometry/mesh/PolygonTriangulator2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "tests/geometry/MeshChecks.h"
#include "tests/slicing/SettingsFixture.h"
#include "tests/support/PolygonFixtures.h"

using geometry::Polygon2D;
using geometry::PolygonTriangulator2D;
using test_support::MakePolygon;
using test_support::Ring;
using Triangulation = PolygonTriangulator2D::Triangulation;

namespace {

class PieceMeshTest : public slicing_tests::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // Pieces below the default minimum area are the point here.
        ReplaceProfile(R"({"garbageCollectorSize": 0})");
    }
};

// Length of the closed ring. The modulo joins the last point to the first, so a unit square gives
// 4; an empty ring gives 0 because the loop, and with it the modulo by 0, is never entered.
double Perimeter(const Ring& ring) {
    double length = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const auto& [ax, ay] = ring[i];
        const auto& [bx, by] = ring[(i + 1) % ring.size()];
        length += std::hypot(bx - ax, by - ay);
    }
    return length;
}

}  // namespace

// Each ring is meshed once on the Advanced path and compared with an untouched twin: direction of
// the triangles, no point outside, and an area between the piece's own and that less the band.
TEST_F(PieceMeshTest, MeshesStayInsideTheirPieceAndKeepTheirArea) {
    struct Case {
        const char* name;
        Ring ring;
    };
    const std::vector<Case> cases = {
        {"needle whose corner went 97 units out",
         {{-0.7795486953144168, -0.42553485772298494},
          {-0.8366431045334417, -0.5371822680644833},
          {-0.5909791648328401, 0.37941126260354374},
          {-0.7440623891630458, -0.5293101112363726},
          {-0.8671552370924576, -0.5968570391784658}}},
        {"reflex corner pushed outside",
         {{0.3993239117648826, 0.5681094320898886},
          {0.572297339921435, 0.7876997118016088},
          {0.43373085524676197, 0.5551501787970405},
          {0.5253250394682023, 0.6260580030659252},
          {0.4656265753726357, 0.5371239844658234}}},
        {"short edges at a sharp corner",
         {{0.34272144505099034, -0.41335594295791483},
          {0.34018732719108713, -0.4095736410463451},
          {0.34282622912124483, -0.41387248554178707},
          {0.22080734914778155, -0.4155464795679942},
          {0.30982414978605977, -0.2511857403949702}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto polygon = MakePolygon(c.ring);
        // Built separately from the same ring because meshing may change the polygon it is given;
        // measuring against `polygon` afterwards could hide a loss.
        const auto reference = MakePolygon(c.ring);
        const double area = reference->GetArea();
        const auto mesh =
            PolygonTriangulator2D::Triangulate2D(*polygon, {1, 1}, {0, 0}, Triangulation::Advanced);
        // Has to end the test on failure, as the mesh is dereferenced below.
        ASSERT_TRUE(mesh);
        EXPECT_EQ(geometry_tests::CheckClockwise(*mesh), "");
        EXPECT_EQ(geometry_tests::CheckInside(*mesh, *reference, 1e-5), "");
        const double meshArea = geometry_tests::MeshArea(*mesh);
        // The relative slack of 1e-6 is for rounding only; overlapping triangles or ones outside
        // the piece would push the sum above it.
        EXPECT_LE(meshArea, area * (1 + 1e-6));
        // The allowed loss grows with the outline, not with the area: a ring of perimeter 4 may
        // lose 0.006, whatever it encloses.
        EXPECT_GE(meshArea, area - 0.0015 * Perimeter(c.ring)) << "area " << area;
    }
}

// Pieces too thin for the close-point removal or for the preparation: the
// warning path, no exception, clockwise triangles inside the piece.
TEST_F(PieceMeshTest, DegeneratePiecesMeshWithoutAnException) {
    // Both entry points run on each ring. No lower limit is set on the area, since it would say
    // little here: the sliver is at most 0.00101 high and 2 wide, so it holds under 0.0021, while
    // 0.0015 times its perimeter of about 4 is already 0.006.
    struct Case {
        const char* name;
        Ring ring;
        // True when PerformTriangulation alone must log a warning as well; Triangulate2D has to
        // log one for either ring.
        bool collapses;  // even unprepared, for the close-point removal
    };
    const std::vector<Case> cases = {
        {"2 x 0.004 rectangle", {{-1, -0.002}, {-1, 0.002}, {1, 0.002}, {1, -0.002}}, true},
        {"sliver whose prepared outline turns round",
         {{-1, 0.0005042503153823674},
          {1, 0.0005042503153823674},
          {1, 9.295466287375298e-05},
          {-0.8824809102092752, -0.0005042503153823674},
          {-1, -0.0005042503153823674}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool prepared : {true, false}) {
            SCOPED_TRACE(prepared ? "Triangulate2D" : "PerformTriangulation");
            // Fresh for each entry point, so the second run does not start from a ring the first
            // one has changed.
            auto polygon = MakePolygon(c.ring);
            const auto reference = MakePolygon(c.ring);
            std::shared_ptr<engine::Mesh> mesh;
            // Without this a warning from the run before would satisfy the count at the end of
            // this one.
            log().Clear();
            // The mesh is declared outside the macro so that it outlives the statement checked for
            // exceptions.
            ASSERT_NO_THROW(
                mesh = prepared ? PolygonTriangulator2D::Triangulate2D(*polygon, {1, 1}, {0, 0},
                                                                       Triangulation::Advanced)
                                : PolygonTriangulator2D::PerformTriangulation(*polygon, {1, 1}, {0, 0}));
            ASSERT_TRUE(mesh);
            EXPECT_EQ(geometry_tests::CheckClockwise(*mesh), "");
            EXPECT_EQ(geometry_tests::CheckInside(*mesh, *reference, 1e-5), "");
            EXPECT_LE(geometry_tests::MeshArea(*mesh), reference->GetArea() * (1 + 1e-6));
            // Of the four runs only the sliver through PerformTriangulation leaves here; it may
            // log a warning or not.
            if (!prepared && !c.collapses) continue;
            // The sum accepts either warning, as the test does not fix which of the two fallbacks
            // a ring takes.
            EXPECT_GE(log().Count(PolygonTriangulator2D::collapsedWarning) +
                          log().Count(PolygonTriangulator2D::unpreparedWarningStart),
                      1)
                << "the path taken is logged";
        }
    }
}
