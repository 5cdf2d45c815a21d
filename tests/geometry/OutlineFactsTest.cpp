// An outline cut from another is checked from what was found of the old one
// and the edges that differ. Those answers must be the full checks' answers:
// seeded outlines (simple, crossing themselves, with repeated points) cut in
// the ways the free-hand slice cuts them, with holes on, beside and across
// the new edges.

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "geometry/shapes/EdgeGrid.h"
#include "geometry/slice/HoleAssignment.h"
#include "geometry/slice/SliceInputChecks.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;

namespace {

PointList Points(const test_support::Ring& ring) {
    return *test_support::MakePoints(ring);
}

// The ring gets a list of its own, but the point objects stay shared with the source.
Polygon2DPtr Ring(const PointList& points) {
    return std::make_shared<Polygon2D>(std::make_shared<PointList>(points));
}

// Old outlines of about 10 across, centred on the origin.
struct OutlineKind {
    const char* name;
    std::function<PointList(std::mt19937&)> make;
};

const OutlineKind kOutlines[] = {
    {"simple",
     [](std::mt19937& rng) { return Points(test_support::NoisyCircle(300, 10.0, 0.05, 0, 0, rng)); }},
    {"crossing itself",
     [](std::mt19937& rng) {
         PointList points = Points(test_support::NoisyCircle(200, 10.0, 0.05, 0, 0, rng));
         // Moving two points to far-off places in the order makes the edges at them run right
         // across the outline and through each other.
         std::swap(points[20], points[120]);
         return points;
     }},
    {"repeated points",
     [](std::mt19937& rng) {
         PointList doubled;
         for (const Vector2DPtr& p : Points(test_support::NoisyCircle(120, 10.0, 0.05, 0, 0, rng))) {
             doubled.push_back(p);
             // The copy is a separate object at the same place, so every second edge has no
             // length. The test still expects such an outline to count as simple.
             doubled.push_back(p->Copy());
         }
         return doubled;
     }},
    {"small", [](std::mt19937& rng) { return Points(test_support::NoisyCircle(12, 10.0, 0.3, 0, 0, rng)); }},
};

// A path of a few points across the outline's middle.
PointList Stretch(std::mt19937& rng) {
    // A corner of this range is 7 * sqrt(2), about 9.9, from the centre. The points are drawn
    // independently, so the path may cross itself.
    std::uniform_real_distribution<double> coordinate(-7.0, 7.0);
    PointList path;
    const int n = std::uniform_int_distribution<int>(1, 6)(rng);
    for (int i = 0; i < n; ++i) path.push_back(std::make_shared<Vector2D>(coordinate(rng), coordinate(rng)));
    return path;
}

// Small holes on a lattice, and some on the path: around a path point (the
// path crosses them), with a vertex on a path point (touching it), or
// crossing the old outline.
PolygonList Holes(std::mt19937& rng, const PointList& outline, const PointList& path) {
    PolygonList holes;
    // This gives 81 holes, 2 apart. The corner ones are centred at (8, 8) and its mirror places,
    // about 11.3 out, so some holes lie beyond an outline of radius 10.
    for (int i = -4; i <= 4; ++i)
        for (int j = -4; j <= 4; ++j)
            holes.push_back(Ring(Points(test_support::NoisyCircle(5, 0.6, 0.2, i * 2.0, j * 2.0, rng))));
    for (const Vector2DPtr& p : path) {
        holes.push_back(Ring(Points(test_support::NoisyCircle(5, 0.4, 0.2, p->x, p->y, rng))));
        PointList touching = Points(test_support::NoisyCircle(4, 0.5, 0.2, p->x + 0.5, p->y, rng));
        // The circle is centred 0.5 to the right of the path point, and one of its vertices is
        // replaced by a copy of that point, so path and hole meet there exactly but don't share an
        // object.
        touching[2] = p->Copy();
        holes.push_back(Ring(touching));
    }
    const Vector2D& edge = *outline[outline.size() / 3];
    holes.push_back(Ring(Points(test_support::NoisyCircle(5, 0.5, 0.2, edge.x, edge.y, rng))));
    return holes;
}

PointList Reversed(const PointList& points) {
    return PointList(points.rbegin(), points.rend());
}

// New outlines made from the old one as the free-hand slice makes them, each
// a list of pieces, and the holes they are given.
struct Derived {
    std::vector<PointList> pieces;
    PolygonList holes;
};

// The arguments are the old outline, the path, the holes and the generator, in that order.
struct Derivation {
    const char* name;
    std::function<Derived(const PointList&, const PointList&, const PolygonList&, std::mt19937&)> make;
};

// An index from 0 to n - 1. n must be at least 1, since n - 1 would wrap round at zero.
size_t Pick(std::mt19937& rng, size_t n) {
    return std::uniform_int_distribution<size_t>(0, n - 1)(rng);
}

const Derivation kDerivations[] = {
    {"same points, new objects",
     [](const PointList& old, const PointList&, const PolygonList& holes, std::mt19937&) {
         PointList copy;
         // With every point copied, old edges can be recognised by their coordinates but not by
         // their pointers.
         for (const Vector2DPtr& p : old) copy.push_back(p->Copy());
         return Derived{{copy}, holes};
     }},
    {"started elsewhere",
     [](const PointList& old, const PointList&, const PolygonList& holes, std::mt19937& rng) {
         PointList rotated = old;
         std::rotate(rotated.begin(), rotated.begin() + static_cast<long>(Pick(rng, old.size())),
                     rotated.end());
         return Derived{{rotated}, holes};
     }},
    {"turned round",
     [](const PointList& old, const PointList&, const PolygonList& holes, std::mt19937&) {
         return Derived{{Reversed(old)}, holes};
     }},
    {"a bay cut off along the path",
     [](const PointList& old, const PointList& path, const PolygonList& holes, std::mt19937& rng) {
         // Drops `length` points from i onwards, at most half of them, and lets the path bridge
         // the gap. With n = 12, i = 10 and length = 3, points 10, 11 and 0 go and 1 to 9 stay in
         // order.
         const size_t n = old.size(), i = Pick(rng, n), length = 1 + Pick(rng, n / 2);
         PointList cut;
         for (size_t k = 0; k < n - length; ++k) cut.push_back(old[(i + length + k) % n]);
         cut.insert(cut.end(), path.begin(), path.end());
         return Derived{{cut}, holes};
     }},
    {"opened into a hole",
     [](const PointList& old, const PointList& path, const PolygonList& holes, std::mt19937& rng) {
         const size_t n = old.size(), i = Pick(rng, n), h = Pick(rng, holes.size());
         PointList opened(old.begin(), old.begin() + static_cast<long>(i));
         // A new point between old[i] and the one before it is where the outline is opened. The
         // modulo makes the last point the neighbour when i is 0.
         opened.push_back(std::make_shared<Vector2D>((old[i]->x + old[(i + n - 1) % n]->x) / 2, old[i]->y));
         opened.insert(opened.end(), path.begin(), path.end());
         const PointList& ring = *holes[h]->points;
         // The hole is walked backwards between two runs along the path, out and back, so the
         // path's edges appear twice in opposite directions.
         opened.insert(opened.end(), ring.rbegin(), ring.rend());
         opened.insert(opened.end(), path.rbegin(), path.rend());
         opened.insert(opened.end(), old.begin() + static_cast<long>(i), old.end());
         PolygonList others = holes;
         // The hole is now part of the outline, so it must not be handed out as a hole as well.
         others.erase(others.begin() + static_cast<long>(h));
         return Derived{{opened}, others};
     }},
    {"split in two along the path",
     [](const PointList& old, const PointList& path, const PolygonList& holes, std::mt19937& rng) {
         // The offset from i is 1 to n - 1, so j never equals i and both pieces get old points.
         // With n = 12, i = 10 and j = 2, one piece gets 10, 11, 0, 1 and the other 2 to 9.
         const size_t n = old.size(), i = Pick(rng, n), j = (i + 1 + Pick(rng, n - 1)) % n;
         PointList one, two;
         for (size_t k = i; k != j; k = (k + 1) % n) one.push_back(old[k]);
         // The two pieces follow the path in opposite directions, so both keep the direction of
         // the old outline.
         one.insert(one.end(), path.rbegin(), path.rend());
         for (size_t k = j; k != i; k = (k + 1) % n) two.push_back(old[k]);
         two.insert(two.end(), path.begin(), path.end());
         return Derived{{one, two}, holes};
     }},
    {"holes in another order",
     [](const PointList& old, const PointList&, const PolygonList& holes, std::mt19937& rng) {
         PolygonList shuffled = holes;
         // The facts were found with the holes in their first order, so an answer that relied on a
         // hole's position would show up here.
         std::shuffle(shuffled.begin(), shuffled.end(), rng);
         return Derived{{old}, shuffled};
     }},
    {"holes turned and moved",
     [](const PointList& old, const PointList&, const PolygonList& holes, std::mt19937& rng) {
         for (int k = 0; k < 6; ++k) {
             // This changes the hole's own list, which the caller's holes share. The facts were
             // found before the change, so the same polygon object now has another shape, and that
             // has to be noticed.
             PointList& ring = *holes[Pick(rng, holes.size())]->points;
             if (k % 2 == 0)
                 std::reverse(ring.begin(), ring.end());
             else
                 ring[0] = std::make_shared<Vector2D>(ring[0]->x + 1.5, ring[0]->y);
         }
         return Derived{{old}, holes};
     }},
};

// Builds new polygons on each call, so that two assignments of the same rings don't write into one
// another's hole lists.
PolygonList Pieces(const std::vector<PointList>& rings) {
    PolygonList pieces;
    for (const PointList& ring : rings) pieces.push_back(Ring(ring));
    return pieces;
}

}  // namespace

TEST(OutlineFactsTest, CheckingOnlyTheChangedEdgesAnswersAsTheFullChecks) {
    for (const OutlineKind& outline : kOutlines) {
        for (const Derivation& derivation : kDerivations) {
            for (unsigned seed = 1; seed <= 8; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << outline.name << " outline, " << derivation.name << ", seed " << seed);
                // One generator feeds the outline, path, holes and derivation in turn, so an extra
                // draw in any of them changes everything after it for that seed.
                std::mt19937 rng(seed);
                const PointList old = outline.make(rng);
                const PointList path = Stretch(rng);
                const PolygonList holes = Holes(rng, old, path);

                std::vector<OutlineFacts> found;
                // With no earlier facts to go by, this is a full assignment; it also records one
                // entry of facts for each outline.
                HoleAssignment::Assign({Ring(old)}, holes, nullptr, &found);
                ASSERT_EQ(found.size(), 1u);
                // Moved out because `found` is used again as the output of the later call, while
                // these facts are its input.
                OutlineFacts facts = std::move(found[0]);
                // The test fills in this field itself, from the full ring check.
                facts.simple = !SliceInputChecks::RingCrossesItself(old);
                // Makes sure that the outline kinds are what their names say, so that both values
                // of `simple` are really tried.
                ASSERT_EQ(facts.simple, std::string(outline.name) != "crossing itself");

                const Derived made = derivation.make(old, path, holes, rng);
                for (const PointList& ring : made.pieces)
                    EXPECT_EQ(SliceInputChecks::RingCrossesItself(ring, &facts),
                              SliceInputChecks::RingCrossesItself(ring));
                const PolygonList fast = Pieces(made.pieces);
                const PolygonList full = Pieces(made.pieces);
                HoleAssignment::Assign(fast, made.holes, &facts, &found);
                HoleAssignment::Assign(full, made.holes);
                ASSERT_EQ(found.size(), fast.size());
                // Compares the hole lists piece by piece, order included.
                for (size_t p = 0; p < fast.size(); ++p) EXPECT_EQ(*fast[p]->holes, *full[p]->holes);
            }
        }
    }
}

// What differs between two rings, edge for edge.
TEST(OutlineFactsTest, RingChangesListsTheEdgesThatDiffer) {
    const auto points = [](std::initializer_list<std::pair<double, double>> ring) {
        std::vector<Vector2D> out;
        for (const auto& [x, y] : ring) out.emplace_back(x, y);
        return out;
    };
    const std::vector<Vector2D> square = points({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    struct Case {
        const char* name;
        test_support::Ring after;
        bool told;
        std::vector<std::uint32_t> added, removed;
    };
    // Edge i ends at point i, and edge 0 is the closing one. Cutting the corner (1, 0) therefore
    // adds edges 3 and 4 and a new closing edge 0, and removes the old edges 0 and 3. Direction
    // counts, so a turned ring shares no edge with the old one. Repeats count too: of two equal
    // edges one is matched and the other is added.
    const Case cases[] = {
        {"the same", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true, {}, {}},
        {"started elsewhere", {{1, 1}, {1, 0}, {0, 0}, {0, 1}}, true, {}, {}},
        {"a corner cut off", {{0, 0}, {0, 1}, {1, 1}, {1, 0.5}, {0.5, 0}}, true, {3, 4, 0}, {0, 3}},
        {"turned round", {{1, 0}, {1, 1}, {0, 1}, {0, 0}}, true, {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"an edge twice", {{0, 0}, {0, 1}, {0, 0}, {0, 1}, {1, 1}, {1, 0}}, true, {2, 3}, {}},
        {"negative zero is another point", {{-0.0, 0}, {0, 1}, {1, 1}, {1, 0}}, true, {0, 1}, {0, 1}},
        {"empty", {}, true, {}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> added, removed;
        // The turned ring adds four edges and removes four, which a limit of 8 still allows.
        ASSERT_EQ(RingChanges(square, Points(c.after), 8, added, removed), c.told);
        // The added edges may come in any order, while the removed ones are compared unsorted and
        // so have to come ascending.
        std::sort(added.begin(), added.end());
        std::vector<std::uint32_t> wantAdded = c.added;
        std::sort(wantAdded.begin(), wantAdded.end());
        EXPECT_EQ(added, wantAdded);
        EXPECT_EQ(removed, c.removed);
    }
    // Beyond the limit nothing is told.
    std::vector<std::uint32_t> added, removed;
    EXPECT_FALSE(RingChanges(square, Points({{1, 0}, {1, 1}, {0, 1}, {0, 0}}), 3, added, removed));
}
