/*
 * Checks what happens to the pieces of a sliced object that is held by an anchor collider. The
 * fixture places a box from x = -1 to 1 under an anchor that ends at x = -0.5, and the tests
 * choose the cut position to decide which pieces still touch it. Anchors are set before the first
 * frame runs, since the box sets up its anchor polygons and listeners when it starts. Cuts then go
 * through the slice events, where a listener can veto them, and the result events, where loose
 * pieces are handled by the anchor type.
 */
#include <gtest/gtest.h>

#include "tests/slicing/SliceScene.h"

namespace slicing_tests {
namespace {

using engine::GameObject;
using engine::Vector2;
using geometry::Pair2D;
using slicing::Dezera2R;
using AnchorType = Dezera2R::AnchorType;

class AnchorTest : public SliceSceneTest {
protected:
    // A kinematic 2 by 2 box held by a static collider over its left part
    // (x from -2 to -0.5).
    Dezera2R* Anchored(AnchorType type, bool withBody = true) {
        GameObject* ceiling = GameObject::Create("Ceiling");
        ceiling->transform()->SetPosition({-1.25f, 0, 0});
        auto* anchor = ceiling->AddComponent<engine::BoxCollider2D>();
        anchor->SetSize({1.5f, 4});
        Dezera2R* box = SpriteBox("Held", {0, 0, 0});
        if (withBody) {
            // Kinematic and fully frozen at first, so whatever an anchor type changes on a loose
            // piece can be told from what it leaves alone.
            box->GetRigibody()->SetIsKinematic(true);
            box->GetRigibody()->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
        } else {
            // Removed at once and not at the end of a frame, so the box has no body when it
            // starts.
            GameObject::DestroyImmediate(box->GetRigibody());
        }
        box->anchorType = type;
        (*box->anchorsList)[0] = engine::Handle<engine::Collider2D>(anchor);
        return box;
    }
    // Cuts along a vertical line at x, from y = -5 to 5, well past the box on both sides. An empty
    // vector means that nothing was sliced, which is how a veto shows.
    std::vector<GameObject*> Cut(float x) {
        std::vector<geometry::Slice2DPtr> results;
        InFrame([&] { results = Dezera2R::LinearSliceAll(Pair2D(Vector2{x, -5}, Vector2{x, 5})); });
        return results.empty() ? std::vector<GameObject*>{} : Pieces(results[0]);
    }
    // Finds the piece whose left edge is at x or beyond, with a small tolerance for rounding.
    // After a cut at 0.5 the held piece starts at -1 and the loose one at 0.5, so only the loose
    // one matches. Returns null if no piece does.
    static GameObject* RightOf(const std::vector<GameObject*>& pieces, float x) {
        for (GameObject* p : pieces)
            if (geometry::Polygon2DList::CreateFromSceneObject(*p).front()->GetBounds().x >= x - 1e-3f)
                return p;
        return nullptr;
    }
};

TEST_F(AnchorTest, WithoutAnchorsThereAreNoAnchorListeners) {
    Dezera2R* box = SpriteBox("Free", {0, 0, 0});
    Frames(1);
    EXPECT_FALSE(box->eventHandler->sliceEvent.HasListeners());
    EXPECT_FALSE(box->eventHandler->sliceResultEvent.HasListeners());
    EXPECT_EQ(Cut(0).size(), 2u);
}

TEST_F(AnchorTest, LoosePiecesAreTreatedByTheAnchorType) {
    struct Case {
        AnchorType type;
        bool kinematicAfter;
        engine::RigidbodyConstraints2D constraintsAfter;
    };
    // Each row differs from the starting state in one property at most: MakeDynamic clears
    // kinematic, FreeConstraints clears the constraints, and DetachOnly leaves both as they were.
    const Case cases[] = {
        {AnchorType::MakeDynamic, false, engine::RigidbodyConstraints2D::FreezeAll},
        {AnchorType::FreeConstraints, true, engine::RigidbodyConstraints2D::None},
        {AnchorType::DetachOnly, true, engine::RigidbodyConstraints2D::FreezeAll},
    };
    for (const Case& c : cases) {
        Dezera2R* box = Anchored(c.type);
        Frames(1);
        std::vector<GameObject*> told;
        box->AddAnchorResultEvent([&](geometry::Slice2D& s) {
            for (auto& h : s.GetPieceObjects()) told.push_back(h.get());
        });
        auto pieces = Cut(0.5f);
        ASSERT_EQ(pieces.size(), 2u);
        GameObject* loose = RightOf(pieces, 0.5f);
        // Taken as the other of the two, so the test does not depend on the order of the pieces.
        GameObject* held = loose == pieces[0] ? pieces[1] : pieces[0];
        auto* looseBody = loose->GetComponent<engine::Rigidbody2D>();
        auto* heldBody = held->GetComponent<engine::Rigidbody2D>();
        EXPECT_EQ(looseBody->isKinematic(), c.kinematicAfter);
        EXPECT_EQ(looseBody->constraints(), c.constraintsAfter);
        EXPECT_TRUE(heldBody->isKinematic());
        EXPECT_EQ(heldBody->constraints(), engine::RigidbodyConstraints2D::FreezeAll);
        // The anchor result events hear the loose piece alone, then the whole result.
        ASSERT_EQ(told.size(), 3u);
        // One piece from the first call and two from the second make the three entries, so the
        // loose piece must come first.
        EXPECT_EQ(told[0], loose);
        // Only the held piece keeps its anchor and sets it up when it starts.
        EXPECT_FALSE((*loose->GetComponent<Dezera2R>()->anchorsList)[0]);
        Frames(1);
        EXPECT_EQ(held->GetComponent<Dezera2R>()->anchorPolygons->size(), 1u);
        EXPECT_TRUE(loose->GetComponent<Dezera2R>()->anchorPolygons->empty());
        EXPECT_FALSE(loose->GetComponent<Dezera2R>()->eventHandler->sliceEvent.HasListeners());
        // Destroy() takes effect during the next frame, hence the Frames(1) at the end. Without
        // this clearing, the next cut would also meet the old pieces, and Find("Ceiling") could
        // return the old anchor.
        for (auto& h : Dezera2R::GetListCopy())
            if (h) GameObject::Destroy(h->gameObject());
        GameObject::Destroy(GameObject::Find("Ceiling"));
        Frames(1);
    }
}

TEST_F(AnchorTest, MakeDynamicAddsABodyAndFreeConstraintsDoesNot) {
    for (AnchorType type : {AnchorType::MakeDynamic, AnchorType::FreeConstraints}) {
        Anchored(type, false);
        Frames(1);
        auto pieces = Cut(0.5f);
        ASSERT_EQ(pieces.size(), 2u);
        GameObject* loose = RightOf(pieces, 0.5f);
        GameObject* held = loose == pieces[0] ? pieces[1] : pieces[0];
        // With no body to change, MakeDynamic has to add one for the piece to fall, while
        // FreeConstraints has nothing to free.
        EXPECT_EQ(loose->GetComponent<engine::Rigidbody2D>() != nullptr, type == AnchorType::MakeDynamic);
        EXPECT_FALSE(held->GetComponent<engine::Rigidbody2D>());
        for (auto& h : Dezera2R::GetListCopy())
            if (h) GameObject::Destroy(h->gameObject());
        GameObject::Destroy(GameObject::Find("Ceiling"));
        Frames(1);
    }
}

TEST_F(AnchorTest, KeepAttachedVetoesCutsThatLeaveAPieceLoose) {
    Dezera2R* box = Anchored(AnchorType::KeepAttached);
    Frames(1);
    int globalAsked = 0;
    // Returns true, so it counts the calls without influencing whether a cut goes ahead.
    slicing::Dezera2REventHandling::Slice2DEvent counter([&](geometry::Slice2D&) {
        ++globalAsked;
        return true;
    });
    Dezera2R::AddGlobalEvent(counter);
    EXPECT_TRUE(Cut(0.5f).empty());
    EXPECT_EQ(Dezera2R::GetListCount(), 1);
    EXPECT_EQ(globalAsked, 1);  // by the anchor listener; its veto stops the pipeline
    globalAsked = 0;
    // The cut lies inside the anchored stretch from -1 to -0.5. The pieces span -1 to -0.7 and
    // -0.7 to 1, so neither is loose and nothing is vetoed.
    EXPECT_EQ(Cut(-0.7f).size(), 2u);  // both pieces touch the anchor
    EXPECT_EQ(globalAsked, 2);         // the anchor listener and the pipeline
    // The global event outlives this test, and the counter refers to a local variable. Left in
    // place, it would be called by later cuts after that variable is gone.
    slicing::Dezera2REventHandling::globalSliceEvent.Remove(counter);
    (void)box;
}

TEST_F(AnchorTest, ALaterListenerOverrulesTheAnchorVeto) {
    Dezera2R* box = Anchored(AnchorType::KeepAttached);
    Frames(1);
    // Added after the first frame, and so behind the anchor's own listener. The order matters: the
    // last answer decides, and this true replaces the anchor's false.
    box->AddEvent([](geometry::Slice2D&) { return true; });
    EXPECT_EQ(Cut(0.5f).size(), 2u);
}

}  // namespace
}  // namespace slicing_tests
