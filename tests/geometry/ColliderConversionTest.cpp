// Colliders to polygon lists and back: collider precedence, paths sorted into
// holes and separate polygons (local and world), polygon and edge collider
// writing, a written polygon simulated as a body, the list operations and
// the force helper.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/adapters/Physics2DHelper.h"
#include "geometry/shapes/Polygon2DList.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using engine::GameObject;
using engine::Vector2;
using test_support::MakePoints;
using test_support::MakePolygon;
using test_support::Ring;

namespace {

class ColliderConversionTest : public test_support::EngineTest {
protected:
    void TearDown() override {
        // One test turns this flag off, and a static outlives the test. Putting it back here works
        // even when an assertion ends that test early.
        Dezera2RStaticFlag::debugWarnings = true;
        test_support::EngineTest::TearDown();
    }
};

// Corners run counter-clockwise from the lower left, and `half` is half the side, so the area is 4
// * half * half. Tests rely on both: a half of 3 gives 36, and the front point is the lower left
// corner.
std::vector<Vector2> Square(float cx, float cy, float half) {
    return {{cx - half, cy - half}, {cx + half, cy - half}, {cx + half, cy + half}, {cx - half, cy + half}};
}

Ring SquareRing(double cx, double cy, double half) {
    return {{cx - half, cy - half}, {cx + half, cy - half}, {cx + half, cy + half}, {cx - half, cy + half}};
}

// Collider paths hold floats and polygon points doubles. This narrows the polygon's points in
// their order, so that both can be compared exactly.
std::vector<Vector2> Floats(const Polygon2D& poly) {
    std::vector<Vector2> out;
    for (const Vector2DPtr& p : *poly.points) out.push_back(p->ToVector2());
    return out;
}

}  // namespace

TEST_F(ColliderConversionTest, ColliderKindsAreReadInPrecedenceOrder) {
    enum Kind { Box, Circle, Capsule, Polygon, Edge };
    struct Case {
        std::vector<Kind> kinds;
        Polygon2D::ColliderType expected;
    };
    // Together the rows fix the order: polygon and edge each come before box, box before circle,
    // circle before capsule. The row with the capsule added first still gives Circle, so the order
    // in which components were added does not decide. No collider gives None.
    const Case cases[] = {
        {{Box, Polygon}, Polygon2D::ColliderType::Polygon},
        {{Box, Circle}, Polygon2D::ColliderType::Box},
        {{Box, Edge}, Polygon2D::ColliderType::Edge},
        {{Capsule, Circle}, Polygon2D::ColliderType::Circle},
        {{Capsule}, Polygon2D::ColliderType::Capsule},
        {{}, Polygon2D::ColliderType::None},
    };
    for (const Case& c : cases) {
        GameObject* g = GameObject::Create("kinds");
        for (Kind k : c.kinds) {
            switch (k) {
                case Box:
                    g->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
                    break;
                case Circle:
                    g->AddComponent<engine::CircleCollider2D>();
                    break;
                case Capsule:
                    g->AddComponent<engine::CapsuleCollider2D>();
                    break;
                case Polygon:
                    g->AddComponent<engine::PolygonCollider2D>()->SetPoints(Square(0, 0, 3));
                    break;
                case Edge:
                    g->AddComponent<engine::EdgeCollider2D>();
                    break;
            }
        }
        EXPECT_EQ(Polygon2D::GetColliderType(*g), c.expected) << static_cast<int>(c.expected);
    }

    // Read through the kind found: the polygon, not the box.
    GameObject* both = GameObject::Create("both");
    // The box has an area of 2 * 2 = 4 and the polygon one of 36, so the area alone tells which
    // collider was read.
    both->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    both->AddComponent<engine::PolygonCollider2D>()->SetPoints(Square(0, 0, 3));
    const PolygonList list = Polygon2DList::CreateFromSceneObject(*both);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_DOUBLE_EQ(list[0]->GetArea(), 36.0);
    EXPECT_TRUE(Polygon2DList::CreateFromSceneObject(*GameObject::Create("bare")).empty());
}

TEST_F(ColliderConversionTest, MissingColliderOfTheAskedKind) {
    GameObject* g = GameObject::Create("plain");
    for (auto kind :
         {Polygon2D::ColliderType::Box, Polygon2D::ColliderType::Circle, Polygon2D::ColliderType::Capsule})
        EXPECT_TRUE(Polygon2DList::CreateFromSceneObject(*g, kind).empty());
    // One error for each of the three kinds asked for. The count is taken before the edge and
    // polygon calls below, so it says nothing about what those log.
    EXPECT_EQ(log().Count(engine::LogType::Error), 3);
    // A missing edge collider is one empty polygon; a missing polygon
    // collider an empty list.
    const PolygonList edge = Polygon2DList::CreateFromSceneObject(*g, Polygon2D::ColliderType::Edge);
    ASSERT_EQ(edge.size(), 1u);
    EXPECT_TRUE(edge[0]->points->empty());
    EXPECT_TRUE(Polygon2DList::CreateFromSceneObject(*g, Polygon2D::ColliderType::Polygon).empty());
    // A value outside the enumeration is answered with an empty list, not with a crash.
    EXPECT_TRUE(Polygon2DList::CreateFromSceneObject(*g, static_cast<Polygon2D::ColliderType>(17)).empty());
}

TEST_F(ColliderConversionTest, PathsInsideTheFirstBecomeItsHoles) {
    GameObject* g = GameObject::Create("paths");
    auto* collider = g->AddComponent<engine::PolygonCollider2D>();
    collider->SetOffset({1.0f, 0.0f});
    collider->SetPathCount(4);
    collider->SetPath(0, Square(0, 0, 4));     // A
    collider->SetPath(1, Square(0, 0, 2));     // B, inside A
    collider->SetPath(2, Square(10, 0, 1));    // C, outside
    collider->SetPath(3, Square(0, 0, 0.5f));  // D, inside the hole B
    // A takes in every later path that lies inside it, whatever the depth. D lies in the hole B,
    // yet it becomes a second hole of A and not an island, so the list holds two polygons: A with
    // holes of area 16 and 1, and C with area 4.
    const PolygonList list = Polygon2DList::CreateFromSceneObject(*g);
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(list[0]->holes->size(), 2u);
    EXPECT_DOUBLE_EQ((*list[0]->holes)[0]->GetArea(), 16.0);
    EXPECT_DOUBLE_EQ((*list[0]->holes)[1]->GetArea(), 1.0);
    EXPECT_DOUBLE_EQ(list[1]->GetArea(), 4.0);
    // The lower left corner of C is at 10 - 1 = 9, and the collider's offset of 1 moves it to 10.
    EXPECT_DOUBLE_EQ(list[1]->points->front()->x, 10.0);  // offset included

    EXPECT_TRUE(Polygon2DList::CreateFromPolygonColliderToLocalSpace(nullptr).empty());
    EXPECT_TRUE(Polygon2DList::CreateFromPolygonColliderToWorldSpace(nullptr).empty());
    // A collider without paths has no first outline to sort the others against, and gives an empty
    // list just as a null one does.
    collider->SetPathCount(0);
    EXPECT_TRUE(Polygon2DList::CreateFromPolygonColliderToLocalSpace(collider).empty());
}

TEST_F(ColliderConversionTest, WorldSpacePathsFollowTheTransform) {
    GameObject* g = GameObject::Create("world");
    g->transform()->SetPosition({5.0f, 1.0f, 0.0f});
    g->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    auto* collider = g->AddComponent<engine::PolygonCollider2D>();
    collider->SetPathCount(2);
    collider->SetPath(0, Square(0, 0, 1));
    collider->SetPath(1, Square(0, 0, 0.5f));
    const PolygonList world = Polygon2DList::CreateFromPolygonColliderToWorldSpace(collider);
    ASSERT_EQ(world.size(), 1u);
    ASSERT_EQ(world[0]->holes->size(), 1u);
    // The scale doubles each side: the outer half becomes 2 with area 16, the hole's half 1 with
    // area 4. GetArea takes the hole off.
    EXPECT_NEAR(world[0]->GetArea(), 16.0 - 4.0, 1e-5);
    const engine::Rect b = world[0]->GetBounds();
    // The centre moves to (5, 1) and the half side is 2, so the lower left corner is at (3, -1).
    EXPECT_NEAR(b.x, 3.0, 1e-5);
    EXPECT_NEAR(b.y, -1.0, 1e-5);
}

TEST_F(ColliderConversionTest, PolygonColliderWrittenWithHoles) {
    GameObject* g = GameObject::Create("written");
    auto* existing = g->AddComponent<engine::PolygonCollider2D>();
    // The existing collider starts with too many paths and switched off, so the checks show that
    // writing sets the path count anew and enables the collider.
    existing->SetPathCount(5);
    existing->SetEnabled(false);
    // Two holes, the first with an island that is not written.
    Polygon2DPtr poly = MakePolygon(SquareRing(0, 0, 4), {SquareRing(-2, 0, 1), SquareRing(2, 0, 1)});
    (*poly->holes)[0]->AddHole(MakePolygon(SquareRing(-2, 0, 0.5)));

    engine::PolygonCollider2D* collider = poly->CreatePolygonCollider(*g);
    EXPECT_EQ(collider, existing);
    EXPECT_TRUE(collider->enabled());
    // One path for the outline and one for each direct hole, in that order. The island inside the
    // first hole would have made a fourth.
    ASSERT_EQ(collider->pathCount(), 3);
    EXPECT_EQ(collider->GetPath(0), Floats(*poly));
    EXPECT_EQ(collider->GetPath(1), Floats(*(*poly->holes)[0]));
    EXPECT_EQ(collider->GetPath(2), Floats(*(*poly->holes)[1]));

    // Read back: the same outline and holes.
    const PolygonList back = Polygon2DList::CreateFromPolygonColliderToLocalSpace(collider);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->holes->size(), 2u);
    // The outer square has an area of 64 and the two holes 4 each, which leaves 56.
    EXPECT_DOUBLE_EQ(back[0]->GetArea(), 64.0 - 8.0);

    // A new object gets a collider of its own.
    GameObject* fresh = GameObject::Create("fresh");
    engine::PolygonCollider2D* added = poly->CreatePolygonCollider(*fresh);
    EXPECT_EQ(added, fresh->GetComponent<engine::PolygonCollider2D>());
    EXPECT_EQ(added->pathCount(), 3);
}

TEST_F(ColliderConversionTest, WrittenPolygonWithHolesSimulatesAsABody) {
    GameObject* ground = GameObject::Create("ground");
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({20.0f, 1.0f});  // top at y = 0.5

    GameObject* ring = GameObject::Create("ring");
    ring->transform()->SetPosition({0.0f, 4.0f, 0.0f});
    // A square frame with an outer half side of 1 and a hole of half that size. The hole matters
    // twice below, for the mass and for the point test.
    Polygon2DPtr poly = MakePolygon(SquareRing(0, 0, 1), {SquareRing(0, 0, 0.5)});
    poly->CreatePolygonCollider(*ring);
    auto* body = ring->AddComponent<engine::Rigidbody2D>();
    body->SetUseAutoMass(true);
    // At 0.02 s a frame this is 3 s, enough to fall the 2.5 units to the ground and come to rest.
    Frames(150);

    EXPECT_GT(ring->GetComponent<engine::PolygonCollider2D>()->shapeCount(), 0);
    EXPECT_NEAR(body->mass(), 3.0f, 1e-3f);                     // area 4 - 1 at density 1
    // The ground's top at 0.5 plus the half side of 1 puts the resting centre at 1.5.
    EXPECT_NEAR(ring->transform()->position().y, 1.5f, 0.05f);  // resting on the ground
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
    // The hole is empty: a point in it is not in the collider.
    EXPECT_FALSE(ring->GetComponent<engine::PolygonCollider2D>()->OverlapPoint({0.0f, 1.5f}));
    // The frame is solid between 0.5 and 1 from its centre, so 0.75 lies in the middle of its
    // right side.
    EXPECT_TRUE(ring->GetComponent<engine::PolygonCollider2D>()->OverlapPoint({0.75f, 1.5f}));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(ColliderConversionTest, EdgeColliderWrittenFromTheOutline) {
    GameObject* g = GameObject::Create("edge");
    Polygon2DPtr poly = MakePolygon(SquareRing(0, 0, 1), {SquareRing(0, 0, 0.5)});
    engine::EdgeCollider2D* edge = poly->CreateEdgeCollider(*g);
    EXPECT_EQ(edge, g->GetComponent<engine::EdgeCollider2D>());
    // The edge gets the four points of the outline as they are: the hole is left out, and the
    // first point is not repeated at the end.
    EXPECT_EQ(edge->points(), Floats(*poly));
    engine::EdgeCollider2D* again = poly->CreateEdgeCollider(*g);
    // A second write uses the edge collider already on the object instead of adding another.
    EXPECT_EQ(again, edge);
}

TEST_F(ColliderConversionTest, BiggestAndSmallest) {
    const Polygon2DPtr a = MakePolygon(SquareRing(0, 0, 1));
    const Polygon2DPtr b = MakePolygon(SquareRing(5, 0, 1));
    const Polygon2DPtr small = MakePolygon(SquareRing(9, 0, 0.5));
    const Polygon2DPtr big = MakePolygon(SquareRing(0, 9, 2));
    // On equal areas a later polygon does not replace the one found first, so both searches return
    // a. An empty list has no answer and gives null.
    EXPECT_EQ(Polygon2DList::GetBiggest({a, b}), a);  // equal areas: the first
    EXPECT_EQ(Polygon2DList::GetSmallest({a, b}), a);
    EXPECT_EQ(Polygon2DList::GetBiggest({a, small, big, b}), big);
    EXPECT_EQ(Polygon2DList::GetSmallest({a, big, small, b}), small);
    EXPECT_EQ(Polygon2DList::GetBiggest({}), nullptr);
    EXPECT_EQ(Polygon2DList::GetSmallest({}), nullptr);
}

TEST_F(ColliderConversionTest, RemoveClosePoints) {
    struct Case {
        const char* name;
        Ring ring;
        std::vector<size_t> kept;  // indices of the input
        int warnings;
    };
    // Three points are left alone, however close. Otherwise the earlier point of a close pair
    // goes, or the last one if it is near the first. In the run, point 0 goes as point 1 is 0.005
    // away; point 2 is then measured from point 0, at 0.011, so points 1 and 2 both stay though
    // 0.006 apart. The minimum of three does not stop the removal halfway: four points can end as
    // two.
    const Case cases[] = {
        {"triangle", {{0, 0}, {0.001, 0}, {0, 0.001}}, {0, 1, 2}, 0},
        {"last near first", {{0, 0}, {1, 0}, {1, 1}, {0.001, 0.001}}, {0, 1, 2}, 1},
        {"apart", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 3}, 0},
        // A run of close points: each is measured from the removed one.
        {"run", {{0, 0}, {0.005, 0}, {0.011, 0}, {1, 0}, {1, 1}}, {1, 2, 3, 4}, 1},
        // Four points, two pairs close: down to two points.
        {"two pairs", {{0, 0}, {0.001, 0}, {1, 0}, {1.001, 0}}, {1, 3}, 2},
    };
    for (const Case& c : cases) {
        log().Clear();
        const PointListPtr input = MakePoints(c.ring);
        // Copies the list, so the input stays whole and the expected result can be built from its
        // points by index.
        PointList list = *input;
        Polygon2DList::RemoveClosePoints(list, 0.01f);
        PointList expected;
        for (size_t i : c.kept) expected.push_back((*input)[i]);
        EXPECT_EQ(list, expected) << c.name;
        EXPECT_EQ(log().Count("RemoveClosePoints"), c.warnings) << c.name;
        // Counting by type as well as by text shows that no other warning was logged along the
        // way.
        EXPECT_EQ(log().Count(engine::LogType::Warning), c.warnings) << c.name;
    }

    // The warning switch silences the text, not the removal.
    Dezera2RStaticFlag::debugWarnings = false;
    log().Clear();
    const PointListPtr input = MakePoints({{0, 0}, {1, 0}, {1, 1}, {0.001, 0.001}});
    PointList list = *input;
    Polygon2DList::RemoveClosePoints(list, 0.01f);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(log().Count(engine::LogType::Warning), 0);
}

TEST_F(ColliderConversionTest, ForceAtPositionIsContinuousAndTurnsTheBody) {
    GameObject* g = GameObject::Create("pushed");
    g->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    auto* body = g->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetMass(1.0f);
    // A frame before the push lets the body enter the simulation. Without gravity it stays at the
    // origin, so (0, 0.5) is still the middle of its top edge.
    Frames(1);
    Physics2DHelper::AddForceAtPosition(body, {10.0f, 0.0f}, {0.0f, 0.5f});
    Frames(1);
    // Mass 1 under a force of 10 for one step of 0.02 s gains 0.2 in speed.
    EXPECT_NEAR(body->velocity().x, 10.0f * 0.02f, 1e-3f);  // an impulse would give 10
    EXPECT_LT(body->angularVelocity(), 0.0f);               // above the centre: clockwise
    Physics2DHelper::AddForceAtPosition(nullptr, {1.0f, 0.0f}, {0.0f, 0.0f});
    // A null body is reported with one error and nothing is pushed; the valid call above logs
    // none.
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
}
