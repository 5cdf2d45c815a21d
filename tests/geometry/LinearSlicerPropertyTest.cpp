// The straight slice on input nobody here drew: seeded random polygons with
// holes and random segments, and the shared real-world polygons; the single
// walk of the common cut against the general path.

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "SliceChecks.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/linear/LinearSlicer.h"
#include "geometry/linear/LinearSlicerSingleWalk.h"
#include "geometry/shapes/Math2D.h"
#include "geometry/slice/SliceInputChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using geometry_tests::CheckPieces;
using geometry_tests::InMaterial;

namespace {

class LinearSlicerProperty : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Refusals are expected by the thousand here.
        Dezera2RStaticFlag::debugWarnings = false;
    }
    void TearDown() override {
        Dezera2RStaticFlag::debugWarnings = true;
        EngineTest::TearDown();
    }
};

Pair2D Segment(double ax, double ay, double bx, double by) {
    return Pair2D(std::make_shared<Vector2D>(ax, ay), std::make_shared<Vector2D>(bx, by));
}

// Samples points over the input's bounds: each lies in at most one piece,
// and in one exactly when it lies in the input's material.
std::string CheckMaterial(const Polygon2D& input, Slice2D& result, std::mt19937& rng, int samples) {
    const engine::Rect bounds = input.GetBounds();
    std::uniform_real_distribution<double> ux(bounds.xMin(), bounds.xMax());
    std::uniform_real_distribution<double> uy(bounds.yMin(), bounds.yMax());
    std::ostringstream problems;
    for (int i = 0; i < samples; ++i) {
        const double x = ux(rng), y = uy(rng);
        int holders = 0;
        for (const auto& piece : result.GetPolygons()) holders += InMaterial(*piece, x, y) ? 1 : 0;
        const int expected = InMaterial(input, x, y) ? 1 : 0;
        if (holders != expected) {
            problems << "(" << x << ", " << y << ") is in " << holders << " pieces, expected " << expected
                     << "; ";
            break;
        }
    }
    return problems.str();
}

}  // namespace

TEST_F(LinearSlicerProperty, RandomPolygonsKeepTheirMaterial) {
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int cut = 0;
    for (int round = 0; round < 1500; ++round) {
        Polygon2DPtr polygon = test_support::RandomPolygonWithHoles(rng, 10.0, 4);
        // A copy for the checks: slicing shares and reorders the input.
        const Polygon2D before(*polygon);
        const double area = polygon->GetArea();
        const auto coordinate = [&] { return (unit(rng) * 2.6 - 1.3) * 10.0; };
        const Pair2D segment = Segment(coordinate(), coordinate(), coordinate(), coordinate());
        Slice2DPtr result = LinearSlicer::Slice(polygon, segment);
        if (result->GetPolygons().empty()) continue;
        ++cut;
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(CheckPieces(*result, area), "");
        ASSERT_EQ(CheckMaterial(before, *result, rng, 200), "");
    }
    // Most random segments reach the shape.
    EXPECT_GT(cut, 500);
}

namespace {

PointListPtr Snapped(const PointList& ring, double grid) {
    auto snapped = std::make_shared<PointList>();
    for (const auto& p : ring)
        snapped->push_back(
            std::make_shared<Vector2D>(std::round(p->x / grid) * grid, std::round(p->y / grid) * grid));
    return snapped;
}

// Whether any edge of one ring meets an edge of the other (touching counts).
bool RingsMeet(const PointList& a, const PointList& b) {
    const auto side = [](const Vector2D& u, const Vector2D& v, const Vector2D& w) {
        const double t = (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
        return (t > 0) - (t < 0);
    };
    for (size_t i = 0; i < a.size(); ++i) {
        const Vector2D& p1 = *a[(i + a.size() - 1) % a.size()];
        const Vector2D& p2 = *a[i];
        for (size_t j = 0; j < b.size(); ++j) {
            const Vector2D& q1 = *b[(j + b.size() - 1) % b.size()];
            const Vector2D& q2 = *b[j];
            const int o1 = side(p1, p2, q1), o2 = side(p1, p2, q2);
            if (o1 * o2 <= 0 && side(q1, q2, p1) * side(q1, q2, p2) <= 0 && !(o1 == 0 && o2 == 0))
                return true;
        }
    }
    return false;
}

}  // namespace

// Snapped to a grid, with segments between grid points: cuts run through
// vertices and along edges, holes are often self-touching rings.
TEST_F(LinearSlicerProperty, SnappedPolygonsKeepTheirMaterial) {
    std::mt19937 rng(77);
    std::uniform_int_distribution<int> gridPoint(-13, 13);
    int cut = 0;
    for (int round = 0; round < 3000; ++round) {
        Polygon2DPtr drawn = test_support::RandomPolygonWithHoles(rng, 10.0, 3);
        PointListPtr outline = Snapped(*drawn->points, 1.0);
        if (geometry_tests::RingCrossesItself(*outline)) continue;
        auto polygon = std::make_shared<Polygon2D>(outline);
        bool valid = true;
        for (const auto& hole : *drawn->holes) {
            PointListPtr ring = Snapped(*hole->points, 0.5);
            valid = !geometry_tests::RingCrossesItself(*ring) && !RingsMeet(*ring, *outline);
            for (const auto& other : *polygon->holes) valid = valid && !RingsMeet(*ring, *other->points);
            if (!valid) break;
            polygon->AddHole(std::make_shared<Polygon2D>(ring));
        }
        if (!valid) continue;
        const Polygon2D before(*polygon);
        const double area = geometry_tests::MaterialArea(*polygon);
        const Pair2D segment = Segment(gridPoint(rng), gridPoint(rng), gridPoint(rng), gridPoint(rng));
        Slice2DPtr result = LinearSlicer::Slice(polygon, segment);
        if (result->GetPolygons().empty()) continue;
        ++cut;
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(CheckPieces(*result, area), "");
        ASSERT_EQ(CheckMaterial(before, *result, rng, 100), "");
    }
    EXPECT_GT(cut, 500);
}

TEST_F(LinearSlicerProperty, RealPolygonsCutThroughTheirCentre) {
    const auto dir = test_support::PolygonFixturesDir();
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << "polygon fixtures missing at " << dir;
    int cut = 0;
    for (const auto& file : test_support::ListPolygonFixtures(dir)) {
        for (const bool horizontal : {true, false}) {
            SCOPED_TRACE(file.filename().string() + (horizontal ? " horizontal" : " vertical"));
            std::string error;
            Polygon2DPtr polygon = test_support::LoadPolygonFixture(file, error);
            ASSERT_TRUE(polygon) << error;
            const double area = geometry_tests::MaterialArea(*polygon);
            const engine::Rect b = polygon->GetBounds();
            const engine::Vector2 c = b.center();
            const double mx = b.width * 0.1 + 1.0, my = b.height * 0.1 + 1.0;
            const Pair2D segment = horizontal ? Segment(b.xMin() - mx, c.y, b.xMax() + mx, c.y)
                                              : Segment(c.x, b.yMin() - my, c.x, b.yMax() + my);
            // A self-crossing ring has loops wound the other way; cut off,
            // they come out counter-clockwise, and only signed areas add up.
            bool crossesItself = geometry_tests::RingCrossesItself(*polygon->points);
            for (const auto& hole : *polygon->holes)
                crossesItself |= geometry_tests::RingCrossesItself(*hole->points);
            Slice2DPtr result = LinearSlicer::Slice(polygon, segment);
            if (result->GetPolygons().empty()) continue;
            ++cut;
            EXPECT_EQ(CheckPieces(*result, area, !crossesItself), "");
        }
    }
    EXPECT_GT(cut, 0);
}

namespace {

// A polygon with lists of its own over the same point objects, holes
// included, so that two slices of the same shape can be told apart.
Polygon2DPtr Twin(const Polygon2D& polygon) {
    auto twin = std::make_shared<Polygon2D>(std::make_shared<PointList>(*polygon.points));
    for (const auto& hole : *polygon.holes) twin->AddHole(Twin(*hole));
    return twin;
}

// Compares two results point by point: a point of the input must be the same
// object in both, a new point must have the same coordinates, and new points
// shared within one result must be shared the same way in the other.
class ResultComparer {
public:
    explicit ResultComparer(const Polygon2D& input) { Collect(input); }

    std::string Compare(Slice2D& fast, Slice2D& general) {
        std::ostringstream problems;
        ComparePolygons(fast.GetPolygons(), general.GetPolygons(), "pieces", problems);
        ComparePoints(fast.GetCollisions(), general.GetCollisions(), "collisions", problems);
        if (fast.slices.size() != general.slices.size()) {
            problems << "slices: " << fast.slices.size() << " against " << general.slices.size() << "; ";
        } else {
            for (size_t i = 0; i < fast.slices.size(); ++i)
                ComparePoints(*fast.slices[i], *general.slices[i], "slice " + std::to_string(i), problems);
        }
        return problems.str();
    }

private:
    void Collect(const Polygon2D& polygon) {
        for (const auto& p : *polygon.points) inputPoints_.insert(p.get());
        for (const auto& hole : *polygon.holes) Collect(*hole);
    }
    void ComparePoints(const PointList& a, const PointList& b, const std::string& where,
                       std::ostringstream& problems) {
        if (a.size() != b.size()) {
            problems << where << ": " << a.size() << " points against " << b.size() << "; ";
            return;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            const Vector2D* pa = a[i].get();
            const Vector2D* pb = b[i].get();
            const bool inputA = inputPoints_.count(pa) > 0;
            if (inputA || inputPoints_.count(pb) > 0) {
                if (pa != pb) problems << where << ": point " << i << " is not the input's same object; ";
            } else if (pa->x != pb->x || pa->y != pb->y) {
                problems << where << ": point " << i << " at (" << pa->x << ", " << pa->y << ") against ("
                         << pb->x << ", " << pb->y << "); ";
            } else if (!Pairs(pa, pb, pointsA_, pointsB_)) {
                problems << where << ": point " << i << " is shared differently; ";
            }
        }
    }
    void ComparePolygons(const PolygonList& a, const PolygonList& b, const std::string& where,
                         std::ostringstream& problems) {
        if (a.size() != b.size()) {
            problems << where << ": " << a.size() << " polygons against " << b.size() << "; ";
            return;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            const std::string name = where + " " + std::to_string(i);
            if (!Pairs(a[i]->points.get(), b[i]->points.get(), listsA_, listsB_))
                problems << name << ": outline lists shared differently; ";
            ComparePoints(*a[i]->points, *b[i]->points, name, problems);
            ComparePolygons(*a[i]->holes, *b[i]->holes, name + " holes", problems);
        }
    }
    // Whether a and b correspond, recording them the first time either is met.
    template <class T>
    static bool Pairs(const T* a, const T* b, std::map<const T*, const T*>& ab,
                      std::map<const T*, const T*>& ba) {
        const auto [ia, newA] = ab.emplace(a, b);
        const auto [ib, newB] = ba.emplace(b, a);
        return newA == newB && ia->second == b && ib->second == a;
    }

    std::set<const Vector2D*> inputPoints_;
    std::map<const Vector2D*, const Vector2D*> pointsA_, pointsB_;
    std::map<const PointList*, const PointList*> listsA_, listsB_;
};

// A convex polygon: `n` corners at sorted random angles on a circle.
Polygon2DPtr RandomConvex(std::mt19937& rng, double radius) {
    std::uniform_int_distribution<int> count(3, 40);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * M_PI);
    std::vector<double> angles(static_cast<size_t>(count(rng)));
    for (double& a : angles) a = angle(rng);
    std::sort(angles.begin(), angles.end());
    test_support::Ring ring;
    for (double a : angles) ring.push_back({radius * std::cos(a), radius * std::sin(a)});
    return test_support::MakePolygon(ring);
}

// LinearSlicer::Slice of `shape` against the general path (normalised, then
// SliceBySplitSlices) on twins of it: the same result, or a description of
// the difference. `cut` is set when the slice made pieces.
std::string CompareWithGeneralPath(const Polygon2D& shape, const Pair2D& segment, bool& cut) {
    Polygon2DPtr viaEntry = Twin(shape);
    Polygon2DPtr viaGeneral = Twin(shape);
    ResultComparer comparer(shape);
    Slice2DPtr fast = LinearSlicer::Slice(viaEntry, segment);
    cut = !fast->GetPolygons().empty();
    viaGeneral->Normalize();
    if (!SliceInputChecks::Overlaps(Math2D::GetBounds(segment), viaGeneral->GetBounds()))
        return cut ? "pieces from a slice clear of the polygon" : "";
    Slice2DPtr general = LinearSlicer::SliceBySplitSlices(viaGeneral, segment);
    return comparer.Compare(*fast, *general);
}

}  // namespace

// The entry point takes a single walk for the common cut; the general path
// (normalised, then SliceBySplitSlices) must give exactly the same result:
// the same pieces in the same order, the same shared points, the same
// collisions and cut lines.
TEST_F(LinearSlicerProperty, TheSingleWalkGivesWhatTheGeneralPathGives) {
    std::mt19937 rng(4711);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int cut = 0;
    for (int round = 0; round < 6000; ++round) {
        Polygon2DPtr shape;
        switch (round % 3) {
            case 0:
                shape = RandomConvex(rng, 10.0);
                break;
            case 1:
                shape = test_support::MakePolygon(
                    test_support::NoisyCircle(8 + round % 200, 10.0, 0.4, 0, 0, rng));
                break;
            default:
                shape = test_support::RandomPolygonWithHoles(rng, 10.0, 3);
                break;
        }
        // Some shapes come counter-clockwise, to be turned round on the way.
        if (round % 5 == 0) std::reverse(shape->points->begin(), shape->points->end());
        const auto coordinate = [&] { return (unit(rng) * 2.6 - 1.3) * 10.0; };
        const Pair2D segment = Segment(coordinate(), coordinate(), coordinate(), coordinate());
        bool made = false;
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(CompareWithGeneralPath(*shape, segment, made), "");
        if (made) ++cut;
    }
    EXPECT_GT(cut, 2000);
}

// Dense noisy outlines, whose edges at the cut run almost along it, with no
// hole, one hole around the middle or two side by side; nearly level cuts
// run through one hole, through both or past them.
TEST_F(LinearSlicerProperty, TheSingleWalkGivesWhatTheGeneralPathGivesOnDenseRingsWithHoles) {
    std::mt19937 rng(815);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int cut = 0;
    for (int round = 0; round < 240; ++round) {
        const int vertices = 64 + static_cast<int>(unit(rng) * 600.0);
        const test_support::Ring outline = test_support::NoisyCircle(vertices, 10.0, 0.2, 0, 0, rng);
        std::vector<test_support::Ring> holes;
        const int holeVertices = std::max(8, vertices / 4);
        if (round % 3 == 1) holes.push_back(test_support::NoisyCircle(holeVertices, 4.0, 0.2, 0, 0, rng));
        if (round % 3 == 2) {
            holes.push_back(test_support::NoisyCircle(holeVertices, 2.0, 0.2, -4.5, 0, rng));
            holes.push_back(test_support::NoisyCircle(holeVertices, 2.0, 0.2, 4.5, 0, rng));
        }
        Polygon2DPtr shape = test_support::MakePolygon(outline, holes);
        if (round % 4 == 0) std::reverse(shape->points->begin(), shape->points->end());
        double y = (unit(rng) * 2.0 - 1.0) * 6.0;
        double tilt = (unit(rng) * 2.0 - 1.0) * 0.5;
        // Every other cut runs level through a vertex of the outline, or a
        // hair beside it.
        if (round % 2 == 1) {
            static constexpr double kBeside[] = {0.0, 1e-15, -1e-13, 1e-11, -1e-9};
            const auto& vertex = outline[static_cast<size_t>(unit(rng) * (vertices / 8))];
            y = vertex.second + kBeside[(round / 2) % 5] * 10.0;
            tilt = 0.0;
        }
        const Pair2D segment = Segment(-15.0, y - tilt, 15.0, y + tilt);
        bool made = false;
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(CompareWithGeneralPath(*shape, segment, made), "");
        if (made) ++cut;
    }
    EXPECT_GT(cut, 200);
}

// One hole, anywhere inside, each ring turned either way; cuts at any angle
// through the hole, past it, along its far side (a sliver of material or of
// hole), and through the hole near the outline's edge.
TEST_F(LinearSlicerProperty, TheSingleWalkGivesWhatTheGeneralPathGivesThroughOneHole) {
    std::mt19937 rng(2718);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int cut = 0;
    for (int round = 0; round < 600; ++round) {
        const int vertices = 8 + static_cast<int>(unit(rng) * 400.0);
        const double holeRadius = 0.5 + unit(rng) * 5.0;
        const double reach = 9.0 - holeRadius;
        const double cx = (unit(rng) * 2.0 - 1.0) * reach * 0.7;
        const double cy = (unit(rng) * 2.0 - 1.0) * reach * 0.7;
        const test_support::Ring outline = test_support::NoisyCircle(vertices, 10.0, 0.1, 0, 0, rng);
        test_support::Ring hole =
            test_support::NoisyCircle(std::max(3, vertices / 4), holeRadius, 0.1, cx, cy, rng);
        if (round % 3 == 0) std::reverse(hole.begin(), hole.end());
        Polygon2DPtr shape = test_support::MakePolygon(outline, {hole});
        if (round % 4 == 1) std::reverse(shape->points->begin(), shape->points->end());
        const double angle = unit(rng) * M_PI;
        const double dx = std::cos(angle), dy = std::sin(angle);
        // The offset of the cut's line from the hole's centre, across it.
        double offset = (unit(rng) * 2.0 - 1.0) * holeRadius * 1.2;
        if (round % 5 == 2) {
            // Through the hole's point farthest along the normal, or a hair beside it.
            static constexpr double kBeside[] = {0.0, 1e-12, -1e-12, 1e-7, -1e-7, 1e-4, -1e-4};
            double far = -INFINITY;
            for (const auto& [x, y] : hole) far = std::max(far, -(x - cx) * dy + (y - cy) * dx);
            offset = far + kBeside[(round / 5) % 7];
        }
        const double px = cx - dy * offset, py = cy + dx * offset;
        const Pair2D segment = Segment(px - 15.0 * dx, py - 15.0 * dy, px + 15.0 * dx, py + 15.0 * dy);
        bool made = false;
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(CompareWithGeneralPath(*shape, segment, made), "");
        if (made) ++cut;
    }
    EXPECT_GT(cut, 400);
}

// The ring scan against a plain vertex-by-vertex walk: the same signed sum
// (its terms added in order), the same straddling edges with the same sums
// before them, bounds and least distance, on rings of odd and even sizes,
// crossed a few times or often (past the scan's buffer).
TEST(LinearSlicerScan, MatchesAVertexByVertexWalk) {
    std::mt19937 rng(1618);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 0; round < 400; ++round) {
        const int vertices = 1 + static_cast<int>(unit(rng) * 300.0);
        const test_support::Ring ring =
            test_support::NoisyCircle(vertices, 10.0, round % 2 ? 0.9 : 0.1, 0, 0, rng);
        const Polygon2DPtr polygon = test_support::MakePolygon(ring);
        const PointList& points = *polygon->points;
        const double y = (unit(rng) * 2.0 - 1.0) * 8.0;
        const Vector2D a(-12.0, y), b(12.0, y + (unit(rng) * 2.0 - 1.0) * 4.0);
        const LinearSlicerSingleWalk::RingScan scan = LinearSlicerSingleWalk::Scan(points, a, b);

        const size_t n = points.size();
        const auto side = [&](const Vector2D& v) {
            return (b.x - a.x) * (a.y - v.y) - (b.y - a.y) * (a.x - v.x);
        };
        double sum = 0.0, nearest = INFINITY;
        double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
        std::vector<LinearSlicerSingleWalk::Straddle> straddles;
        for (size_t i = 0; i < n; ++i) {
            const Vector2D& p = *points[(i + n - 1) % n];
            const Vector2D& q = *points[i];
            const double term = (q.x - p.x) * (q.y + p.y);
            if ((side(p) > 0.0) != (side(q) > 0.0)) straddles.push_back({i, sum, term});
            sum += term;
            nearest = std::min(nearest, std::fabs(side(q)));
            minX = std::min(minX, q.x);
            minY = std::min(minY, q.y);
            maxX = std::max(maxX, q.x);
            maxY = std::max(maxY, q.y);
        }
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(n) + " vertices");
        EXPECT_EQ(scan.sum, sum);
        EXPECT_EQ(scan.nearest, nearest);
        EXPECT_EQ(scan.minX, minX);
        EXPECT_EQ(scan.minY, minY);
        EXPECT_EQ(scan.maxX, maxX);
        EXPECT_EQ(scan.maxY, maxY);
        ASSERT_EQ(scan.straddles.size(), straddles.size());
        for (size_t k = 0; k < straddles.size(); ++k) {
            EXPECT_EQ(scan.straddles[k].edge, straddles[k].edge);
            EXPECT_EQ(scan.straddles[k].before, straddles[k].before);
            EXPECT_EQ(scan.straddles[k].term, straddles[k].term);
        }
    }
}
