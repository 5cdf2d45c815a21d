/*
 * Checks a pool that copies template objects and uses the copies again. Spawn takes the copy that
 * has been idle longest and makes a new one only when none is left; Despawn switches a copy off
 * and queues it. Each template has its own pool, made by the first Spawn or Preload, and
 * GetStackCount tells how many entries are idle. Tests that expect an object to be destroyed run a
 * frame before they look.
 */
#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "platform/tools/TemplatePool.h"

namespace Torvik::Bramble::Platform::test {
namespace {

using engine::GameObject;
using engine::Vector3;

class TemplatePoolTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        tmpl = GameObject::Create("Coin");
    }
    GameObject* tmpl = nullptr;
};

TEST_F(TemplatePoolTest, ReturnedCopyIsHandedBackInsteadOfANewOne) {
    GameObject* first = TemplatePool::Spawn(tmpl);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, tmpl);
    // Copies carry the template's name and a number that counts the copies made, from 1.
    EXPECT_EQ(first->name(), "Coin#1");

    TemplatePool::Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 1);

    const Vector3 at(3, 4, 0);
    GameObject* again = TemplatePool::Spawn(tmpl, at, engine::QuaternionIdentity());
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    // A reused copy is placed anew by Spawn and does not stay where it was returned.
    EXPECT_EQ(again->transform()->position(), at);
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 0);

    // This is the third Spawn but only the second copy made, so the number is 2.
    EXPECT_EQ(TemplatePool::Spawn(tmpl)->name(), "Coin#2");
}

TEST_F(TemplatePoolTest, PoolKeepsTheParentItWasMadeWith) {
    GameObject* parent = GameObject::Create("Parent");
    // This call makes the pool without a parent, so the parent given to Preload afterwards has no
    // effect.
    TemplatePool::Spawn(tmpl);
    for (GameObject* copy : TemplatePool::Preload(tmpl, 2, parent->transform()))
        EXPECT_EQ(copy->transform()->parent(), nullptr);

    GameObject* other = GameObject::Create("Other");
    other->transform()->SetLocalPosition(Vector3(7, 0, 0));
    const auto copies = TemplatePool::Preload(other, 2, parent->transform());
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(TemplatePool::GetStackCount(other), 2);
    for (GameObject* copy : copies) {
        EXPECT_EQ(copy->transform()->parent(), parent->transform());
        // The template stands at (7, 0, 0), yet preloaded copies lie at the origin of their
        // parent.
        EXPECT_EQ(copy->transform()->localPosition(), Vector3(0.0f));
        EXPECT_FALSE(copy->activeSelf());
    }

    GameObject* loose = GameObject::Create("Loose");
    // A pool first made by Preload without a parent keeps its copies under a shared holder object,
    // unlike the pool that Spawn made above.
    const auto held = TemplatePool::Preload(loose, 1);
    ASSERT_EQ(held.size(), 1u);
    ASSERT_NE(held[0]->transform()->parent(), nullptr);
    EXPECT_EQ(held[0]->transform()->parent()->gameObject()->name(), TemplatePool::kRootHolderName);
}

TEST_F(TemplatePoolTest, IdleQueueTakesDoubleReturnsAndSkipsDestroyedCopies) {
    GameObject* a = TemplatePool::Spawn(tmpl);
    GameObject* b = TemplatePool::Spawn(tmpl);
    TemplatePool::Despawn(a);
    // The second return is queued like the first. The queue now holds the same object twice, so
    // the count is 2 and the next two Spawns both give it.
    TemplatePool::Despawn(a);
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 2);
    EXPECT_EQ(TemplatePool::Spawn(tmpl), a);
    EXPECT_EQ(TemplatePool::Spawn(tmpl), a);

    TemplatePool::Despawn(a);
    TemplatePool::Despawn(b);
    GameObject::Destroy(a);
    Frames(1);
    // The queue was a, then b. The entry of the destroyed object is dropped on the way to b, which
    // is why the count then is 0 and not 1.
    EXPECT_EQ(TemplatePool::Spawn(tmpl), b);
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 0);
}

TEST_F(TemplatePoolTest, ForeignObjectIsLoggedAndDestroyed) {
    GameObject* stray = GameObject::Create("Stray");
    // A handle becomes empty when its object is destroyed, which a raw pointer could not show.
    engine::Handle<GameObject> handle(stray);
    TemplatePool::Despawn(stray);
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Logged("Stray"));
}

TEST_F(TemplatePoolTest, NoTemplateOrNoPoolCreatesNoPool) {
    EXPECT_EQ(TemplatePool::Spawn(nullptr), nullptr);
    EXPECT_TRUE(TemplatePool::Preload(nullptr, 2).empty());
    // Asking for a count must not make a pool. One made here would have no parent, and the Preload
    // below would then ignore the one it gives.
    EXPECT_EQ(TemplatePool::GetStackCount(nullptr), 0);
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 0);

    // No pool was made above: this one takes the parent.
    GameObject* parent = GameObject::Create("Parent");
    const auto copies = TemplatePool::Preload(tmpl, 1, parent->transform());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->transform()->parent(), parent->transform());
}

TEST_F(TemplatePoolTest, ClearPoolDestroysIdleAndReusedCopies) {
    GameObject* idle = TemplatePool::Spawn(tmpl);
    GameObject* reused = TemplatePool::Spawn(tmpl);
    // Returned alone, so that the next Spawn must pick this copy. Only then is the other one
    // returned, which leaves one copy idle and one in use after a second Spawn.
    TemplatePool::Despawn(reused);
    TemplatePool::Spawn(tmpl);  // hands `reused` out again
    TemplatePool::Despawn(idle);
    engine::Handle<GameObject> idleHandle(idle), reusedHandle(reused);

    TemplatePool::ClearPool();
    Frames(1);
    EXPECT_FALSE(idleHandle);
    EXPECT_FALSE(reusedHandle);
    EXPECT_EQ(TemplatePool::GetStackCount(tmpl), 0);
    // The numbering starts at 1 again, so the pool itself is new and not just emptied.
    EXPECT_EQ(TemplatePool::Spawn(tmpl)->name(), "Coin#1");
}

TEST_F(TemplatePoolTest, ComponentFormGivesTheCopysComponent) {
    auto* image = tmpl->AddComponent<engine::Image>();
    // Given a component, Spawn copies the whole object that holds it and returns the matching
    // component of the copy.
    engine::Image* copy = TemplatePool::Spawn(image);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, image);
    EXPECT_NE(copy->gameObject(), tmpl);
    // The type must be written out, as it cannot be deduced from nullptr.
    EXPECT_EQ(TemplatePool::Spawn<engine::Image>(nullptr), nullptr);
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
