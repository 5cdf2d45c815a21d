/*
 * Checks two components that draw lines as meshes: an outline around an object's collider, and
 * lines along the joints an object carries. The tests set up objects, run frames so that the
 * components build their meshes, then read the public mesh, width and material fields directly.
 * The two differ in when they build: an outline is kept from frame to frame until its width
 * changes or Initialize is called, while joint lines are built anew each frame. Replaced meshes
 * are watched through weak pointers, so the tests don't keep them alive. Both components draw in
 * black with a shared static material unless a custom colour is switched on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/DistanceJoint2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/TargetJoint2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "slicing/visuals/ColliderLineRenderer2D.h"
#include "slicing/visuals/JointLineRenderer2D.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using slicing::ColliderLineRenderer2D;
using slicing::JointLineRenderer2D;

class LineRenderersTest : public test_support::EngineTest {
protected:
    // A body that stays where it is put.
    engine::Rigidbody2D* Body(const char* name, Vector3 position) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(position);
        auto* body = g->AddComponent<engine::Rigidbody2D>();
        // Kinematic bodies are not moved by gravity or by the joints attached to them, so the line
        // ends worked out from the start positions stay exact after a frame.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        return body;
    }
    // A wrapper without a material reads as clear, which differs from the black, red and green
    // expected below. A missing material therefore fails a comparison instead of dereferencing
    // null.
    static Color ColorOf(const slicing::MaterialWrapper& m) {
        return m.material ? m.material->color : Color::Clear();
    }
};

TEST_F(LineRenderersTest, OutlineHasOneLinePerEdgeClosedUnlessEdgeCollider) {
    GameObject* box = GameObject::Create("box");
    box->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    auto* boxLines = box->AddComponent<ColliderLineRenderer2D>();
    GameObject* edge = GameObject::Create("edge");
    edge->AddComponent<engine::EdgeCollider2D>()->SetPoints({{0, 0}, {1, 0}, {1, 1}});
    auto* edgeLines = edge->AddComponent<ColliderLineRenderer2D>();
    Frames(1);
    struct Case {
        const char* name;
        ColliderLineRenderer2D* lines;
        bool edgeCollider;
        // A closed outline has as many lines as points, 4 for the box. The edge collider's 3
        // points form an open chain with 2 lines.
        int segments;
    } cases[] = {{"box", boxLines, false, 4}, {"edge", edgeLines, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.lines->edgeCollider, c.edgeCollider);
        ASSERT_TRUE(c.lines->mesh);
        // Each line takes 18 vertices of its own, none shared with its neighbours: 72 for the box
        // and 36 for the edge.
        EXPECT_EQ(c.lines->mesh->vertexCount(), 18 * c.segments);
        for (const Vector3& v : c.lines->mesh->vertices) EXPECT_FLOAT_EQ(v.z, -0.01f);
    }
}

TEST_F(LineRenderersTest, OutlineRebuildsOnlyOnAWidthChangeAndRaisesTinyWidths) {
    GameObject* box = GameObject::Create("box");
    box->AddComponent<engine::BoxCollider2D>();
    auto* lines = box->AddComponent<ColliderLineRenderer2D>();
    Frames(1);
    const engine::Mesh* built = lines->mesh.get();
    // The mesh stays the same object, so 1.0 is the width it was already built with: a rebuild
    // depends on a changed value, not on a write to the field.
    lines->lineWidth = 1.0f;
    Frames(1);
    EXPECT_EQ(lines->mesh.get(), built);
    lines->lineWidth = 0.0f;
    Frames(1);
    // The raised width is written back to both fields. As they agree again, comparing them finds
    // no further change in the next frame.
    EXPECT_FLOAT_EQ(lines->lineWidth, 0.01f);
    EXPECT_FLOAT_EQ(lines->lineWidthSet, 0.01f);
    EXPECT_NE(lines->mesh.get(), built);
}

TEST_F(LineRenderersTest, OutlineIsBlackByDefaultAndTakesItsCustomColourAtRunTime) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<engine::BoxCollider2D>();
    auto* first = a->AddComponent<ColliderLineRenderer2D>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<engine::BoxCollider2D>();
    auto* second = b->AddComponent<ColliderLineRenderer2D>();
    Frames(1);
    ASSERT_TRUE(ColliderLineRenderer2D::staticMaterial);
    EXPECT_EQ(ColorOf(*ColliderLineRenderer2D::staticMaterial), Color::Black());
    // The getter returns a reference to the stored wrapper and not to a copy, which is why the
    // addresses can be compared.
    EXPECT_EQ(&ColliderLineRenderer2D::GetStaticMaterial(), &*ColliderLineRenderer2D::staticMaterial);
    // An outline in the default colour makes no material of its own and leaves this wrapper empty.
    EXPECT_FALSE(first->material.material);

    // The colour is switched after the outline has been drawn once. It must go into a private
    // material, because red written to the shared one would recolour the first outline too.
    second->customColor = true;
    second->color = Color::Red();
    Frames(1);
    EXPECT_EQ(ColorOf(second->material), Color::Red());
    EXPECT_FALSE(first->material.material);
    EXPECT_EQ(ColorOf(*ColliderLineRenderer2D::staticMaterial), Color::Black());
}

TEST_F(LineRenderersTest, OutlineSeesANewShapeOnlyAfterInitialize) {
    GameObject* g = GameObject::Create("merged");
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    box->SetSize({2, 2});
    auto* lines = g->AddComponent<ColliderLineRenderer2D>();
    Frames(1);
    std::weak_ptr<engine::Mesh> old = lines->mesh;
    const float before = lines->mesh->bounds().size().x;
    box->SetSize({6, 6});
    // A new collider size alone goes unnoticed by the frame, since the outline keeps the shape it
    // read earlier.
    Frames(1);
    EXPECT_FLOAT_EQ(lines->mesh->bounds().size().x, before);
    // Initialize reads the collider again and rebuilds at once, so the checks need no frame in
    // between.
    lines->Initialize();
    EXPECT_TRUE(old.expired());
    // The box grows from 2 to 6 units, so the outline gets 4 wider. Comparing the growth keeps the
    // line's own thickness out of the sum.
    EXPECT_NEAR(lines->mesh->bounds().size().x, before + 4.0f, 1e-4f);
    EXPECT_EQ(lines->mesh->vertexCount(), 72);

    std::weak_ptr<engine::Mesh> last = lines->mesh;
    // Destruction takes effect when the frame ends, and the mesh has to go with its component.
    GameObject::Destroy(g);
    Frames(1);
    EXPECT_TRUE(last.expired());
}

TEST_F(LineRenderersTest, OutlineWithoutColliderIsReportedAndDrawsNothing) {
    auto* lines = GameObject::Create("bare")->AddComponent<ColliderLineRenderer2D>();
    // The second frame shows that a failed start is followed by an update that copes with the
    // missing mesh.
    Frames(2);
    EXPECT_FALSE(lines->mesh);
    EXPECT_TRUE(log().Contains("has no collider polygon to outline"));
}

TEST_F(LineRenderersTest, JointLinesRunFromAnchorToConnectedBody) {
    engine::Rigidbody2D* self = Body("self", {1, 1, 2});
    engine::Rigidbody2D* other = Body("other", {5, 1, 0});
    GameObject* g = self->gameObject();
    auto* hinge = g->AddComponent<engine::HingeJoint2D>();
    hinge->SetAnchor({1, 0});
    hinge->SetConnectedBody(other);
    auto* distance = g->AddComponent<engine::DistanceJoint2D>();
    // Automatic configuration would let the engine choose the connected anchor, so it is turned
    // off before (0, 2) is set.
    distance->SetAutoConfigureConnectedAnchor(false);
    distance->SetConnectedAnchor({0, 2});
    distance->SetConnectedBody(other);
    auto* loose = g->AddComponent<engine::DistanceJoint2D>();
    loose->SetAnchor({0, 1});
    g->AddComponent<engine::TargetJoint2D>();
    auto* lines = g->AddComponent<JointLineRenderer2D>();
    Frames(1);

    // The object's joints kind by kind (distance before hinge); the target
    // joint has no line.
    struct Case {
        const char* name;
        // Anchors are added to the body positions. With self at (1, 1), the hinge anchor (1, 0)
        // starts at (2, 1) and the loose anchor (0, 1) at (1, 2). The connected anchor (0, 2) on
        // the body at (5, 1) ends at (5, 3).
        Vector2 start, end;
    } cases[] = {
        {"distance to the connected anchor", {1, 1}, {5, 3}},
        {"no connected body: to the origin", {1, 2}, {0, 0}},
        {"hinge to the body's position", {2, 1}, {5, 1}},
    };
    ASSERT_EQ(lines->mesh.meshes().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].name);
        const engine::Mesh& m = *lines->mesh.meshes()[i];
        ASSERT_EQ(m.vertexCount(), 18);
        // Vertices 1 and 4 are opposite corners of the body: A+P+ and B+P-.
        const Vector3 middle = (m.vertices[1] + m.vertices[4]) * 0.5f;
        // The midpoint of two opposite corners is the midpoint of the line whatever its width. For
        // the first case, (1, 1) to (5, 3) gives (3, 2).
        const Vector2 expected = (cases[i].start + cases[i].end) * 0.5f;
        EXPECT_NEAR(middle.x, expected.x, 1e-4f);
        EXPECT_NEAR(middle.y, expected.y, 1e-4f);
        // The depth comes from the object that holds the joints, at z = 2, and not from the
        // connected body at z = 0.
        EXPECT_FLOAT_EQ(m.vertices[0].z, 2.0f - 0.001f);
    }
    EXPECT_EQ(ColorOf(*JointLineRenderer2D::staticMaterial), Color::Black());
}

TEST_F(LineRenderersTest, DisabledJointDrawsNothingAndLastFrameLinesAreFreed) {
    engine::Rigidbody2D* self = Body("self", {0, 0, 0});
    auto* joint = self->gameObject()->AddComponent<engine::DistanceJoint2D>();
    joint->SetConnectedBody(Body("other", {3, 0, 0}));
    auto* lines = self->gameObject()->AddComponent<JointLineRenderer2D>();
    Frames(1);
    ASSERT_EQ(lines->mesh.meshes().size(), 1u);
    // Nothing moves between the two frames, yet the line is built again, so the first mesh must be
    // gone after the second frame.
    std::weak_ptr<engine::Mesh> first = lines->mesh.meshes()[0];
    Frames(1);
    EXPECT_TRUE(first.expired());

    joint->SetEnabled(false);
    Frames(1);
    // Nothing built this frame: the last drawn line stays until replaced.
    EXPECT_EQ(lines->mesh.meshes().size(), 1u);
    std::weak_ptr<engine::Mesh> kept = lines->mesh.meshes()[0];
    joint->SetEnabled(true);
    lines->customColor = true;
    lines->color = Color::Green();
    Frames(1);
    // Once a joint can be drawn again, the line held over from the disabled frame is replaced and
    // freed.
    EXPECT_TRUE(kept.expired());
    EXPECT_EQ(lines->mesh.meshes().size(), 1u);
    EXPECT_EQ(ColorOf(lines->material), Color::Green());
}

}  // namespace
