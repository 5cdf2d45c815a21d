#include <gtest/gtest.h>

#include "slicing/object/SliceForces.h"
#include "tests/slicing/SliceScene.h"

namespace slicing_tests {
namespace {

using engine::GameObject;
using engine::Vector2;
using geometry::Slice2D;
using slicing::SliceForces;

class SliceForcesTest : public SliceSceneTest {
protected:
    // Two weightless 1 kg boxes as the pieces of a result with the given
    // cut and crossing points.
    geometry::Slice2DPtr Result(std::vector<Vector2> cut, std::vector<Vector2> crossings,
                                bool bodies = true) {
        const float y = 10.0f * static_cast<float>(made_++);  // apart from the others
        auto slice = Slice2D::Create(nullptr, geometry::Slice2DType::Linear);
        for (auto& p : cut) slice->slice.push_back(std::make_shared<geometry::Vector2D>(p));
        for (auto& p : crossings) slice->AddCollision(std::make_shared<geometry::Vector2D>(p));
        for (float x : {-2.0f, 2.0f}) {
            GameObject* g = GameObject::Create("Piece");
            g->transform()->SetPosition({x, y, 0});
            g->AddComponent<engine::BoxCollider2D>();
            if (bodies) g->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
            slice->AddPieceObject(engine::Handle<GameObject>(g));
        }
        return slice;
    }
    int made_ = 0;
    static Vector2 Velocity(const geometry::Slice2DPtr& s, int i) {
        return (*s->pieceObjects)[static_cast<size_t>(i)]->GetComponent<engine::Rigidbody2D>()->velocity();
    }
};

TEST_F(SliceForcesTest, StraightSlicesPushEveryPieceAtEveryCrossing) {
    // One physics step of 0.02 s: each push of 10 N adds 0.2 m/s to a 1 kg body.
    struct Case {
        bool trail;
        float expectedY;
    };
    for (const Case c : {Case{false, 0.4f}, Case{true, -0.4f}}) {
        auto s = Result({{0, -5}, {0, 5}}, {{-2, 0.5f}, {2, 0.5f}});
        c.trail ? SliceForces::LinearTrail(*s, 10) : SliceForces::LinearSlice(*s, 10);
        Frames(1);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(Velocity(s, i).y, c.expectedY, 1e-3f);
            EXPECT_NEAR(Velocity(s, i).x, 0.0f, 1e-3f);
        }
    }
}

TEST_F(SliceForcesTest, FreeHandSlicesPushAlongConsecutiveCrossingsScaledByTheirCount) {
    auto one = Result({}, {{0, 0}});
    SliceForces::ComplexSlice(*one, 10);
    auto three = Result({}, {{-2, 0}, {0, 0}, {2, 0}});
    SliceForces::ComplexTrail(*three, 10);
    Frames(1);
    EXPECT_EQ(Velocity(one, 0), Vector2(0, 0));
    // Two pushes of 10 * 2 / 3 N along +x.
    EXPECT_NEAR(Velocity(three, 0).x, 2 * 10.0f * 2 / 3 * 0.02f, 1e-3f);
}

TEST_F(SliceForcesTest, ExplosionsPullTowardsThePointAndSkipPiecesWithoutBodies) {
    auto s = Result({}, {});
    SliceForces::ExplodeByPoint(*s, 5, geometry::Vector2D(0, 3));  // the first pair lies at y = 0
    auto still = Result({}, {}, false);
    SliceForces::ExplodeInPoint(*still, 5, geometry::Vector2D(0, 0));
    auto empty = Slice2D::Create(nullptr, geometry::Slice2DType::Explode);
    SliceForces::LinearSlice(*empty, 5);
    Frames(1);
    EXPECT_GT(Velocity(s, 0).x, 0.0f);
    EXPECT_LT(Velocity(s, 1).x, 0.0f);
    EXPECT_GT(Velocity(s, 0).y, 0.0f);
    // Applied at the piece's own centre in the world: no spin.
    EXPECT_NEAR((*s->pieceObjects)[0]->GetComponent<engine::Rigidbody2D>()->angularVelocity(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace slicing_tests
