// The physics probe's casts, contact forwarding to a handler up the object
// tree, and the placeholder collision manager.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "framework/core/physics/CrashMa.h"
#include "framework/core/physics/PhysicsDraw.h"
#include "framework/core/physics/PhysicsID.h"
#include "framework/core/physics/PhysicsParentDelivery.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/FoldRuns.h"
#include "tests/support/Physics3DScene.h"

using namespace engine;
using namespace Corvane;

namespace {

class PhysicsProbeTest : public Corvane::test::FrameworkTest {
protected:
    // Forwards to the shared scene helper; trigger defaults to false, so a plain call makes a
    // solid box.
    GameObject* Box(const char* name, const Vector3& position, const Vector3& size, bool trigger = false) {
        return test_support::PlaceBox(name, position, size, trigger);
    }
};

TEST_F(PhysicsProbeTest, ProbeKeepsTheCastThatRanLast) {
    // Ahead of the probe (at the origin, facing +z): a box only the wide box
    // cast reaches, at 4, and one in line that the sphere meets at 7.
    Box("Aside", {2, 0, 5}, {1, 1, 1});
    Box("Ahead", {0, 0, 8}, {1, 1, 1});
    struct Case {
        const char* what;
        bool sphere, box;
        const char* hit;
        float distance;
    };
    // Aside spans x 1.5 to 2.5 and z 4.5 to 5.5, so a sphere of radius 0.5 on the z axis passes it
    // and meets Ahead's near face at 7.5 - 0.5 = 7. The box cast reaches x = 3 and its front
    // starts at z = 0.5, so it meets Aside after 4.5 - 0.5 = 4.
    const Case cases[] = {
        {"sphere", true, false, "Ahead", 7.0f},
        {"box", false, true, "Aside", 4.0f},
        {"both: the box's nearer hit stands", true, true, "Aside", 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* probe = GameObject::Create("Probe")->AddComponent<PhysicsDraw>();
        probe->isSphereCast = c.sphere;
        probe->isBoxCast = c.box;
        probe->sphereRadius = 0.5f;
        probe->halfExtens = {3.0f, 0.5f, 0.5f};
        probe->maxDistance = 20.0f;
        // The casts run during the frame, so the switches and sizes above have to be set before
        // it.
        Frames(1);
        ASSERT_TRUE(probe->currentHitObject);
        EXPECT_EQ(probe->currentHitObject->name(), c.hit);
        EXPECT_NEAR(probe->currentHitDistance, c.distance, 0.06f);
        EXPECT_EQ(probe->direction, Vector3(0, 0, 1));
        // Removed at once, so just one probe is casting when the next case runs its frame.
        GameObject::DestroyImmediate(probe->gameObject());
    }
}

TEST_F(PhysicsProbeTest, MissLeavesNoObjectAndTheFullDistance) {
    Box("Far", {0, 0, 30}, {1, 1, 1});
    auto* probe = GameObject::Create("Probe")->AddComponent<PhysicsDraw>();
    probe->isSphereCast = true;
    probe->maxDistance = 10.0f;
    // A stale value that the miss must overwrite: Far's near face is at 29.5, beyond the limit of
    // 10, and the distance then reads as the full 10.
    probe->currentHitDistance = 3.0f;
    Frames(1);
    EXPECT_FALSE(probe->currentHitObject);
    EXPECT_EQ(probe->currentHitDistance, 10.0f);

    // Turned towards a box, it follows its object's position and forward axis.
    Box("Side", {5, 1, 0}, {1, 1, 1});
    probe->transform()->SetPosition({0, 1, 0});
    // A quarter turn about y swings the forward axis from +z to +x. Side's near face is at x =
    // 4.5, and the expected 4.0 leaves 0.5 for the sphere's radius, which this test takes from the
    // component's default.
    probe->transform()->SetRotation(QuaternionEuler(0, 90, 0));
    Frames(1);
    ASSERT_TRUE(probe->currentHitObject);
    EXPECT_EQ(probe->currentHitObject->name(), "Side");
    EXPECT_NEAR(probe->currentHitDistance, 4.0f, 0.06f);
}

TEST_F(PhysicsProbeTest, SharedProbeIsMadeOnceAndOutlivesSceneLoads) {
    // An ordinary object for comparison: its handle turning empty proves that the load really did
    // clear the old scene, so the probe's survival means something.
    Handle<GameObject> plain(GameObject::Create("Plain"));
    PhysicsDraw& a = PhysicsDraw::I();
    EXPECT_EQ(&PhysicsDraw::I(), &a);
    EXPECT_EQ(a.gameObject()->name(), "PhysicsDraw");
    Runtime::Get().scenes().LoadSceneFromText("Other", R"({"objects": []})");
    Frames(1);
    EXPECT_FALSE(plain);
    // Checked before the next I() call, because that call could make a new probe and hide the loss
    // of the first.
    ASSERT_TRUE(PhysicsDraw::mI);
    EXPECT_EQ(&PhysicsDraw::I(), &a);
    EXPECT_EQ(GameObject::Find("PhysicsDraw"), a.gameObject());
}

// A handler of everything but trigger exits, and one of collision enters.
class Handler : public Component,
                public IPhysicsCollisionEnter,
                public IPhysicsCollisionStay,
                public IPhysicsCollisionExit,
                public IPhysicsTriggerEnter,
                public IPhysicsTriggerStay {
    ENGINE_COMPONENT(Handler)
public:
    // Raw calls in order of arrival. Stay events repeat for as long as a contact lasts, so tests
    // compare Folded(), where a run of equal entries counts once and the number of frames does not
    // matter.
    std::vector<std::string> heard;
    void CollisionEnter(const Collision& c) override { Add("CollisionEnter", c.gameObject); }
    void CollisionStay(const Collision& c) override { Add("CollisionStay", c.gameObject); }
    void CollisionExit(const Collision& c) override { Add("CollisionExit", c.gameObject); }
    void TriggerEnter(Collider* other) override { Add("TriggerEnter", other->gameObject()); }
    void TriggerStay(Collider* other) override { Add("TriggerStay", other->gameObject()); }
    std::vector<std::string> Folded() const { return test_support::FoldRuns(heard); }

private:
    // Entries read as event, space, name of the other object, for example "TriggerEnter Crate".
    // The object is dereferenced, so it must not be null.
    void Add(const char* what, GameObject* other) {
        heard.push_back(std::string(what) + " " + other->name());
    }
};

class EnterOnly : public Component, public IPhysicsCollisionEnter {
    ENGINE_COMPONENT(EnterOnly)
public:
    int enters = 0;
    void CollisionEnter(const Collision&) override { ++enters; }
};

TEST_F(PhysicsProbeTest, ChildCollidersReportToTheNearestHandlerAbove) {
    GameObject* root = GameObject::Create("Root");
    auto* handler = root->AddComponent<Handler>();
    // Carries no handler, so the search from floor or mist has to climb past it to reach Root.
    GameObject* middle = GameObject::Create("Middle");
    middle->transform()->SetParent(root->transform());
    GameObject* floor = Box("Floor", {0, 0, 0}, {10, 1, 10});
    floor->transform()->SetParent(middle->transform());
    floor->AddComponent<PhysicsID>();  // no handler: skipped over
    floor->AddComponent<PhysicsParentDelivery>();
    // A trigger spanning y 2.5 to 3.5, between the crate's start and the floor, so the falling
    // crate passes through it first.
    GameObject* mist = Box("Mist", {0, 3, 0}, {4, 1, 4}, true);
    mist->transform()->SetParent(middle->transform());
    mist->AddComponent<PhysicsParentDelivery>();

    GameObject* crate = Box("Crate", {0, 5, 0}, {1, 1, 1});
    crate->AddComponent<Rigidbody>();
    // Enough frames for the whole fall: the crate's underside starts at 4.5, crosses the mist and
    // comes to rest on the floor's top at 0.5. That path gives the order of the expected list.
    Frames(150);

    // The trigger's exit has no handler and is dropped; the rest arrive.
    const std::vector<std::string> expected{"TriggerEnter Crate", "TriggerStay Crate", "CollisionEnter Crate",
                                            "CollisionStay Crate"};
    EXPECT_EQ(handler->Folded(), expected);
    auto* delivery = floor->GetComponent<PhysicsParentDelivery>();
    // The delivery keeps one found handler per kind of event. A kind that nobody above implements
    // stays null, as the mist's trigger exit does.
    EXPECT_EQ(delivery->colStay.get(), handler);
    EXPECT_EQ(mist->GetComponent<PhysicsParentDelivery>()->tExit.get(), nullptr);

    // Moved under another handler, the floor keeps the one it found; the
    // first exit searches and finds the new parent's nearer one.
    GameObject* other = GameObject::Create("Other");
    // Added ahead of the Handler on the same object, yet it takes no exits, so the search for an
    // exit handler must pass over it.
    auto* enterOnly = other->AddComponent<EnterOnly>();
    auto* otherHandler = other->AddComponent<Handler>();
    floor->transform()->SetParent(other->transform());
    // Drops what the fall recorded, so the next comparison covers the way up alone.
    handler->heard.clear();
    // Without gravity the crate keeps its upward speed and leaves the floor for good, giving a
    // single exit.
    crate->GetComponent<Rigidbody>()->SetUseGravity(false);
    crate->GetComponent<Rigidbody>()->SetVelocity({0, 20, 0});
    Frames(10);
    // On its way up the crate passes the mist again.
    const std::vector<std::string> rootHears{"CollisionStay Crate", "TriggerEnter Crate",
                                             "TriggerStay Crate"};
    EXPECT_EQ(handler->Folded(), rootHears);
    // No exit had happened before the move, so nothing was stored for that kind and the search
    // starts from the floor's new parent.
    EXPECT_EQ(otherHandler->Folded(), std::vector<std::string>{"CollisionExit Crate"});
    EXPECT_EQ(enterOnly->enters, 0);
}

TEST_F(PhysicsProbeTest, CollisionKindsAndTheirManagerStandReady) {
    // Pins the numbers and not just the names: renumbering one of these enumerators fails here.
    EXPECT_EQ(static_cast<int>(ECrashType::None), 0);
    EXPECT_EQ(static_cast<int>(ECrashType::ChainQiTa), 10);
    EXPECT_EQ(static_cast<int>(ECrashType::PirateMonsterAttackAnchor), 11);
    GameObject* a = GameObject::Create("A");
    // Two lists, kinds and objects. An object entry may be null, and GoAry hands its objects out
    // through get().
    CrashData data{{ECrashType::Monster, ECrashType::SkillIce}, {a, nullptr}};
    EXPECT_EQ(data.GoAry[0].get(), a);
    CrashMa::I().Init();
    CrashMa::I().OnCrash({a});
    CrashMa::GetCrashParameter(ECrashType::Chain, ECrashType::Monster, a, nullptr);
    CrashMa::I().Realse();
    // The whole sequence from Init to Realse, including a null second object, must pass without a
    // single log line.
    EXPECT_EQ(log().lines().size(), 0u);

    auto* id = a->AddComponent<PhysicsID>();
    // The component's name is a field of its own; setting it leaves the object's name at "A".
    id->name = "enemy";
    EXPECT_EQ(id->gameObject()->name(), "A");
}

}  // namespace
