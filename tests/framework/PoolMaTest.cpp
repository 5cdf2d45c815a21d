/*
 * Exercises PoolMa, which keeps idle objects under a string key and hands them out again before
 * copying a template. The calls are static, so the key is what ties prepare, spawn and recycle
 * together. Bullet records the notices a pooled component gets, which lets the tests check their
 * order. The later tests cover clearing the pools and losing the root object that idle copies hang
 * under.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/core/base/IPoolObjectBase.h"
#include "framework/core/base/PoolMa.h"

namespace Corvane {
namespace {

class Bullet : public engine::Component, public IPoolObjectBase {
    ENGINE_COMPONENT(Bullet)
public:
    void PoolInitObject() override { Calls().push_back("init"); }
    void PoolUnInitObject() override { Calls().push_back("uninit"); }
    // One list shared by all bullets and kept for the life of the process, so a test must clear it
    // before counting.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
};

ENGINE_REGISTER_COMPONENT(Bullet);

class PoolMaTest : public test::FrameworkTest {
protected:
    engine::GameObject* Template() {
        auto* t = engine::GameObject::Create("bullet");
        t->AddComponent<Bullet>();
        return t;
    }
};

TEST_F(PoolMaTest, RecycledCopiesWaitUnderTheRootAndComeBackLastInFirstOut) {
    engine::GameObject* tmpl = Template();
    PoolMa::PrepareObj("bullet", tmpl);
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(PoolMa::SpawnObj("bullet"));
    for (auto* go : out) {
        ASSERT_NE(go, nullptr);
        EXPECT_NE(go, tmpl);
    }
    // Returned in the order 0, 1, 2, so the pool hands them back as 2, 1, 0.
    for (auto* go : out) PoolMa::RecycleObj("bullet", go);
    // Were the repeat stored, the count would be 4 and two later spawns could hand the same object
    // to two callers.
    PoolMa::RecycleObj("bullet", out[2]);  // twice: still one entry

    EXPECT_EQ(PoolMa::HasCount("bullet"), 3);
    engine::Transform* root = out[0]->transform()->parent();
    ASSERT_NE(root, nullptr);
    // The root's name is the pool's key followed by "Pool".
    EXPECT_EQ(root->gameObject()->name(), "bulletPool");
    EXPECT_EQ(root->childCount(), 3);
    for (auto* go : out) {
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(go->transform()->parent(), root);
    }

    EXPECT_EQ(PoolMa::SpawnObj("bullet"), out[2]);
    EXPECT_EQ(PoolMa::SpawnObj("bullet"), out[1]);
    EXPECT_EQ(PoolMa::SpawnObj("bullet"), out[0]);
    EXPECT_FALSE(out[0]->activeSelf());  // the caller activates it
    // All three idle copies are out again, so this one has to be copied from the template.
    engine::GameObject* fresh = PoolMa::SpawnObj("bullet");
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, tmpl);
}

TEST_F(PoolMaTest, UnpreparedNameGetsAPoolWithoutTemplate) {
    auto* loose = engine::GameObject::Create("loose");
    // Recycling under an unknown name creates the pool. It has no template, so once the one stored
    // object is out, the next spawn gives null.
    PoolMa::RecycleObj("loose", loose);
    EXPECT_EQ(PoolMa::HasCount("loose"), 1);
    EXPECT_EQ(PoolMa::SpawnObj("loose"), loose);
    EXPECT_EQ(PoolMa::SpawnObj("loose"), nullptr);
    EXPECT_EQ(PoolMa::SpawnObj("never"), nullptr);
    EXPECT_EQ(PoolMa::HasCount("never"), 0);
}

TEST_F(PoolMaTest, PoolObjectsAreToldWhenTheyLeaveAndEnter) {
    auto* tmpl = Template();
    PoolMa::PrepareObj<Bullet>("typed", tmpl->GetComponent<Bullet>());
    // Cleared after preparing, so the list holds only what spawning and recycling cause.
    Bullet::Calls().clear();
    Bullet* b = PoolMa::SpawnObj<Bullet>("typed");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(Bullet::Calls().empty());  // a new copy is not told
    PoolMa::RecycleObj<Bullet>("typed", b);
    EXPECT_EQ(PoolMa::SpawnObj<Bullet>("typed"), b);
    PoolMa::RecycleObj<Bullet>("typed", b);
    PoolMa::Clear();
    // In order: the first recycle, the spawn that reuses b, the second recycle, then Clear, which
    // tells the idle b once more although it was already told on entry.
    EXPECT_EQ(Bullet::Calls(), (std::vector<std::string>{"uninit", "init", "uninit", "uninit"}));

    // One kind per name: the transform forms leave a pool of another kind alone.
    PoolMa::PrepareObj<Bullet>("typed", tmpl->GetComponent<Bullet>());
    // The pool was prepared for Bullet, so the plain object is not stored, and the plain spawn
    // gets null even though a template exists.
    PoolMa::RecycleObj("typed", engine::GameObject::Create("other"));
    EXPECT_EQ(PoolMa::HasCount("typed"), 0);
    EXPECT_EQ(PoolMa::SpawnObj("typed"), nullptr);
}

TEST_F(PoolMaTest, ClearDestroysIdleCopiesWithTheirRoot) {
    PoolMa::PrepareObj("a", Template());
    auto* go = PoolMa::SpawnObj("a");
    engine::Handle<engine::GameObject> kept(go);
    PoolMa::RecycleObj("a", go);
    // Taken while the copy is idle, since that is when its parent is the pool's root.
    engine::Handle<engine::GameObject> root(go->transform()->parent()->gameObject());
    PoolMa::Clear();
    Frames(1);
    EXPECT_EQ(PoolMa::HasCount("a"), 0);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(root);
}

TEST_F(PoolMaTest, RecyclingIntoAPoolWhoseRootIsGoneDestroysTheObject) {
    PoolMa::PrepareObj("a", Template());
    auto* go = PoolMa::SpawnObj("a");
    auto* idle = PoolMa::SpawnObj("a");
    PoolMa::RecycleObj("a", idle);
    // Destroying the root takes its child idle along, so that pointer must not be used after the
    // next frame.
    engine::GameObject::Destroy(idle->transform()->parent()->gameObject());
    Frames(1);
    engine::Handle<engine::GameObject> kept(go);
    // With no root left to hang it under, the pool destroys the object instead of keeping it.
    PoolMa::RecycleObj("a", go);
    Frames(1);
    EXPECT_FALSE(kept);
    EXPECT_EQ(PoolMa::SpawnObj("a") != nullptr, true);  // the template still makes copies
}

}  // namespace
}  // namespace Corvane
