// A cut of a simple polygon gives simple pieces: no piece whose outline
// crosses itself (seeded random cuts: PieceMeshPropertyTest).

#include <gtest/gtest.h>

#include "PieceChecks.h"
#include "SliceChecks.h"
#include "geometry/complex/ComplexSlicer.h"
#include "geometry/linear/LinearSlicer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;

namespace {

// Cuts one polygon twice, with LinearSlicer and with ComplexSlicer, and checks the shape of the
// pieces; the straight cut also has to keep the material's area.
class SimplePiecesTest : public test_support::EngineTest {};

}  // namespace

TEST_F(SimplePiecesTest, CutsOfSimplePolygonsGiveSimplePieces) {
    struct Case {
        const char* name;
        test_support::Ring ring;
        test_support::Ring cut;
    };
    const std::vector<Case> cases = {
        {"tip joined to the main part",
         {{-0.38109018294257213, 0.021098095900673464},
          {-0.307508628829543, -0.8677656922994001},
          {0.3551591933159808, 0.021471427117358166},
          {-0.2676322090964851, 0.8997452322490107},
          {-0.5930388121143779, -0.20365969961747066},
          {-0.4487723027583288, -0.4322171426514505}},
         {{-1.470588687750316, -0.6490323532763916}, {1.3192170386352235, 0.9184446031814867}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ring has to be simple to begin with, or a crossing in a piece would say nothing
        // about the cut.
        ASSERT_FALSE(geometry_tests::RingCrossesItself(*test_support::MakePoints(c.ring)));
        for (const bool straight : {true, false}) {
            SCOPED_TRACE(straight ? "straight" : "free-hand");
            // Built anew for each slicer and measured before the cut, so neither run depends on
            // what the other did to the points.
            Polygon2DPtr polygon = test_support::MakePolygon(c.ring);
            const double area = geometry_tests::MaterialArea(*polygon);
            PointListPtr path = test_support::MakePoints(c.cut);
            // The straight slicer gets only the two ends of the path, the free-hand one the whole
            // list; with two points both describe the same line.
            Slice2DPtr result = straight ? LinearSlicer::Slice(polygon, Pair2D(path->front(), path->back()))
                                         : ComplexSlicer::Slice(polygon, *path);
            // With no pieces the shape check below would have nothing to look at.
            ASSERT_FALSE(result->GetPolygons().empty());
            // Free-hand pieces run through points moved off the crossings,
            // so only the straight cut keeps the area exactly.
            if (straight) {
                EXPECT_EQ(geometry_tests::CheckPieces(*result, area), "");
            }
            EXPECT_EQ(geometry_tests::CheckShapes(result->GetPolygons()), "");
        }
    }
}
