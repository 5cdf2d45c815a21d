#include <gtest/gtest.h>

#include "engine/physics2d/HingeJoint2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "slicing/settings/SliceStatistics.h"
#include "tests/slicing/SliceScene.h"

namespace slicing_tests {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using geometry::Pair2D;
using slicing::Dezera2R;

bool HasMesh(const GameObject* g) {
    auto* f = g->GetComponent<engine::MeshFilter>();
    return f && f->sharedMesh && !f->sharedMesh->triangles.empty();
}

using PipelineTest = SliceSceneTest;

TEST_F(PipelineTest, ASpriteBoxFallsApartIntoWholePieces) {
    Dezera2R* box = SpriteBox("Box", {1, 2, 0});
    box->gameObject()->SetLayer(3);
    box->gameObject()->SetTag("Crate");
    box->transform()->SetEulerAngles({0, 0, 90});
    Frames(1);
    box->GetRigibody()->SetVelocity({3, 0});
    engine::Handle<GameObject> origin(box->gameObject());
    std::vector<geometry::Slice2DPtr> results;
    InFrame([&] {
        results = Dezera2R::LinearSliceAll(Pair2D(Vector2{1.5f, -5}, Vector2{1.5f, 5}));
        // Until the frame ends the origin is still there, marked for removal.
        EXPECT_TRUE(origin.getEvenIfDestroying());
    });
    ASSERT_EQ(results.size(), 1u);
    auto pieces = Pieces(results[0]);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FALSE(origin);
    double area = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        GameObject* p = pieces[i];
        ASSERT_TRUE(p);
        EXPECT_EQ(p->name(), "Box (" + std::to_string(i + 1) + ")");
        EXPECT_EQ(p->layer(), 3);
        EXPECT_EQ(p->tag(), "Crate");
        EXPECT_NEAR(p->transform()->eulerAngles().z, 90.0f, 1e-3f);
        EXPECT_TRUE(p->GetComponent<engine::PolygonCollider2D>());
        EXPECT_FALSE(p->GetComponent<engine::BoxCollider2D>());
        EXPECT_FALSE(p->GetComponent<engine::SpriteRenderer>());
        EXPECT_TRUE(HasMesh(p));
        EXPECT_EQ(p->GetComponent<Dezera2R>()->spriteRenderer, box->spriteRenderer);
        EXPECT_NEAR(p->GetComponent<engine::Rigidbody2D>()->velocity().x, 3.0f, 0.5f);
        area += LocalArea(p);
    }
    EXPECT_NEAR(area, 4.0, 1e-4);
    EXPECT_EQ(Dezera2R::GetListCount(), 2);
    const float y = pieces[0]->transform()->position().y;
    Frames(10);
    EXPECT_LT(pieces[0]->transform()->position().y, y);
}

TEST_F(PipelineTest, APolygonWithAHoleIsCutThroughItsHole) {
    HoledSquare("Ring", {0, 0, 0});
    Frames(1);
    std::vector<geometry::Slice2DPtr> results;
    InFrame([&] { results = Dezera2R::LinearSliceAll(Pair2D(Vector2{0, -5}, Vector2{0, 5})); });
    ASSERT_EQ(results.size(), 1u);
    auto pieces = Pieces(results[0]);
    ASSERT_EQ(pieces.size(), 2u);
    Frames(1);  // mesh pieces build their meshes when they start
    double area = 0;
    for (GameObject* p : pieces) {
        EXPECT_TRUE(HasMesh(p)) << p->name();
        area += LocalArea(p);
    }
    EXPECT_NEAR(area, 15.0, 1e-4);
}

TEST_F(PipelineTest, MassFollowsTheAreaOnlyWhenAsked) {
    for (bool recalculate : {true, false}) {
        Dezera2R* box = SpriteBox("Plank", {0, 0, 0}, {3, 1});
        box->recalculateMass = recalculate;
        box->GetRigibody()->SetMass(3);
        Frames(1);
        std::vector<geometry::Slice2DPtr> results;
        InFrame([&] { results = Dezera2R::LinearSliceAll(Pair2D(Vector2{-0.5f, -5}, Vector2{-0.5f, 5})); });
        ASSERT_EQ(results.size(), 1u);
        std::vector<float> masses;
        for (GameObject* p : Pieces(results[0])) masses.push_back(p->GetComponent<engine::Rigidbody2D>()->mass());
        std::sort(masses.begin(), masses.end());
        ASSERT_EQ(masses.size(), 2u);
        if (recalculate) {
            EXPECT_NEAR(masses[0], 1.0f, 1e-4f);
            EXPECT_NEAR(masses[1], 2.0f, 1e-4f);
        } else {
            EXPECT_EQ(masses[0], 3.0f);
            EXPECT_EQ(masses[1], 3.0f);
        }
        for (GameObject* p : Pieces(results[0])) GameObject::Destroy(p);
        Frames(1);
    }
}

TEST_F(PipelineTest, TheSliceLimitStopsTheTenthGeneration) {
    struct Case {
        bool enabled;
        int counter;
        bool cut;
    };
    for (const Case c : {Case{true, 9, true}, Case{true, 10, false}, Case{false, 10, true}}) {
        Dezera2R* box = SpriteBox("Limited", {0, 0, 0});
        box->limit->enabled = c.enabled;
        box->limit->counter = c.counter;
        Frames(1);
        std::vector<geometry::Slice2DPtr> results;
        InFrame([&] { results = Dezera2R::LinearSliceAll(Pair2D(Vector2{0, -5}, Vector2{0, 5})); });
        ASSERT_EQ(results.size(), c.cut ? 1u : 0u) << c.counter;
        for (GameObject* p : Pieces(c.cut ? results[0] : nullptr)) {
            EXPECT_EQ(p->GetComponent<Dezera2R>()->limit->counter, c.counter + 1);
            EXPECT_EQ(p->GetComponent<Dezera2R>()->limit->enabled, c.enabled);
        }
        for (auto& h : Dezera2R::GetListCopy())
            if (h) GameObject::Destroy(h->gameObject());
        Frames(1);
    }
}

TEST_F(PipelineTest, EveryVetoOrderOfTheSliceEvents) {
    struct Case {
        std::vector<bool> own;     // the object's listeners' answers, in order
        std::vector<bool> global;  // the global listeners' answers
        bool cut;
        bool globalAsked;
    };
    const Case cases[] = {
        {{}, {}, true, true},
        {{false, true}, {}, true, true},  // only the last answer counts
        {{true, false}, {}, false, false},
        {{false}, {true}, false, false},  // the global event is not asked
        {{true}, {false}, false, true},
        {{true}, {false, true}, true, true},
    };
    for (const Case& c : cases) {
        Dezera2R* box = SpriteBox("Vetoed", {0, 0, 0});
        Frames(1);
        std::vector<std::string> heard;
        for (bool answer : c.own) box->AddEvent([answer](geometry::Slice2D&) { return answer; });
        std::vector<slicing::Dezera2REventHandling::Slice2DEvent> globals;
        for (bool answer : c.global) {
            globals.emplace_back([answer, &heard](geometry::Slice2D&) {
                heard.push_back("global");
                return answer;
            });
            Dezera2R::AddGlobalEvent(globals.back());
        }
        box->AddResultEvent([&](geometry::Slice2D&) { heard.push_back("result"); });
        slicing::Dezera2REventHandling::Slice2DResultEvent globalResult(
            [&](geometry::Slice2D&) { heard.push_back("globalResult"); });
        Dezera2R::AddGlobalResultEvent(globalResult);
        geometry::Slice2DPtr result;
        InFrame([&] { result = box->LinearSlice(Pair2D(Vector2{0, -5}, Vector2{0, 5}), true); });
        ASSERT_TRUE(result);
        EXPECT_EQ(!Pieces(result).empty(), c.cut);
        EXPECT_EQ(result->GetPolygons().size(), 2u);  // a vetoed result keeps its polygons
        const bool asked = std::find(heard.begin(), heard.end(), "global") != heard.end();
        if (!c.global.empty()) {
            EXPECT_EQ(asked, c.globalAsked);
        }
        if (c.cut) {
            EXPECT_EQ(heard.back(), "globalResult");
            EXPECT_EQ(heard[heard.size() - 2], "result");
        } else {
            EXPECT_TRUE(std::find(heard.begin(), heard.end(), "result") == heard.end());
            EXPECT_EQ(Dezera2R::GetListCount(), 1);  // the origin is left as it was
        }
        for (auto& g : globals) slicing::Dezera2REventHandling::globalSliceEvent.Remove(g);
        slicing::Dezera2REventHandling::globalSliceResultEvent.Remove(globalResult);
        for (auto& h : Dezera2R::GetListCopy())
            if (h) GameObject::Destroy(h->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace slicing_tests
