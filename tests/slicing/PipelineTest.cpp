/*
 * Runs whole cuts through the slicing component, from the slice call to the finished pieces. A
 * test builds an object, runs a frame so that its component starts, cuts inside InFrame, and then
 * examines the returned results and their piece objects. The calls are made inside a frame because
 * a cut origin is only marked at first and disappears when that frame ends. The tests also cover
 * event listeners, the slice limit, cached shapes, mesh fallback and the choice of colliders.
 * Sliceable objects are kept in one global list, so loops over several cases destroy what is left
 * before the next pass.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "geometry/settings/SliceStatistics.h"
#include "slicing/object/MeshFallback.h"
#include "tests/slicing/SliceScene.h"

namespace slicing_tests {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using geometry::Pair2D;
using slicing::Dezera2R;

// Triangles are checked rather than vertices, so a mesh that has points but draws nothing does not
// count.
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
    // The component has to start before it can be cut; the velocity is set after this frame so
    // that it is still fresh at the cut.
    Frames(1);
    box->GetRigibody()->SetVelocity({3, 0});
    // The handle shows the moment of removal: it still resolves inside the frame and is empty
    // after it.
    engine::Handle<GameObject> origin(box->gameObject());
    std::vector<geometry::Slice2DPtr> results;
    InFrame([&] {
        results = Dezera2R::LinearSliceAll(Pair2D(Vector2{1.5f, -5}, Vector2{1.5f, 5}));
        // Until the frame ends the origin is still there, marked for removal.
        ASSERT_TRUE(origin);
        EXPECT_TRUE(origin->IsDestroying());
    });
    ASSERT_EQ(results.size(), 1u);
    auto pieces = Pieces(results[0]);
    ASSERT_EQ(pieces.size(), 2u);
    // InFrame has finished the frame by now, so the marked origin is gone.
    EXPECT_FALSE(origin);
    double area = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        GameObject* p = pieces[i];
        ASSERT_TRUE(p);
        EXPECT_EQ(p->name(), "Box (" + std::to_string(i + 1) + ")");
        EXPECT_EQ(p->layer(), 3);
        EXPECT_EQ(p->tag(), "Crate");
        EXPECT_NEAR(p->transform()->eulerAngles().z, 90.0f, 1e-3f);
        // The box collider and the sprite cannot show a cut shape, so a piece carries a polygon
        // collider and a mesh in their place.
        EXPECT_TRUE(p->GetComponent<engine::PolygonCollider2D>());
        EXPECT_FALSE(p->GetComponent<engine::BoxCollider2D>());
        EXPECT_FALSE(p->GetComponent<engine::SpriteRenderer>());
        EXPECT_TRUE(HasMesh(p));
        EXPECT_EQ(p->GetComponent<Dezera2R>()->spriteRenderer, box->spriteRenderer);
        // The tolerance leaves room for the physics steps between setting the velocity and reading
        // it.
        EXPECT_NEAR(p->GetComponent<engine::Rigidbody2D>()->velocity().x, 3.0f, 0.5f);
        area += LocalArea(p);
    }
    // The areas of both pieces together give the 2 by 2 box again, so nothing is lost or doubled
    // at the cut.
    EXPECT_NEAR(area, 4.0, 1e-4);
    EXPECT_EQ(Dezera2R::GetListCount(), 2);
    const float y = pieces[0]->transform()->position().y;
    Frames(10);
    // The pieces have live bodies: after ten frames gravity has pulled the first one down.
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
    // The pieces together keep the ring's area of 15. A piece that filled in its part of the hole
    // would raise the sum.
    EXPECT_NEAR(area, 15.0, 1e-4);
}

TEST_F(PipelineTest, MassFollowsTheAreaOnlyWhenAsked) {
    for (bool recalculate : {true, false}) {
        // The plank is 3 wide and 1 high, from x = -1.5 to 1.5. Cut at -0.5, it gives areas of 1
        // and 2, so a mass of 3 divides into 1 and 2.
        Dezera2R* box = SpriteBox("Plank", {0, 0, 0}, {3, 1});
        box->recalculateMass = recalculate;
        box->GetRigibody()->SetMass(3);
        Frames(1);
        std::vector<geometry::Slice2DPtr> results;
        InFrame([&] { results = Dezera2R::LinearSliceAll(Pair2D(Vector2{-0.5f, -5}, Vector2{-0.5f, 5})); });
        ASSERT_EQ(results.size(), 1u);
        std::vector<float> masses;
        for (GameObject* p : Pieces(results[0]))
            masses.push_back(p->GetComponent<engine::Rigidbody2D>()->mass());
        // Sorting makes the checks independent of the order in which the pieces are returned.
        std::sort(masses.begin(), masses.end());
        ASSERT_EQ(masses.size(), 2u);
        if (recalculate) {
            EXPECT_NEAR(masses[0], 1.0f, 1e-4f);
            EXPECT_NEAR(masses[1], 2.0f, 1e-4f);
        } else {
            // Without recalculation each piece keeps the full mass of the origin, so the total
            // doubles to 6.
            EXPECT_EQ(masses[0], 3.0f);
            EXPECT_EQ(masses[1], 3.0f);
        }
        // The pieces must be gone before the next pass, as its cut through all objects would hit
        // them as well.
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
    // With the limit on, a counter of 9 still allows a cut and its pieces carry 10; an object at
    // 10 refuses. With the limit off, 10 is cut too, and the counter still goes on to 11.
    for (const Case c : {Case{true, 9, true}, Case{true, 10, false}, Case{false, 10, true}}) {
        Dezera2R* box = SpriteBox("Limited", {0, 0, 0});
        box->limit->enabled = c.enabled;
        box->limit->counter = c.counter;
        Frames(1);
        std::vector<geometry::Slice2DPtr> results;
        InFrame([&] { results = Dezera2R::LinearSliceAll(Pair2D(Vector2{0, -5}, Vector2{0, 5})); });
        ASSERT_EQ(results.size(), c.cut ? 1u : 0u) << c.counter;
        // A refused cut leaves the results empty, so null is passed instead of reading results[0]
        // out of range.
        for (GameObject* p : Pieces(c.cut ? results[0] : nullptr)) {
            EXPECT_EQ(p->GetComponent<Dezera2R>()->limit->counter, c.counter + 1);
            EXPECT_EQ(p->GetComponent<Dezera2R>()->limit->enabled, c.enabled);
        }
        // A copy is walked, so the loop does not depend on the global list staying unchanged while
        // objects are destroyed.
        for (auto& h : Dezera2R::GetListCopy())
            if (h) GameObject::Destroy(h->gameObject());
        Frames(1);
    }
}

TEST_F(PipelineTest, ResultListenersSeeTheCutOriginUntilTheFrameEnds) {
    Dezera2R* box = SpriteBox("Origin", {1, 2, 0});
    Frames(1);
    // What a listener sees is stored as plain values, because the origin no longer exists when the
    // checks run.
    struct Seen {
        bool resolves, destroying;
        Vector3 position;
    };
    std::vector<Seen> seen;
    geometry::GameObjectHandle origin;
    // One listener serves both events. It tests the pointer before each use, so an origin that is
    // already gone is recorded as a failed check and does not crash the test.
    const auto look = [&](geometry::Slice2D& s) {
        origin = s.originObject;
        GameObject* g = s.originObject.get();
        seen.push_back({g != nullptr, g && g->IsDestroying(), g ? g->transform()->position() : Vector3(0)});
    };
    box->AddResultEvent(look);
    // The event object is kept by name because the same one is needed to remove it from the global
    // list later.
    const slicing::Dezera2REventHandling::Slice2DResultEvent global(look);
    Dezera2R::AddGlobalResultEvent(global);
    Vector3 before(0);
    InFrame([&] {
        // The position is read in the same frame as the cut, since gravity may have moved the box
        // from (1, 2, 0) by then.
        before = box->transform()->position();
        Dezera2R::LinearSliceAll(Pair2D(Vector2{1.5f, -5}, Vector2{1.5f, 5}));
    });
    // The global event outlives this test, while the listener refers to local variables. Left
    // registered, it would be called after they are gone.
    slicing::Dezera2REventHandling::globalSliceResultEvent.Remove(global);
    ASSERT_EQ(seen.size(), 2u);  // its own listener, then the global one
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.resolves);
        EXPECT_TRUE(s.destroying);
        EXPECT_EQ(s.position, before);
    }
    EXPECT_FALSE(origin) << "removed at the end of the frame";
}

TEST_F(PipelineTest, EveryVetoOrderOfTheSliceEvents) {
    struct Case {
        std::vector<bool> own;     // the object's listeners' answers, in order
        std::vector<bool> global;  // the global listeners' answers
        bool cut;
        bool globalAsked;
    };
    // The object's own listeners are asked first, and the last answer among them decides. A false
    // there ends the cut before the global event is asked; otherwise the last global answer
    // decides in the same way. With no listeners the cut goes ahead.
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
        // Each registered event is kept so that the same objects can be removed at the end of the
        // pass.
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
        // The object is sliced directly, since a result is wanted even when a listener forbids the
        // cut.
        InFrame([&] { result = box->LinearSlice(Pair2D(Vector2{0, -5}, Vector2{0, 5}), true); });
        ASSERT_TRUE(result);
        // A vetoed cut still returns its result, but with no piece objects.
        EXPECT_EQ(!Pieces(result).empty(), c.cut);
        EXPECT_EQ(result->GetPolygons().size(), 2u);  // a vetoed result keeps its polygons
        const bool asked = std::find(heard.begin(), heard.end(), "global") != heard.end();
        // Without a global listener nothing can record the question, so the expected value applies
        // only where one was added.
        if (!c.global.empty()) {
            EXPECT_EQ(asked, c.globalAsked);
        }
        if (c.cut) {
            // Result listeners run after the cut is done, the object's own before the global one,
            // so these are the last two entries.
            EXPECT_EQ(heard.back(), "globalResult");
            EXPECT_EQ(heard[heard.size() - 2], "result");
        } else {
            EXPECT_TRUE(std::find(heard.begin(), heard.end(), "result") == heard.end());
            EXPECT_EQ(Dezera2R::GetListCount(), 1);  // the origin is left as it was
        }
        // The global listeners write to a list that belongs to this pass, so they have to be
        // removed before the list goes out of scope.
        for (auto& g : globals) slicing::Dezera2REventHandling::globalSliceEvent.Remove(g);
        slicing::Dezera2REventHandling::globalSliceResultEvent.Remove(globalResult);
        for (auto& h : Dezera2R::GetListCopy())
            if (h) GameObject::Destroy(h->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace slicing_tests

namespace slicing_tests {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using geometry::Pair2D;
using slicing::Dezera2R;

using PipelineEdgeTest = SliceSceneTest;

// Copies the numbers out of a polygon, so a later change made in place shows up as a difference.
// The closing pair holds the number of holes; an added hole without points would still be noticed.
std::vector<std::pair<double, double>> Coordinates(const geometry::Polygon2D& p) {
    std::vector<std::pair<double, double>> out;
    for (auto& v : *p.points) out.emplace_back(v->x, v->y);
    for (auto& h : *p.holes)
        for (auto& v : *h->points) out.emplace_back(v->x, v->y);
    out.emplace_back(static_cast<double>(p.holes->size()), -1.0);
    return out;
}

TEST_F(PipelineEdgeTest, TheCachedPolygonIsUntouchedByACutThatLeavesTheOrigin) {
    for (bool veto : {true, false}) {
        Dezera2R* ring = HoledSquare("Ring", {0, 0, 0});
        ring->afterSliceRemoveOrigin = false;
        // Without gravity the body stays put. A moved object would get a new world polygon, and
        // the pointer comparison below would mean nothing.
        ring->GetRigibody()->SetGravityScale(0);
        if (veto) ring->AddEvent([](geometry::Slice2D&) { return false; });
        Frames(1);
        // The shared pointer is kept together with a copy of the coordinates: one shows whether
        // the cached object was replaced, the other whether it was altered.
        auto world = ring->shape->GetWorld();
        const auto before = Coordinates(*world);
        geometry::Slice2DPtr result;
        InFrame([&] {
            result = ring->LinearSlice(Pair2D(Vector2{0, -5}, Vector2{0, 5}), true);
            // An explosion at a point adds a hole to the polygon it is given.
            ring->ExplodeByPoint(std::make_shared<geometry::Vector2D>(1.2, 1.2), 0);
        });
        // A veto leaves no pieces. Without one there are pieces, and the origin stays beside them
        // because its removal is switched off.
        EXPECT_EQ(Pieces(result).empty(), veto);
        EXPECT_EQ(ring->shape->GetWorld(), world);
        EXPECT_EQ(Coordinates(*world), before) << (veto ? "vetoed" : "kept origin");
        // Moving the object forces a new world polygon. One hole and an area of 15 show that the
        // shape it is derived from was not altered either.
        ring->transform()->SetPosition({3, 0, 0});
        auto moved = ring->shape->GetWorld();
        EXPECT_EQ(moved->holes->size(), 1u);
        EXPECT_NEAR(moved->GetArea(), 15.0, 1e-4);
        for (auto& h : Dezera2R::GetListCopy())
            if (h) GameObject::Destroy(h->gameObject());
        Frames(1);
    }
}

TEST_F(PipelineEdgeTest, APieceWithASelfCrossingHoleStillGivesAWholeResult) {
    Dezera2R* box = SpriteBox("Box", {0, 0, 0}, {4, 4});
    Frames(1);
    // Makes a rectangle from x0 to x1 with a fixed height from y = -2 to 2. Three of them side by
    // side fill the 4 by 4 box.
    auto square = [](float x0, float x1) {
        auto p = std::make_shared<geometry::Polygon2D>();
        for (auto [x, y] : {std::pair{x0, -2.0f}, {x0, 2.0f}, {x1, 2.0f}, {x1, -2.0f}}) p->AddPoint(x, y);
        return p;
    };
    auto broken = square(-1, 1);
    auto hole = std::make_shared<geometry::Polygon2D>();
    // This order of points makes a bow tie: the sides (-0.5, -1) to (0.5, 1) and (0.5, -1) to
    // (-0.5, 1) cross at the origin.
    for (auto [x, y] : {std::pair{-0.5f, -1.0f}, {0.5f, 1.0f}, {0.5f, -1.0f}, {-0.5f, 1.0f}})
        hole->AddPoint(x, y);
    broken->AddHole(hole);
    int told = 0;
    box->AddResultEvent([&](geometry::Slice2D&) { ++told; });
    engine::Handle<GameObject> origin(box->gameObject());
    geometry::GameObjectList made;
    InFrame([&] {
        auto slice = geometry::Slice2D::Create(origin, geometry::Slice2DType::None);
        // The pieces are passed in by hand, skipping the cutting step, so that one of them is sure
        // to have the broken hole.
        made = box->PerformResult({square(-2, -1), broken, square(1, 2)}, *slice);
    });
    ASSERT_EQ(made.size(), 3u);
    for (auto& p : made) {
        ASSERT_TRUE(p);
        // The middle piece needs a mesh as well: one bad hole must not cost a piece or the whole
        // result.
        EXPECT_TRUE(HasMesh(p.get())) << p->name();
    }
    // The result event comes once for the whole cut, not once for each piece.
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(origin);
    EXPECT_EQ(Dezera2R::GetListCount(), 3);
}

TEST_F(PipelineEdgeTest, AFailingTriangulationFallsBackToEarClipping) {
    using Triangulation = geometry::PolygonTriangulator2D::Triangulation;
    // Records the methods in the order they are tried, which shows both the fallback chosen and
    // that it is tried only once.
    std::vector<Triangulation> tried;
    auto failsAdvanced = [&](Triangulation t) -> std::shared_ptr<engine::Mesh> {
        tried.push_back(t);
        if (t == Triangulation::Advanced) throw std::runtime_error("library refused");
        return std::make_shared<engine::Mesh>();
    };
    EXPECT_TRUE(slicing::BuildMeshWithFallback("Piece", Triangulation::Advanced, failsAdvanced));
    EXPECT_EQ(tried,
              (std::vector<Triangulation>{Triangulation::Advanced, Triangulation::EarClippingWithHoles}));
    EXPECT_TRUE(log().Contains("using ear clipping"));

    // The return type has to be written out, because a body that only throws would otherwise be
    // deduced as returning void.
    auto failsAlways = [](Triangulation) -> std::shared_ptr<engine::Mesh> { throw std::runtime_error("no"); };
    // When the fallback fails too, the builder logs the name and returns null; the exception does
    // not reach the caller.
    EXPECT_FALSE(slicing::BuildMeshWithFallback("Piece", Triangulation::Advanced, failsAlways));
    EXPECT_TRUE(log().Contains("mesh of \"Piece\" failed"));
}

TEST_F(PipelineEdgeTest, PerformanceClonesAndStripsAKeptOrigin) {
    Dezera2R* box = SpriteBox("Kept", {0, 0, 0});
    box->instantiateMethod = Dezera2R::InstantiationMethod::Performance;
    box->afterSliceRemoveOrigin = false;
    Frames(1);
    // The counter is static and other tests add to it, so its growth is compared and not its
    // value.
    const int before = slicing::SliceStatistics::GetSlicesCreatedWithPeroformance();
    std::vector<geometry::Slice2DPtr> results;
    InFrame([&] { results = Dezera2R::LinearSliceAll(Pair2D(Vector2{0, -5}, Vector2{0, 5})); });
    ASSERT_EQ(results.size(), 1u);
    // With the origin kept, it cannot be reused as a piece, so both pieces are counted as new
    // objects.
    EXPECT_EQ(slicing::SliceStatistics::GetSlicesCreatedWithPeroformance(), before + 2);
    // The component pointer is still valid here only because the removal of the origin is switched
    // off.
    GameObject* origin = box->gameObject();
    // The kept origin loses its sprite and collider, so it neither draws nor collides on top of
    // its pieces.
    EXPECT_FALSE(origin->GetComponent<engine::SpriteRenderer>());
    EXPECT_FALSE(origin->GetComponent<engine::BoxCollider2D>());
    for (GameObject* p : Pieces(results[0])) {
        EXPECT_TRUE(HasMesh(p));
        EXPECT_NEAR(LocalArea(p), 2.0, 1e-4);
    }
    // The stripped origin is still listed beside its two pieces.
    EXPECT_EQ(Dezera2R::GetListCount(), 3);
}

TEST_F(PipelineEdgeTest, AColliderWithThreeOutlinesSplitsAtStart) {
    GameObject* g = GameObject::Create("Three");
    auto* c = g->AddComponent<engine::PolygonCollider2D>();
    c->SetPathCount(3);
    for (int i = 0; i < 3; ++i) {
        // The unit squares start at x = 0, 3 and 6, so they neither touch nor lie within each
        // other, and each is an outline of its own.
        const float x = 3.0f * static_cast<float>(i);
        c->SetPath(i, {{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}});
    }
    g->AddComponent<Dezera2R>()->textureType = Dezera2R::TextureType::None;
    engine::Handle<GameObject> origin(g);
    Frames(1);
    // The split happens when the component starts, without a slice call: the original goes, and
    // one object takes over each outline.
    EXPECT_FALSE(origin);
    ASSERT_EQ(Dezera2R::GetListCount(), 3);
    for (auto& h : Dezera2R::GetList()) EXPECT_NEAR(LocalArea(h->gameObject()), 1.0, 1e-5);
}

TEST_F(PipelineEdgeTest, PieceCenterPutsEachPieceOnItsOwnMiddle) {
    Dezera2R* box = SpriteBox("Centred", {10, 0, 0}, {4, 2});
    box->centerOfSlice = Dezera2R::CenterOfSliceTransform::PieceCenter;
    Frames(1);
    std::vector<geometry::Slice2DPtr> results;
    // The box spans x from 8 to 12. Cut at 10, its pieces cover 8 to 10 and 10 to 12, with their
    // middles at 9 and 11.
    InFrame([&] { results = Dezera2R::LinearSliceAll(Pair2D(Vector2{10, -5}, Vector2{10, 5})); });
    ASSERT_EQ(results.size(), 1u);
    std::vector<float> xs;
    for (GameObject* p : Pieces(results[0])) {
        xs.push_back(p->transform()->position().x);
        // Read in the piece's own space, its shape must be centred on zero; otherwise the piece
        // would have shifted when its position moved to the middle.
        const auto b = geometry::Polygon2DList::CreateFromSceneObject(*p).front()->GetBounds();
        EXPECT_NEAR(b.center().x, 0.0f, 1e-4f);
        EXPECT_NEAR(b.center().y, 0.0f, 1e-4f);
        const auto offset = p->GetComponent<Dezera2R>()->materialSettings->materialOffset;
        // Each piece's position moved 1 unit from the origin's, one to the left and one to the
        // right. The material offset makes up for it, hence the absolute value.
        EXPECT_NEAR(std::abs(offset.x), 1.0f, 1e-4f);
    }
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[0], 9.0f, 1e-4f);
    EXPECT_NEAR(xs[1], 11.0f, 1e-4f);
}

TEST_F(PipelineEdgeTest, ASpritePieceIsMeshedFromItsColliderAsItReadsBack) {
    // An offset collider on a turned and scaled object: the piece's mesh is
    // the one its collider shape gives when read back from the piece.
    for (const auto method :
         {Dezera2R::InstantiationMethod::Quality, Dezera2R::InstantiationMethod::Performance}) {
        GameObject* g = GameObject::Create("Offset");
        g->transform()->SetPosition({1, 2, 0});
        g->transform()->SetEulerAngles({0, 0, 30});
        g->transform()->SetLocalScale({1.5f, 1.5f, 1});
        auto* r = g->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Create(engine::Texture::White(), {0, 0, 1, 1}, {0.5f, 0.5f}, 0.5f);
        r->SetSharedMaterial(std::make_shared<engine::Material>());
        auto* c = g->AddComponent<engine::PolygonCollider2D>();
        // The outline is irregular and the cut below is slanted, so a mistake in the offset,
        // rotation or scale is not hidden by symmetry.
        c->SetPoints({{-1.1f, -0.9f}, {1.3f, -1}, {1.2f, 0.7f}, {0.1f, 1.3f}, {-0.9f, 0.8f}});
        c->SetOffset({0.25f, -0.5f});
        g->AddComponent<engine::Rigidbody2D>();
        auto* d = g->AddComponent<Dezera2R>();
        d->instantiateMethod = method;
        Frames(1);
        std::vector<geometry::Slice2DPtr> results;
        InFrame([&] { results = Dezera2R::LinearSliceAll(Pair2D(Vector2{1.3f, -5}, Vector2{0.7f, 5})); });
        ASSERT_EQ(results.size(), 1u);
        const auto pieces = Pieces(results[0]);
        ASSERT_EQ(pieces.size(), 2u);
        for (GameObject* p : pieces) {
            auto* filter = p->GetComponent<engine::MeshFilter>();
            ASSERT_TRUE(filter && filter->sharedMesh) << p->name();
            // The built mesh is held before the shape is meshed again on the same object, so the
            // comparison does not depend on what that call leaves in the filter.
            const std::shared_ptr<engine::Mesh> built = filter->sharedMesh;
            const auto* piece = p->GetComponent<Dezera2R>();
            const auto again = geometry::Polygon2D::SpriteToMesh(*p, *piece->spriteRenderer,
                                                                 piece->materialSettings->GetTriangulation(),
                                                                 piece->materialSettings->materialOffset);
            ASSERT_TRUE(again);
            // The vectors are compared exactly, with no tolerance: both meshes must come from the
            // same numbers through the same steps.
            EXPECT_EQ(built->vertices, again->vertices) << p->name();
            EXPECT_EQ(built->uv, again->uv) << p->name();
            EXPECT_EQ(built->triangles, again->triangles) << p->name();
        }
        for (auto& h : Dezera2R::GetListCopy())
            if (h) GameObject::Destroy(h->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace slicing_tests

namespace slicing_tests {
namespace {

using engine::GameObject;
using engine::Vector2;
using geometry::Pair2D;
using slicing::Dezera2R;

using PieceKindTest = SliceSceneTest;

TEST_F(PieceKindTest, PiecesTakeTheChosenColliderAndDrawingKind) {
    struct Case {
        Dezera2R::TextureType texture;
        Dezera2R::ColliderType collider;
    };
    for (const Case c :
         {Case{Dezera2R::TextureType::SpriteAnimation, Dezera2R::ColliderType::PolygonCollider},
          Case{Dezera2R::TextureType::Sprite, Dezera2R::ColliderType::EdgeCollider}}) {
        Dezera2R* box = SpriteBox("Kind", {0, 0, 0});
        box->textureType = c.texture;
        Frames(1);
        // The collider kind is set after the component has started, so the value in force at the
        // time of the cut must be the one that counts.
        box->colliderType = c.collider;
        std::vector<geometry::Slice2DPtr> results;
        InFrame([&] { results = Dezera2R::LinearSliceAll(Pair2D(Vector2{0, -5}, Vector2{0, 5})); });
        ASSERT_EQ(results.size(), 1u);
        for (GameObject* p : Pieces(results[0])) {
            // Both cases expect Sprite: pieces of an animated sprite do not stay animated but
            // become plain sprite pieces.
            EXPECT_EQ(p->GetComponent<Dezera2R>()->textureType, Dezera2R::TextureType::Sprite);
            const bool edge = c.collider == Dezera2R::ColliderType::EdgeCollider;
            EXPECT_EQ(p->GetComponent<engine::EdgeCollider2D>() != nullptr, edge);
            // A piece has exactly one of the two collider kinds, never both.
            EXPECT_EQ(p->GetComponent<engine::PolygonCollider2D>() != nullptr, !edge);
            EXPECT_TRUE(HasMesh(p));
        }
        for (auto& h : Dezera2R::GetListCopy())
            if (h) GameObject::Destroy(h->gameObject());
        Frames(1);
    }
}

TEST_F(PieceKindTest, ASliverBelowTheMinimumAreaIsReportedThenRemoved) {
    ReplaceProfile(R"({"garbageCollector": true, "garbageCollectorSize": 0.5})");
    SpriteBox("Slivered", {0, 0, 0});
    Frames(1);
    const int before = slicing::SliceStatistics::GetSlicesCreatedWithQuality();
    std::vector<geometry::Slice2DPtr> results;
    // The box spans x from -1 to 1. Cut at 0.9, it gives areas of 3.8 and 0.2, and the second is
    // below the minimum of 0.5.
    InFrame([&] { results = Dezera2R::LinearSliceAll(Pair2D(Vector2{0.9f, -5}, Vector2{0.9f, 5})); });
    ASSERT_EQ(results.size(), 1u);
    // The result lists both pieces, including the one that is removed, so whoever walks the list
    // has to test each handle.
    ASSERT_EQ(results[0]->GetPieceObjects().size(), 2u);
    // The sliver is counted as created before it is removed.
    EXPECT_EQ(slicing::SliceStatistics::GetSlicesCreatedWithQuality(), before + 2);
    int alive = 0;
    for (auto& h : results[0]->GetPieceObjects()) alive += h ? 1 : 0;
    EXPECT_EQ(alive, 1);
}

}  // namespace
}  // namespace slicing_tests
