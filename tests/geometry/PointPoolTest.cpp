// Pooled points, lists and polygons: each is its own object, its block is never handed
// out twice while it or a weak reference to it lives, and they may be made on
// one thread and dropped on another, also after the maker has ended.

#include <cstddef>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/shapes/Polygon2D.h"
#include "geometry/shapes/Vector2D.h"

using namespace geometry;

namespace {

// Points whose coordinates name the thread and their place.
PointList MakeTagged(int thread, int count) {
    PointList points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) points.push_back(MakePoint(thread, i));
    return points;
}

void ExpectTagged(const PointList& points, int thread) {
    for (size_t i = 0; i < points.size(); ++i) {
        ASSERT_EQ(points[i]->x, thread) << i;
        ASSERT_EQ(points[i]->y, static_cast<double>(i)) << i;
    }
}

}  // namespace

TEST(PointPoolTest, PointsAreDistinctSharedObjects) {
    const Vector2D source(1.5, -2.0);
    const PointList made = {MakePoint(1.5, -2.0), MakePoint(source), MakePoint(engine::Vector2(1.5f, -2.0f)),
                            source.Copy()};
    std::set<const Vector2D*> objects;
    for (const Vector2DPtr& p : made) {
        ASSERT_TRUE(p);
        EXPECT_EQ(p.use_count(), 1);
        EXPECT_EQ(p->x, 1.5);
        EXPECT_EQ(p->y, -2.0);
        objects.insert(p.get());
    }
    EXPECT_EQ(objects.size(), made.size());

    // A weak reference keeps the block: newer points never land on it.
    std::weak_ptr<Vector2D> watcher;
    const Vector2D* watched = nullptr;
    {
        Vector2DPtr p = MakePoint(7, 7);
        watcher = p;
        watched = p.get();
    }
    EXPECT_TRUE(watcher.expired());
    const PointList later = MakeTagged(0, 5000);
    for (const Vector2DPtr& p : later) EXPECT_NE(p.get(), watched);
    ExpectTagged(later, 0);
}

TEST(PointPoolTest, PointsCrossThreadsAndOutliveTheirMaker) {
    constexpr int kThreads = 4;
    constexpr int kPoints = 20000;  // past a thread's own free list, so blocks go back to the shared one
    std::vector<PointList> lists(kThreads);
    {
        std::vector<std::thread> makers;
        for (int t = 0; t < kThreads; ++t)
            makers.emplace_back([&lists, t] { lists[static_cast<size_t>(t)] = MakeTagged(t + 1, kPoints); });
        for (std::thread& m : makers) m.join();
    }
    // The makers have ended; their points are intact and dropped elsewhere,
    // half on this thread and half on new threads that make points meanwhile.
    for (int t = 0; t < kThreads; ++t) ExpectTagged(lists[static_cast<size_t>(t)], t + 1);
    std::vector<std::thread> droppers;
    for (int t = 0; t < kThreads; ++t) {
        PointList& list = lists[static_cast<size_t>(t)];
        PointList half(list.begin() + kPoints / 2, list.end());
        list.resize(kPoints / 2);
        droppers.emplace_back([t, moved = std::move(half)]() mutable {
            const PointList own = MakeTagged(-(t + 1), kPoints);
            moved.clear();
            ExpectTagged(own, -(t + 1));
        });
    }
    for (std::thread& d : droppers) d.join();
    lists.clear();

    // Every block handed back serves again, each to one point only.
    const PointList again = MakeTagged(9, 3 * kPoints);
    ExpectTagged(again, 9);
    std::set<const Vector2D*> objects;
    for (const Vector2DPtr& p : again) objects.insert(p.get());
    EXPECT_EQ(objects.size(), again.size());
}

TEST(PointPoolTest, PolygonListsCrossThreads) {
    constexpr int kPolygons = 3000;  // past a thread's own free list
    std::vector<Polygon2DPtr> made;
    std::thread maker([&made] {
        for (int i = 0; i < kPolygons; ++i) {
            auto polygon = MakePolygon(MakePointList(MakeTagged(i, 3)));
            polygon->AddHole(std::make_shared<Polygon2D>(*polygon));
            made.push_back(polygon);
        }
    });
    maker.join();
    // Copies share the points, not the lists.
    for (int i = 0; i < kPolygons; ++i) {
        const Polygon2D& polygon = *made[static_cast<size_t>(i)];
        ExpectTagged(*polygon.points, i);
        ASSERT_EQ(polygon.holes->size(), 1u);
        const Polygon2D& hole = *polygon.holes->front();
        EXPECT_NE(hole.points, polygon.points);
        EXPECT_EQ(*hole.points, *polygon.points);
        EXPECT_TRUE(hole.holes->empty());
    }
    std::thread dropper([moved = std::move(made)]() mutable { moved.clear(); });
    dropper.join();
    const PolygonListPtr lists = MakePolygonList();
    for (int i = 0; i < kPolygons; ++i) lists->push_back(MakePolygon());
    for (const Polygon2DPtr& p : *lists) EXPECT_TRUE(p->points->empty() && p->holes->empty());
}
