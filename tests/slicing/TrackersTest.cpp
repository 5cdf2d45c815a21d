#include <gtest/gtest.h>

#include <vector>

#include "engine/physics2d/Physics2D.h"
#include "slicing/SlicingState.h"
#include "slicing/gestures/ComplexTracker.h"
#include "slicing/gestures/ComplexTrail.h"
#include "slicing/gestures/LinearTracker.h"
#include "slicing/gestures/LinearTrail.h"
#include "tests/slicing/SliceScene.h"

namespace {

using engine::Vector2;

class TrackersTest : public slicing_tests::SliceSceneTest {
protected:
    // A 2 by 2 box at the origin.
    void SetUp() override {
        SliceSceneTest::SetUp();
        engine::Physics2D::SetGravity({0, 0});  // the box stays where the pointer passes
        box = SpriteBox("box", {0, 0, 0});
        Frames(1);
    }
    template <class Tracker>
    void Walk(Tracker& tracker, const std::vector<Vector2>& path) {
        for (const Vector2& p : path) InFrame([&] { tracker.Update(p, 1.0f); });
    }
    slicing::Dezera2R* box = nullptr;
};

// A cut happens once the pointer is outside again after entering (or after
// jumping over the box); a pointer left inside, or moves keeping x or y,
// cut nothing.
TEST_F(TrackersTest, TrackersCutWhenThePointerLeaves) {
    struct Case {
        const char* name;
        std::vector<Vector2> path;
        int linearSlicersAfter;  // 1: uncut, 2: cut in two
        int complexSlicersAfter;
        bool trackingLeft;
    };
    const std::vector<Case> cases = {
        {"through", {{-3, 0.1f}, {0, 0.2f}, {0.5f, 0.3f}, {3, 0.4f}}, 2, 2, false},
        {"stays inside", {{-3, 0.1f}, {0, 0.2f}, {0.5f, 0.3f}}, 1, 1, true},
        // The complex tracker records no path on a jump: its cut is one point.
        {"jumps over, then one more step", {{-3, 0.1f}, {3, 0.2f}, {4, 0.3f}}, 2, 1, false},
        {"jumps over, not yet outside again", {{-3, 0.1f}, {3, 0.2f}}, 1, 1, true},
        {"jumps over keeping y", {{-3, 0.1f}, {3, 0.1f}, {4, 0.3f}}, 1, 1, false},
    };
    for (int kind = 0; kind < 2; ++kind)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind ? "complex: " : "linear: ") + c.name);
            for (auto& h : slicing::Dezera2R::GetListCopy()) engine::GameObject::Destroy(h->gameObject());
            Frames(1);
            box = SpriteBox("box", {0, 0, 0});
            Frames(1);
            slicing::LinearTracker linear;
            slicing::ComplexTracker complex;
            if (kind == 0)
                Walk(linear, c.path);
            else
                Walk(complex, c.path);
            Frames(1);
            const int slicersAfter = kind == 0 ? c.linearSlicersAfter : c.complexSlicersAfter;
            EXPECT_EQ(slicing::Dezera2R::GetListCount(), slicersAfter);
            const auto& states = kind == 0 ? linear.trackerStates : complex.trackerStates;
            auto state = states.Find(box);
            EXPECT_EQ(state && state->tracking, c.trackingLeft);
            if (slicersAfter == 2) {
                EXPECT_FALSE(states.Contains(box));  // dropped after the cut
                double area = 0;
                for (auto& h : slicing::Dezera2R::GetList()) area += LocalArea(h->gameObject());
                EXPECT_NEAR(area, 4.0, 1e-2);
            }
        }
}

// The linear tracker cuts along the line from the last point before entering
// to the first one after leaving: here through the centre.
TEST_F(TrackersTest, LinearTrackerCutsFromEntryToExit) {
    slicing::LinearTracker tracker;
    Walk(tracker, {{-2, -0.5f}, {0, 0}, {2, 0.5f}});
    Frames(1);
    ASSERT_EQ(slicing::Dezera2R::GetListCount(), 2);
    for (auto& h : slicing::Dezera2R::GetList()) EXPECT_NEAR(LocalArea(h->gameObject()), 2.0, 1e-3);
}

// Another tracker half-way through the cut box carries on with its pieces.
TEST_F(TrackersTest, OtherTrackersCarryOnThroughThePieces) {
    slicing::LinearTracker a, b;
    slicing::State().linearTrackers.findControllerTrackers = [&] {
        return std::vector<slicing::LinearTracker*>{&a, &b};
    };
    InFrame([&] { b.Update({-3, -0.5f}); });
    InFrame([&] { b.Update({0, -0.4f}); });  // b is inside the box
    const geometry::Vector2DPtr entered = b.trackerStates.Find(box)->firstPoint;
    Walk(a, {{-3, 0.1f}, {0, 0.2f}, {3, 0.3f}});
    slicing::State().linearTrackers.findControllerTrackers = nullptr;
    Frames(1);
    ASSERT_EQ(slicing::Dezera2R::GetListCount(), 2);
    for (auto& h : slicing::Dezera2R::GetList()) {
        auto s = b.trackerStates.Find(h.get());
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->tracking);
        EXPECT_EQ(s->firstPoint, entered);
    }
}

TEST_F(TrackersTest, TrailsCutWhenTheirTailCrossesTheBox) {
    slicing::Slice2DLayer all;
    struct Case {
        const char* name;
        bool complex;
        std::vector<Vector2> path;
        float dt;   // seconds between positions
        int cutAt;  // index of the step that cuts, -1 for none
    };
    const std::vector<Case> cases = {
        {"linear, two points outside", false, {{-3, 0.1f}, {3, 0.2f}}, 0.02f, 1},
        {"linear, tail through the box", false, {{-3, 0.1f}, {0, 0.2f}, {3, 0.3f}}, 0.02f, 2},
        {"linear, first point expired", false, {{-3, 0.1f}, {3, 0.2f}}, 1.5f, -1},
        {"linear, steps below the spacing", false, {{-3, 0.1f}, {-3.03f, 0.1f}}, 0.02f, -1},
        {"complex, whole tail", true, {{-3, 0.1f}, {0, 0.2f}, {3, 0.3f}}, 0.02f, 2},
        {"complex, tail expired", true, {{-3, 0.1f}, {0, 0.2f}, {3, 0.3f}}, 1.5f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& h : slicing::Dezera2R::GetListCopy()) engine::GameObject::Destroy(h->gameObject());
        Frames(1);
        box = SpriteBox("box", {0, 0, 0});
        Frames(1);
        slicing::LinearTrail linear;
        slicing::ComplexTrail complex;
        int cutAt = -1;
        for (int i = 0; i < static_cast<int>(c.path.size()); ++i) {
            InFrame([&] {
                const geometry::Vector2D p(c.path[i]);
                const auto results = c.complex ? complex.Update(p, 1.0f, all) : linear.Update(p, 1.0f, all);
                if (!results.empty() && cutAt < 0) cutAt = i;
            });
            Frames(1, c.dt);
        }
        EXPECT_EQ(cutAt, c.cutAt);
        EXPECT_EQ(slicing::Dezera2R::GetListCount(), c.cutAt < 0 ? 1 : 2);
    }
}

}  // namespace
