/*
 * Checks how a sliceable component caches the polygon taken from its collider, plus the defaults
 * and copying of a few small record types. The cache tests share one pattern: build a box, keep
 * the pointer that GetWorld returned, change the object, then ask again. Pointer equality tells
 * whether the cached object was kept, while bounds or area tell whether its values were
 * recomputed. Both are needed, because a refresh can change the values under an unchanged pointer.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/SliceLimit.h"
#include "slicing/object/TransformState.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using slicing::Dezera2R;

class ShapeCacheTest : public test_support::EngineTest {
protected:
    // The 2 by 2 collider gives the area of 4 that later checks rely on. The collider is in place
    // before the sliceable component is added.
    Dezera2R* MakeBox(Vector3 position = {0, 0, 0}) {
        GameObject* g = GameObject::Create("Box");
        g->transform()->SetPosition(position);
        g->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        return g->AddComponent<Dezera2R>();
    }
};

TEST_F(ShapeCacheTest, WorldPolygonIsCachedAndRefreshedInPlaceOnlyOnMoveOrTurn) {
    Dezera2R* box = MakeBox({5, 0, 0});
    auto first = box->shape->GetWorld();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->points->size(), 4u);
    // Holds the point object itself, not its coordinates, so the later comparison detects a
    // refresh that swaps in new points.
    const auto firstPoint = (*first->points)[0];
    EXPECT_EQ(box->shape->GetWorld(), first);
    const auto b = first->GetBounds();
    EXPECT_NEAR(b.x + b.width / 2, 5.0, 1e-5);

    box->transform()->SetPosition({7, 1, 0});
    auto moved = box->shape->GetWorld();
    EXPECT_EQ(moved, first);
    EXPECT_EQ((*moved->points)[0], firstPoint);  // same point objects, new values
    const auto mb = moved->GetBounds();
    EXPECT_NEAR(mb.x + mb.width / 2, 7.0, 1e-5);
    EXPECT_NEAR(mb.y + mb.height / 2, 1.0, 1e-5);

    box->transform()->SetEulerAngles({0, 0, 45});
    // A 2 by 2 square turned by 45 degrees is as wide as its diagonal, 2 * sqrt(2), about 2.83.
    const auto rb = box->shape->GetWorld()->GetBounds();
    EXPECT_NEAR(rb.width, 2 * std::sqrt(2.0), 1e-4);

    // Scale alone is not seen.
    box->transform()->SetLocalScale({3, 3, 1});
    // Had the scale of 3 been picked up, the width would be about 8.49.
    EXPECT_NEAR(box->shape->GetWorld()->GetBounds().width, 2 * std::sqrt(2.0), 1e-4);
}

TEST_F(ShapeCacheTest, ForceUpdateMakesANewWorldPolygonButKeepsTheLocalOne) {
    Dezera2R* box = MakeBox();
    auto local = box->shape->GetLocal();
    auto world = box->shape->GetWorld();
    box->GetComponent<engine::BoxCollider2D>()->SetSize({10, 10});
    box->shape->ForceUpdate();
    auto again = box->shape->GetWorld();
    EXPECT_NE(again, world);
    EXPECT_EQ(box->shape->GetLocal(), local);
    // Reading the 10 by 10 collider again would give an area of 100.
    EXPECT_NEAR(again->GetArea(), 4.0, 1e-6);  // the collider change is not read again
}

TEST_F(ShapeCacheTest, RefreshRebuildsAWorldPolygonWhoseLayoutWasChangedOutside) {
    Dezera2R* box = MakeBox();
    auto world = box->shape->GetWorld();
    // A caller that added a hole to the cached polygon must not leave it there.
    auto hole = geometry::Polygon2D::CreateFromRect({0.2f, 0.2f});
    world->AddHole(hole);
    // The move is what makes the next GetWorld refresh; without it the cached polygon would come
    // back with its hole.
    box->transform()->SetPosition({1, 0, 0});
    auto refreshed = box->shape->GetWorld();
    EXPECT_TRUE(refreshed->holes->empty());
    EXPECT_NEAR(refreshed->GetArea(), 4.0, 1e-6);
}

TEST_F(ShapeCacheTest, SpriteAndFlipChangesRefreshTheWorldPolygon) {
    Dezera2R* box = MakeBox();
    box->spriteRenderer = std::make_shared<slicing::VirtualSpriteRenderer>();
    auto world = box->shape->GetWorld();
    // The transform changes behind the tracker's back: only a sprite change
    // makes the cache look again.
    auto& tracker = box->shape->tracker;
    box->transform()->SetLocalScale({2, 2, 1});
    // Still the old area, as a scale change alone does not trigger a refresh.
    EXPECT_NEAR(box->shape->GetWorld()->GetArea(), 4.0, 1e-6);
    box->spriteRenderer->flipX = true;
    // The flip triggers the refresh, which then also picks up the pending scale: 4 by 4 gives 16.
    EXPECT_NEAR(box->shape->GetWorld()->GetArea(), 16.0, 1e-4);
    EXPECT_TRUE(tracker.lastFlipX);
    box->transform()->SetLocalScale({1, 1, 1});
    box->spriteRenderer->sprite = engine::Sprite::Create(engine::Texture::White(), {0, 0, 1, 1});
    // Same idea with a new sprite: it brings in the scale of 1 set just before, so the area
    // returns to 4.
    EXPECT_NEAR(box->shape->GetWorld()->GetArea(), 4.0, 1e-6);
    EXPECT_EQ(box->shape->GetWorld(), world);
}

TEST_F(ShapeCacheTest, AnObjectWithoutColliderHasNoPolygonAndSaysSo) {
    GameObject* g = GameObject::Create("Empty");
    auto* s = g->AddComponent<Dezera2R>();
    EXPECT_FALSE(s->shape->GetWorld());
    EXPECT_FALSE(s->shape->GetLocal());
    // Two failed lookups, yet a single message.
    EXPECT_EQ(log().Count("has no collider polygon"), 1);
}

TEST_F(ShapeCacheTest, RecordsStartWithTheirDefaults) {
    slicing::SliceLimit limit;
    EXPECT_FALSE(limit.enabled);
    EXPECT_EQ(limit.counter, 0);
    EXPECT_EQ(limit.maxSlices, 10);
    EXPECT_FALSE(limit.Reached());
    limit.counter = 10;
    // The counter equals the maximum of 10, but a disabled limit is not reached.
    EXPECT_FALSE(limit.Reached());
    limit.enabled = true;
    EXPECT_TRUE(limit.Reached());
    slicing::TransformState state;
    EXPECT_EQ(state.scale, Vector3(1, 1, 1));
    // The absolute value accepts w of 1 or -1, since both quaternions stand for no rotation.
    EXPECT_NEAR(std::abs(state.rotation.w), 1.0f, 1e-6f);
}

TEST_F(ShapeCacheTest, VirtualSpriteRendererCopiesTheRendererAndOwnsItsMaterial) {
    GameObject* g = GameObject::Create("Sprite");
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite::Create(engine::Texture::White(), {0, 0, 4, 4});
    r->flipY = true;
    r->sortingOrder = 7;
    r->color = engine::Color::Red();
    auto shared = std::make_shared<engine::Material>();
    r->SetSharedMaterial(shared);
    slicing::VirtualSpriteRenderer v(*r);
    EXPECT_EQ(v.sprite, r->sprite);
    EXPECT_TRUE(v.flipY);
    EXPECT_EQ(v.sortingOrder, 7);
    EXPECT_EQ(v.color.r, 1.0f);
    EXPECT_EQ(v.color.g, 0.0f);
    ASSERT_TRUE(v.material);
    EXPECT_NE(v.material, shared);
}

}  // namespace
