// The hole boxes answer as the polygon's own walks over every hole: for
// points on and beside the holes' vertices and box sides, and for segments
// and paths near, along and through them, on polygons with lattice holes,
// holes holding islands, an empty hole and a hole with a non-finite point.

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "geometry/complex/ComplexCollision.h"
#include "geometry/complex/HoleBoxes.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;

namespace {

Polygon2DPtr Ring(const test_support::Ring& ring) {
    return test_support::MakePolygon(ring);
}

// A polygon of about 10 across with small holes; some kinds add odd holes.
Polygon2DPtr MakeCase(std::mt19937& rng, int kind) {
    Polygon2DPtr polygon = Ring(test_support::NoisyCircle(80, 10.0, 0.05, 0, 0, rng));
    std::uniform_int_distribution<int> lattice(-3, 3);
    for (int i = 0; i < 12; ++i) {
        // Lattice points, so that holes share box sides with query points.
        const double x = lattice(rng) * 2.0, y = lattice(rng) * 2.0;
        polygon->AddHole(
            Ring({{x - 0.5, y - 0.5}, {x - 0.5, y + 0.5}, {x + 0.5, y + 0.5}, {x + 0.5, y - 0.5}}));
        polygon->AddHole(Ring(test_support::NoisyCircle(5, 0.6, 0.3, x + 1.0, y, rng)));
    }
    if (kind == 1) {
        Polygon2DPtr withIsland = Ring(test_support::NoisyCircle(8, 1.5, 0.1, 1.0, 1.0, rng));
        withIsland->AddHole(Ring(test_support::NoisyCircle(5, 0.5, 0.1, 1.0, 1.0, rng)));
        polygon->AddHole(withIsland);
        polygon->AddHole(std::make_shared<Polygon2D>());
    } else if (kind == 2) {
        polygon->AddHole(Ring({{3.0, 3.0}, {NAN, 4.0}, {4.0, 4.0}, {4.0, 3.0}}));
    }
    return polygon;
}

// Query points: the holes' vertices, their box corners and a lattice.
std::vector<Vector2D> Queries(const Polygon2D& polygon, std::mt19937& rng) {
    std::vector<Vector2D> queries;
    for (const Polygon2DPtr& hole : *polygon.holes) {
        for (const Vector2DPtr& p : *hole->points) {
            queries.push_back(*p);
            queries.emplace_back(p->x + 0.5, p->y);
            queries.emplace_back(p->x, p->y - 0.5);
        }
    }
    std::uniform_int_distribution<int> lattice(-16, 16);
    for (int i = 0; i < 80; ++i) queries.emplace_back(lattice(rng) * 0.5, lattice(rng) * 0.5);
    return queries;
}

PointList Path(const std::vector<Vector2D>& queries, std::mt19937& rng, int n) {
    std::uniform_int_distribution<size_t> pick(0, queries.size() - 1);
    PointList path;
    for (int i = 0; i < n; ++i) path.push_back(std::make_shared<Vector2D>(queries[pick(rng)]));
    return path;
}

}  // namespace

TEST(HoleBoxesTest, AnswersAsTheWalksOverEveryHole) {
    for (int kind = 0; kind < 3; ++kind) {
        for (unsigned seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", seed " << seed);
            std::mt19937 rng(seed);
            const Polygon2DPtr polygon = MakeCase(rng, kind);
            const HoleBoxes boxes(*polygon);
            const std::vector<Vector2D> queries = Queries(*polygon, rng);
            for (const Vector2D& q : queries) {
                ASSERT_EQ(boxes.PointInHole(q), polygon->PointInHole(q)) << q.x << ", " << q.y;
                ASSERT_EQ(boxes.PointInPoly(q), polygon->PointInPoly(q)) << q.x << ", " << q.y;
            }
            for (int i = 0; i < 200; ++i) {
                const PointList path = Path(queries, rng, 2 + i % 4);
                const Pair2D segment(path[0], path[1]);
                const PointList fast = boxes.GetListLineIntersectPoly(segment);
                const PointList full = polygon->GetListLineIntersectPoly(segment);
                ASSERT_EQ(fast.size(), full.size());
                for (size_t k = 0; k < fast.size(); ++k) {
                    EXPECT_EQ(fast[k]->x, full[k]->x);
                    EXPECT_EQ(fast[k]->y, full[k]->y);
                }
                EXPECT_EQ(boxes.GetListSliceIntersectHoles(path), polygon->GetListSliceIntersectHoles(path));

                const ComplexCollision withBoxes(*polygon, path, &boxes);
                const ComplexCollision walked(*polygon, path);
                ASSERT_EQ(withBoxes.crossedEdges.size(), walked.crossedEdges.size());
                for (size_t k = 0; k < walked.crossedEdges.size(); ++k) {
                    EXPECT_EQ(withBoxes.crossedEdges[k].A, walked.crossedEdges[k].A);
                    EXPECT_EQ(withBoxes.crossedEdges[k].B, walked.crossedEdges[k].B);
                }
                ASSERT_EQ(withBoxes.points.size(), walked.points.size());
                EXPECT_EQ(withBoxes.collisionCount, walked.collisionCount);
                EXPECT_EQ(withBoxes.unsupported, walked.unsupported);
            }
        }
    }
}
