// Contact and trigger callbacks: enter, stay and exit in order, on both
// objects, after the step; safe when a callback destroys an object.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FoldRuns.h"

using namespace engine;

namespace {

class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    std::vector<std::string> events;
    std::vector<Collision2D> collisions;
    bool destroySelfOnEnter = false;
    void OnCollisionEnter2D(const Collision2D& c) override {
        Add("CollisionEnter", c.collider);
        collisions.push_back(c);
        if (destroySelfOnEnter) GameObject::Destroy(gameObject());
    }
    void OnCollisionStay2D(const Collision2D& c) override { Add("CollisionStay", c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c.collider); }
    void OnTriggerEnter2D(Collider2D* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Add("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Add("TriggerExit", other); }

    std::vector<std::string> Folded() const { return test_support::FoldRuns(events); }

private:
    void Add(const char* what, Collider2D* other) {
        events.push_back(std::string(what) + " " + other->name());
    }
};

class ContactCallbackTest : public test_support::EngineTest {
protected:
    GameObject* Ground(bool trigger) {
        GameObject* g = GameObject::Create("Ground");
        auto* b = g->AddComponent<BoxCollider2D>();
        b->SetSize({10, 1});
        b->SetIsTrigger(trigger);
        g->AddComponent<Recorder>();
        return g;
    }
    GameObject* Ball(float y) {
        GameObject* g = GameObject::Create("Ball");
        g->transform()->SetPosition({0, y, 0});
        g->AddComponent<CircleCollider2D>();
        g->AddComponent<Rigidbody2D>();
        g->AddComponent<Recorder>();
        return g;
    }
};

TEST_F(ContactCallbackTest, CollisionEntersStaysAndExitsOnBothObjects) {
    GameObject* ground = Ground(false);
    GameObject* ball = Ball(2.0f);
    Frames(60);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({0, 10});
    Frames(20);

    const std::vector<std::string> ballSees{"CollisionEnter Ground", "CollisionStay Ground",
                                            "CollisionExit Ground"};
    const std::vector<std::string> groundSees{"CollisionEnter Ball", "CollisionStay Ball",
                                              "CollisionExit Ball"};
    EXPECT_EQ(ball->GetComponent<Recorder>()->Folded(), ballSees);
    EXPECT_EQ(ground->GetComponent<Recorder>()->Folded(), groundSees);

    // Seen from the ball: the other is the ground, the normal points from
    // the ground to the ball, the contact lies on the ground's top.
    const Collision2D& c = ball->GetComponent<Recorder>()->collisions.at(0);
    EXPECT_EQ(c.gameObject, ground);
    EXPECT_EQ(c.otherRigidbody, rb);
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(c.GetContact(0).point.y, 0.5f, 0.05f);
    EXPECT_GT(c.relativeVelocity.y, 1.0f);  // the ground, seen from the falling ball, comes up
    const Collision2D& g = ground->GetComponent<Recorder>()->collisions.at(0);
    EXPECT_NEAR(g.GetContact(0).normal.y, -1.0f, 1e-3f);
}

TEST_F(ContactCallbackTest, TriggerEntersStaysAndExitsAsABodyFallsThrough) {
    GameObject* zone = Ground(true);
    GameObject* ball = Ball(2.0f);
    Frames(100);
    const std::vector<std::string> ballSees{"TriggerEnter Ground", "TriggerStay Ground",
                                            "TriggerExit Ground"};
    const std::vector<std::string> zoneSees{"TriggerEnter Ball", "TriggerStay Ball", "TriggerExit Ball"};
    EXPECT_EQ(ball->GetComponent<Recorder>()->Folded(), ballSees);
    EXPECT_EQ(zone->GetComponent<Recorder>()->Folded(), zoneSees);
    EXPECT_LT(ball->transform()->position().y, -2.0f);  // a trigger does not hold
}

TEST_F(ContactCallbackTest, DisablingAColliderExitsItsContacts) {
    GameObject* zone = Ground(true);
    GameObject* ball = Ball(0.0f);
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Frames(3);
    ball->GetComponent<CircleCollider2D>()->SetEnabled(false);
    const std::vector<std::string> zoneSees{"TriggerEnter Ball", "TriggerStay Ball", "TriggerExit Ball"};
    EXPECT_EQ(zone->GetComponent<Recorder>()->Folded(), zoneSees);
}

TEST_F(ContactCallbackTest, DestroyingAnObjectInsideItsCallbackIsSafe) {
    GameObject* ground = Ground(false);
    GameObject* ball = Ball(1.5f);
    ball->GetComponent<Recorder>()->destroySelfOnEnter = true;
    Handle<GameObject> handle(ball);
    Frames(60);
    EXPECT_FALSE(handle);
    const std::vector<std::string> groundSees{"CollisionEnter Ball", "CollisionExit Ball"};
    EXPECT_EQ(ground->GetComponent<Recorder>()->Folded(), groundSees);
}

TEST_F(ContactCallbackTest, ChildCollidersReportToTheirBodysObjectToo) {
    Ground(false);
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetPosition({0, 3, 0});
    body->AddComponent<Rigidbody2D>();
    auto* rec = body->AddComponent<Recorder>();
    GameObject* part = GameObject::Create("Part");
    part->transform()->SetParent(body->transform(), false);
    part->AddComponent<BoxCollider2D>();
    auto* partRec = part->AddComponent<Recorder>();
    Frames(80);
    ASSERT_FALSE(rec->events.empty());
    EXPECT_EQ(rec->events.front(), "CollisionEnter Ground");
    EXPECT_EQ(partRec->events.front(), "CollisionEnter Ground");
    EXPECT_NEAR(part->transform()->position().y, 1.0f, 0.03f);
}

}  // namespace
