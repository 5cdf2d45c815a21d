// 2D bodies and colliders on the real Box2D world: falling and landing,
// polygon colliders with holes, bad shapes, transform sync, mass, queries,
// layers and clones.

#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Builds small scenes of bodies and colliders, steps them a fixed number of frames and compares
// where things come to rest with positions worked out from the shapes. Positions are mostly read
// from the transforms, so the copying from body to transform is tested along the way. Several
// tests query the world straight after a change, without a frame in between, and so rely on
// queries seeing the current scene. Fifty frames make one simulated second.
class Physics2DTest : public test_support::EngineTest {
protected:
    // Has a collider but no Rigidbody2D, which makes it static. With the default size its top is
    // half a unit above y and it reaches 10 units to each side.
    GameObject* Ground(float y = 0.0f, Vector2 size = {20.0f, 1.0f}) {
        GameObject* g = GameObject::Create("Ground");
        g->transform()->SetPosition({0.0f, y, 0.0f});
        g->AddComponent<BoxCollider2D>()->SetSize(size);
        return g;
    }
    // Adds the collider before the body and returns both, so a test can reshape the collider
    // later. The body keeps its default settings.
    template <class C>
    std::pair<GameObject*, C*> Body(const char* name, Vector2 at) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition({at.x, at.y, 0.0f});
        auto* c = g->AddComponent<C>();
        g->AddComponent<Rigidbody2D>();
        return {g, c};
    }
    // Reads the transform rather than the body, so a missing sync after a step shows up as a wrong
    // position.
    static Vector2 Pos(GameObject* g) {
        const Vector3 p = g->transform()->position();
        return {p.x, p.y};
    }
};

// Points run counterclockwise from (r, 0). The first point is not repeated at the end.
std::vector<Vector2> Ring(int n, float r) {
    std::vector<Vector2> out;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return out;
}

TEST_F(Physics2DTest, FallingBoxLandsOnStaticBox) {
    Ground();
    auto [box, col] = Body<BoxCollider2D>("Box", {0.0f, 5.0f});
    Frames(25);
    EXPECT_LT(Pos(box).y, 5.0f);  // the transform follows the body
    EXPECT_LT(box->GetComponent<Rigidbody2D>()->velocity().y, -1.0f);
    // The first 25 frames only show that the box is falling; these give it time to land and
    // settle.
    Frames(150);
    // Ground top at 0.5, half box 0.5 (Box2D keeps a skin of about 0.01).
    EXPECT_NEAR(Pos(box).y, 1.0f, 0.03f);
    EXPECT_NEAR(Pos(box).x, 0.0f, 1e-3f);
    EXPECT_NEAR(box->GetComponent<Rigidbody2D>()->velocity().y, 0.0f, 0.05f);
}

// halfHeight is the distance from the object's origin down to the collider's lowest point. An
// object at rest on the ground, whose top is at 0.5, therefore has y = 0.5 + halfHeight.
TEST_F(Physics2DTest, EveryColliderKindRestsOnTheGroundAtItsExtent) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> add;
        float halfHeight;
    };
    const std::vector<Case> cases{
        {"box",
         [](GameObject* g) {
             g->AddComponent<BoxCollider2D>()->SetSize({2, 1});
         },
         0.5f},
        {"circle", [](GameObject* g) { g->AddComponent<CircleCollider2D>()->SetRadius(0.75f); }, 0.75f},
        {"capsule",
         [](GameObject* g) {
             g->AddComponent<CapsuleCollider2D>()->SetSize({0.5f, 2.0f});
         },
         1.0f},
        {"polygon",
         [](GameObject* g) {
             auto* p = g->AddComponent<PolygonCollider2D>();
             p->SetPoints({{-1, -0.25f}, {1, -0.25f}, {0, 1}});
         },
         0.25f},
        {"scaled box",
         [](GameObject* g) {
             // The collider keeps its own size and takes the scale from the transform: height 1
             // times 3, halved, gives 1.5.
             g->transform()->SetLocalScale({2, 3, 1});
             g->AddComponent<BoxCollider2D>();
         },
         1.5f},
        {"box with offset",
         [](GameObject* g) {
             auto* b = g->AddComponent<BoxCollider2D>();
             // The box now spans 0.5 to 1.5 above the origin, so the origin comes to rest below
             // the ground's top, at y = 0.
             b->SetOffset({0, 1});
         },
         -0.5f},
    };
    Ground();
    std::vector<GameObject*> objs;
    float x = -8.0f;
    for (const auto& c : cases) {
        GameObject* g = GameObject::Create(c.name);
        g->transform()->SetPosition({x, 4.0f, 0.0f});
        c.add(g);
        auto* rb = g->AddComponent<Rigidbody2D>();
        // Without this a shape could tip over, and its lowest point would no longer be at the
        // listed distance.
        rb->SetFreezeRotation(true);
        objs.push_back(g);
        // The objects stand at -8, -5 and so on up to 7. None is wider than 2 units, so they do
        // not touch, and all stay over the ground.
        x += 3.0f;
    }
    Frames(200);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(Pos(objs[i]).y, 0.5f + cases[i].halfHeight, 0.05f) << cases[i].name;
}

TEST_F(Physics2DTest, PolygonWithHoleAndFortyVerticesSimulates) {
    Ground();
    GameObject* g = GameObject::Create("Holed");
    g->transform()->SetPosition({0, 6, 0});
    auto* poly = g->AddComponent<PolygonCollider2D>();
    // Path 0 is the outline and path 1, lying inside it, the hole. The count is set first so that
    // both indices exist.
    poly->SetPathCount(2);
    poly->SetPath(0, Ring(36, 3.0f));
    // This path runs clockwise, opposite to the points from Ring.
    poly->SetPath(1, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetFreezeRotation(true);
    EXPECT_EQ(poly->GetTotalPointCount(), 40);
    // A Box2D polygon is convex and takes only a few vertices, so an outline with a hole has to be
    // split into several shapes.
    EXPECT_GT(poly->shapeCount(), 1);

    // The hole is empty, the ring is solid.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 6}), nullptr);
    // x = 2.2 lies between the hole's side at 1 and the ring's radius of 3.
    EXPECT_EQ(Physics2D::OverlapPoint({2.2f, 6}), poly);

    Frames(250);
    // Of the 36 points, number 27 is at 270 degrees, straight below the centre. The ring thus
    // rests on a point exactly 3 units down.
    EXPECT_NEAR(Pos(g).y, 0.5f + 3.0f, 0.05f);
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(Physics2DTest, BadPolygonPathsNeverReachBox2D) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    // A star of 400 points whose radius switches between 2 and 0.2, which gives very thin spikes.
    std::vector<Vector2> spiky;
    for (int i = 0; i < 400; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / 400.0f;
        const float r = (i % 2) ? 0.2f : 2.0f;
        spiky.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    // In order: no points, one, two, all on a line, crossing sides, a sliver, a tiny triangle,
    // repeated points with the first one again at the end, and the star.
    const std::vector<std::vector<Vector2>> paths{
        {},
        {{0, 0}},
        {{0, 0}, {1, 1}},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
        {{0, 0}, {2, 2}, {2, 0}, {0, 2}},
        {{0, 0}, {1, 0}, {1, 1e-6f}, {0, 1e-6f}},
        {{0, 0}, {0.001f, 0}, {0.001f, 0.001f}},
        {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}, {0, 1}, {0, 0}},
        spiky,
    };
    Ground();
    float x = -9.0f;
    for (const auto& path : paths) {
        auto [g, poly] = Body<PolygonCollider2D>("Bad", {x, 5.0f});
        poly->SetPoints(path);
        x += 2.0f;
    }
    // Nothing is compared after these frames. The check is that the steps finish, as a failed
    // Box2D assertion would end the program.
    Frames(50);

    // Points that are not finite are refused with an error.
    auto [g, poly] = Body<PolygonCollider2D>("NaN", {0.0f, 8.0f});
    // A good path goes in first, so the test can see that a refused one leaves it in place.
    poly->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    log().Clear();
    poly->SetPoints({{0, 0}, {nan, 0}, {0, 1}});
    poly->SetPoints({{0, 0}, {inf, 0}, {0, 1}});
    EXPECT_EQ(log().Count(LogType::Error), 2);
    // Both refused calls changed nothing: the three earlier points are still there and finite.
    EXPECT_EQ(poly->GetPath(0).size(), 3u);
    EXPECT_TRUE(std::isfinite(poly->GetPath(0)[1].x));
    Frames(10);
    EXPECT_TRUE(std::isfinite(Pos(g).y));
}

TEST_F(Physics2DTest, EdgeColliderIsSolidFromBothSidesAndDropsClosePoints) {
    GameObject* line = GameObject::Create("Line");
    auto* edge = line->AddComponent<EdgeCollider2D>();
    // The second and fourth points are almost on top of their neighbours and are dropped. Three
    // points remain, which make 2 segments.
    edge->SetPoints({{-5, 0}, {-5.001f, 0}, {0, 0}, {0.0001f, 0}, {5, 0}});
    EXPECT_EQ(edge->shapeCount(), 2);
    auto [above, c1] = Body<CircleCollider2D>("Above", {0.0f, 2.0f});
    auto [below, c2] = Body<CircleCollider2D>("Below", {2.0f, -2.0f});
    // Negative gravity makes this circle rise, so it meets the line from below and stops at y =
    // -0.5, its radius under the line.
    below->GetComponent<Rigidbody2D>()->SetGravityScale(-1.0f);
    Frames(150);
    EXPECT_NEAR(Pos(above).y, 0.5f, 0.03f);
    EXPECT_NEAR(Pos(below).y, -0.5f, 0.03f);
}

TEST_F(Physics2DTest, MovedTransformMovesTheBodyAndStaticCollider) {
    GameObject* wall = Ground(0.0f, {1.0f, 1.0f});
    auto [box, col] = Body<BoxCollider2D>("Box", {10.0f, 0.0f});
    box->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    // One frame puts both objects into the world at their first positions, so the moves below are
    // changes to existing bodies.
    Frames(1);
    box->transform()->SetPosition({20.0f, 3.0f, 0.0f});
    wall->transform()->SetPosition({-20.0f, 0.0f, 0.0f});
    // No frame has run since the moves, so the query itself has to take in the new transforms, for
    // the body and the static collider alike.
    EXPECT_EQ(Physics2D::OverlapPoint({20.0f, 3.0f}), col);
    EXPECT_EQ(Physics2D::OverlapPoint({-20.0f, 0.0f}), wall->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    Frames(2);
    EXPECT_NEAR(box->GetComponent<Rigidbody2D>()->position().x, 20.0f, 1e-4f);

    // A turned body turns its transform about z.
    auto* rb = box->GetComponent<Rigidbody2D>();
    // Drag would slow the turn. Without it, 90 degrees per second for one second gives 90 degrees.
    rb->SetAngularDrag(0.0f);
    rb->SetAngularVelocity(90.0f);
    Frames(50);  // one second
    EXPECT_NEAR(rb->rotation(), 90.0f, 0.5f);
    EXPECT_NEAR(box->transform()->eulerAngles().z, 90.0f, 0.5f);
}

TEST_F(Physics2DTest, ConstraintsFreezeAxes) {
    auto [a, ca] = Body<BoxCollider2D>("FrozenX", {0.0f, 0.0f});
    auto [b, cb] = Body<BoxCollider2D>("FrozenAll", {5.0f, 0.0f});
    a->GetComponent<Rigidbody2D>()->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    // The velocity is set after the constraint and still must not move the body along x.
    a->GetComponent<Rigidbody2D>()->SetVelocity({3.0f, 0.0f});
    b->GetComponent<Rigidbody2D>()->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    // An impulse acts at once, so a body free to turn would have rotated visibly within the
    // second.
    b->GetComponent<Rigidbody2D>()->AddTorque(50.0f, ForceMode2D::Impulse);
    Frames(50);
    EXPECT_NEAR(Pos(a).x, 0.0f, 1e-5f);
    EXPECT_LT(Pos(a).y, -3.0f);  // still falls
    EXPECT_NEAR(Pos(b).x, 5.0f, 1e-5f);
    EXPECT_NEAR(Pos(b).y, 0.0f, 1e-5f);
    EXPECT_NEAR(b->GetComponent<Rigidbody2D>()->rotation(), 0.0f, 1e-4f);
}

TEST_F(Physics2DTest, MassIsSetOrFollowsTheColliders) {
    auto [g, box] = Body<BoxCollider2D>("Box", {0.0f, 0.0f});
    // The size changes but the mass stays 1, as it does not follow the colliders until auto mass
    // is switched on.
    box->SetSize({2.0f, 2.0f});
    auto* rb = g->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
    rb->SetMass(3.0f);
    EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
    rb->SetUseAutoMass(true);
    // Area 2 x 2 times density 2 gives mass 8.
    box->SetDensity(2.0f);
    EXPECT_NEAR(rb->mass(), 8.0f, 1e-3f);
    rb->SetMass(-1.0f);  // refused
    EXPECT_TRUE(log().Contains("mass must be positive"));

    // A push of impulse 8 on mass 8 gives 1 unit per second.
    rb->SetGravityScale(0.0f);
    rb->AddForce({8.0f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
}

TEST_F(Physics2DTest, RaycastAndOverlapsHonourLayerMasks) {
    const int water = LayerMask::NameToLayer("Water");
    // The masks below depend on this number: layer 4 is bit 16 and Default, layer 0, is bit 1.
    ASSERT_EQ(water, 4);
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(LayerMask::GetMask({"Default", "Water"}), 1 | 16);

    GameObject* near = Ground(0.0f, {1, 1});
    // Ground places the box at x = 0. After the moves the near box covers 2.5 to 3.5 along x and
    // the far one 5.5 to 6.5.
    near->transform()->SetPosition({3, 0, 0});
    near->SetLayer(water);
    GameObject* far = Ground(0.0f, {1, 1});
    far->transform()->SetPosition({6, 0, 0});

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), near);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

    // The ray goes through the near box on the Water layer and reaches the far one. The length is
    // spelled out only to get to the mask parameter.
    hit = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, LayerMask::GetMask({"Default"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), far);
    // A ray of length 2 ends before the near box begins at 2.5.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 2u);
    // A zero direction gives no hit.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));

    // The circle reaches from 3.3 to 5.7 and so touches both boxes; the mask on the next line
    // leaves only the near one.
    EXPECT_EQ(Physics2D::OverlapCircleAll({4.5f, 0}, 1.2f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({4.5f, 0}, 1.2f, 1 << water).size(), 1u);
    // This box covers 4 to 5, inside the gap. The next one is 2.2 wide, covers 3.4 to 5.6 and
    // touches both.
    EXPECT_EQ(Physics2D::OverlapBox({4.5f, 0}, {1.0f, 1.0f}, 0.0f), nullptr);
    EXPECT_EQ(Physics2D::OverlapBoxAll({4.5f, 0}, {2.2f, 0.2f}, 0.0f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapArea({5.6f, -1}, {7, 1}), far->GetComponent<BoxCollider2D>());

    log().Clear();
    EXPECT_FALSE(Physics2D::Raycast({std::nanf(""), 0}, {1, 0}));
    EXPECT_TRUE(log().Contains("must be finite"));
}

TEST_F(Physics2DTest, IgnoredLayerPairsPassThroughEachOther) {
    GameObject* ground = Ground();
    ground->SetLayer(8);
    auto [box, col] = Body<BoxCollider2D>("Box", {0.0f, 3.0f});
    box->SetLayer(9);
    Physics2D::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since ignoring a pair holds in both orders.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Frames(100);
    // A box that collided would rest at y = 1. Below -2 it has passed the ground completely.
    EXPECT_LT(Pos(box).y, -2.0f);
}

TEST_F(Physics2DTest, ClonedBodyWithPolygonAndHingeSimulatesOnItsOwn) {
    GameObject* g = GameObject::Create("Pendulum");
    g->transform()->SetPosition({0, 5, 0});
    auto* poly = g->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {0, 1}});
    g->AddComponent<Rigidbody2D>()->SetMass(2.0f);
    g->GetComponent<Rigidbody2D>()->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    auto* hinge = g->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({2.0f, 0.0f});  // pinned to the world two units to the right
    // The original is simulated for a frame before it is copied. If its world pin were carried
    // over, the copy would hang from (2, 5) instead of (12, 5).
    Frames(1);

    GameObject* copy = GameObject::Instantiate(g, Vector3(10, 5, 0), QuaternionIdentity());
    auto* copyHinge = copy->GetComponent<HingeJoint2D>();
    ASSERT_NE(copyHinge, nullptr);
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody2D>()->mass(), 2.0f);
    EXPECT_EQ(copy->GetComponent<PolygonCollider2D>()->GetPath(0).size(), 5u);
    EXPECT_EQ(copy->GetComponents<Rigidbody2D>().size(), 1u);
    EXPECT_EQ(copy->GetComponent<Rigidbody2D>()->collisionDetectionMode(),
              CollisionDetectionMode2D::Continuous);

    Frames(60);
    ASSERT_TRUE(copyHinge->isActive());
    // Each swings about its own pin, which stays where its anchor was.
    EXPECT_NEAR(glm::length(Pos(g) - Vector2(2, 5)), 2.0f, 0.02f);
    EXPECT_NEAR(glm::length(Pos(copy) - Vector2(12, 5)), 2.0f, 0.02f);
    // A distance of 2 from the pin would also fit a copy that never moved; this shows that it has
    // swung down by more than a unit.
    EXPECT_LT(Pos(copy).y, 4.0f);
    EXPECT_NEAR(hinge->connectedAnchor().x, 2.0f, 1e-4f);
    EXPECT_NEAR(copyHinge->connectedAnchor().x, 12.0f, 1e-4f);
}

TEST_F(Physics2DTest, PrefabJsonBuildsBodiesCollidersAndJoints) {
    Physics2D::SetGravity({0, -35});
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -35));
    // The hinge names its connected body by the "id" of another object in the same array. Its
    // anchor (-2, 0) on a piece at (2, 5) puts the pin at (0, 5), where the static body is.
    const auto objects = ObjectSerializer::Load(nlohmann::json::parse(R"([
      {"name": "Anchor", "id": 1, "position": [0, 5, 0],
       "components": [{"type": "Rigidbody2D", "bodyType": 2}]},
      {"name": "Piece", "position": [2, 5, 0],
       "components": [
         {"type": "Rigidbody2D", "mass": 3, "constraints": 0},
         {"type": "PolygonCollider2D", "isTrigger": false,
          "paths": [[[-1, -1], [1, -1], [1, 1], [-1, 1]], [[-0.5, -0.5], [-0.5, 0.5], [0.5, 0.5], [0.5, -0.5]]]},
         {"type": "HingeJoint2D", "connectedBody": {"ref": 1}, "anchor": [-2, 0], "useLimits": false}]}
    ])"));
    ASSERT_EQ(objects.size(), 2u);
    GameObject* piece = objects[1];
    auto* poly = piece->GetComponent<PolygonCollider2D>();
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->pathCount(), 2);
    EXPECT_FLOAT_EQ(piece->GetComponent<Rigidbody2D>()->mass(), 3.0f);
    auto* hinge = piece->GetComponent<HingeJoint2D>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->connectedBody(), objects[0]->GetComponent<Rigidbody2D>());
    EXPECT_EQ(objects[0]->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    Frames(30);
    EXPECT_NEAR(glm::length(Pos(piece) - Vector2(0, 5)), 2.0f, 0.02f);
    // The hole is centred on the piece's origin, so that point stays empty however far the piece
    // has swung.
    EXPECT_EQ(Physics2D::OverlapPoint(Pos(piece)), nullptr);  // the hole
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(Physics2DTest, DisabledBodyAndDestroyedColliderLeaveTheWorld) {
    Ground();
    auto [box, col] = Body<BoxCollider2D>("Box", {0.0f, 5.0f});
    auto* rb = box->GetComponent<Rigidbody2D>();
    Frames(10);
    const float y = Pos(box).y;
    // Disabling the body holds the object where it is and also takes its collider out of queries.
    // Enabling it again lets the fall go on.
    rb->SetEnabled(false);
    Frames(10);
    EXPECT_FLOAT_EQ(Pos(box).y, y);
    EXPECT_EQ(Physics2D::OverlapPoint({0, y}), nullptr);  // its collider is off with it
    rb->SetEnabled(true);
    Frames(10);
    EXPECT_LT(Pos(box).y, y);
    GameObject::Destroy(col);
    Frames(1);
    // The body goes on falling without its collider, so the position is read again rather than
    // taken from y.
    EXPECT_EQ(Physics2D::OverlapPoint(Pos(box)), nullptr);
}

}  // namespace
