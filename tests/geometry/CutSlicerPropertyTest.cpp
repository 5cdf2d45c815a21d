// Thick cuts and slicing polygons on seeded random polygons with holes.

#include <random>

#include <gtest/gtest.h>

#include "PieceChecks.h"
#include "SliceTypeTest.h"
#include "geometry/complex/CutSlicer.h"
#include "geometry/linear/LinearCut.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using geometry_tests::CheckCoverage;
using geometry_tests::CheckShapes;
using geometry_tests::CoverageCheck;

namespace {

class CutSlicerProperty : public geometry_tests::SliceTypeTest {
protected:
    // The flag is cleared after the base setup, so nothing done there can override it.
    void SetUp() override {
        SliceTypeTest::SetUp();
        Dezera2RStaticFlag::debugWarnings = false;
    }
};

// Pieces never hold more than the input, nor anything outside it; the tool
// may take material away.
void CheckTool(const Polygon2D& before, Slice2D& result, const PointList& tool, int round) {
    const PolygonList& pieces = result.GetPolygons();
    // A tool may miss the polygon, so an empty result passes; the counter in the test keeps this
    // from hiding a slicer that never cuts.
    if (pieces.empty()) return;
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(CheckShapes(pieces), "");
    CoverageCheck check;
    check.conserves = false;
    PointList closed = tool;
    // Repeating the first point adds the edge from the last corner back to the first to the
    // checked lines.
    closed.push_back(tool.front());
    check.lines.push_back(closed);
    // Seeded by round, so the samples do not depend on how far the main generator has advanced.
    std::mt19937 sampler(round);
    ASSERT_EQ(CheckCoverage(before, pieces, check, sampler), "");
}

}  // namespace

TEST_F(CutSlicerProperty, RandomBandsAndSlicingPolygons) {
    std::mt19937 rng(5150);
    std::uniform_real_distribution<double> coordinate(-13.0, 13.0);
    std::uniform_real_distribution<double> size(0.1, 3.0);
    int cut = 0;
    for (int round = 0; round < 600; ++round) {
        Polygon2DPtr polygon = test_support::RandomPolygonWithHoles(rng, 10.0, 4);
        // Copied before slicing, because a cut inside the material adds its hole to the given
        // polygon itself.
        const Polygon2D before(*polygon);
        if (round % 2 == 0) {
            const Pair2D pair(std::make_shared<Vector2D>(coordinate(rng), coordinate(rng)),
                              std::make_shared<Vector2D>(coordinate(rng), coordinate(rng)));
            const LinearCut band = LinearCut::Create(pair, static_cast<float>(size(rng)));
            Slice2DPtr result = CutSlicer::LinearCutSlice(polygon, band);
            cut += result->GetPolygons().empty() ? 0 : 1;
            CheckTool(before, *result, band.GetPointsList(1.0f), round);
        } else {
            // The ring's noise has its own generator, so the number of noisy points does not shift
            // the main sequence.
            std::mt19937 shape(round);
            const test_support::Ring ring =
                test_support::NoisyCircle(std::uniform_int_distribution<int>(3, 12)(rng), size(rng) * 2, 0.5,
                                          coordinate(rng) * 0.8, coordinate(rng) * 0.8, shape);
            Polygon2DPtr slicing = test_support::MakePolygon(ring);
            Slice2DPtr result = CutSlicer::PolygonSlice(polygon, slicing);
            EXPECT_EQ(complexSliceType, SliceType::Regular);
            cut += result->GetPolygons().empty() ? 0 : 1;
            CheckTool(before, *result, *slicing->points, round);
        }
        // An ASSERT in CheckTool returns only from that helper, so the loop has to stop itself at
        // the first bad round.
        if (HasFatalFailure()) return;
    }
    // More than a quarter of the 600 rounds must really produce pieces.
    EXPECT_GT(cut, 150);
}
