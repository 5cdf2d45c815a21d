// Contact and trigger callbacks: enter, stay and exit in order, on both
// objects, after the step; safe when a callback destroys an object.

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"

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

// Turns each callback into text such as "CollisionEnter Ground", naming the handler and the other
// collider, so a whole contact can be compared as a list of strings.
class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    std::vector<std::string> events;
    // Only enter callbacks are kept here, as copies, so the details of the first contact can be
    // examined after the frames have run. Index 0 is the first enter.
    std::vector<Collision2D> collisions;
    bool destroySelfOnEnter = false;
    void OnCollisionEnter2D(const Collision2D& c) override {
        Add("CollisionEnter", c.collider);
        collisions.push_back(c);
        // Comes after the recording, so the enter is logged even when the object asks for its own
        // destruction.
        if (destroySelfOnEnter) GameObject::Destroy(gameObject());
    }
    void OnCollisionStay2D(const Collision2D& c) override { Add("CollisionStay", c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c.collider); }
    void OnTriggerEnter2D(Collider2D* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Add("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Add("TriggerExit", other); }

    // Repeated events in a row count as one entry, so the expected lists don't depend on how many
    // steps the contact lasted.
    std::vector<std::string> Folded() const { return test_support::FoldRuns(events); }

private:
    void Add(const char* what, Collider2D* other) {
        // Reads the other collider's name during the callback, so that collider must still be
        // usable then, even in an exit caused by its object's destruction.
        events.push_back(std::string(what) + " " + other->name());
    }
};

class ContactCallbackTest : public test_support::EngineTest {
protected:
    // A box 10 wide and 1 high around the origin, so its top is at y = 0.5 and its bottom at -0.5.
    // It has no Rigidbody2D, so it stays put, and contacts with it report a null body on its side.
    GameObject* Ground(bool trigger) {
        GameObject* g = GameObject::Create("Ground");
        auto* b = g->AddComponent<BoxCollider2D>();
        b->SetSize({10, 1});
        b->SetIsTrigger(trigger);
        g->AddComponent<Recorder>();
        return g;
    }
    // Starts at x = 0, above the middle of the ground, and falls by gravity unless the test turns
    // that off.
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
    // Without gravity the upward velocity is kept, so the ball leaves the ground and doesn't drop
    // back to start a second contact.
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
    // In these two fields, otherRigidbody is the receiver's own body and rigidbody is that of the
    // object it hit, which is null because the ground has none.
    EXPECT_EQ(c.otherRigidbody, rb);
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(c.GetContact(0).point.y, 0.5f, 0.05f);
    EXPECT_GT(c.relativeVelocity.y, 1.0f);  // the ground, seen from the falling ball, comes up
    // The same contact as the ground received it: the normal is flipped to point down, away from
    // the ball.
    const Collision2D& g = ground->GetComponent<Recorder>()->collisions.at(0);
    EXPECT_NEAR(g.GetContact(0).normal.y, -1.0f, 1e-3f);
}

TEST_F(ContactCallbackTest, TriggerEntersStaysAndExitsAsABodyFallsThrough) {
    GameObject* zone = Ground(true);
    GameObject* ball = Ball(2.0f);
    // Long enough to fall from y = 2 through the zone and below -2, so the exit comes from leaving
    // the zone and not from a change to the collider.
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
    // The ball starts inside the zone and hovers there, so disabling its collider is the only
    // thing that can end the contact.
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Frames(3);
    ball->GetComponent<CircleCollider2D>()->SetEnabled(false);
    const std::vector<std::string> zoneSees{"TriggerEnter Ball", "TriggerStay Ball", "TriggerExit Ball"};
    // No frame runs between disabling the collider and this check, so the exit must be delivered
    // within SetEnabled itself.
    EXPECT_EQ(zone->GetComponent<Recorder>()->Folded(), zoneSees);
}

TEST_F(ContactCallbackTest, DestroyingAnObjectInsideItsCallbackIsSafe) {
    GameObject* ground = Ground(false);
    GameObject* ball = Ball(1.5f);
    ball->GetComponent<Recorder>()->destroySelfOnEnter = true;
    // The ball is gone after the frames, so its raw pointer can't be used to ask about it. The
    // handle can, because it tests false once its object is destroyed.
    Handle<GameObject> handle(ball);
    Frames(60);
    EXPECT_FALSE(handle);
    // There is no stay in between: the ball goes during the enter, yet the ground still gets an
    // exit to match the enter it saw.
    const std::vector<std::string> groundSees{"CollisionEnter Ball", "CollisionExit Ball"};
    EXPECT_EQ(ground->GetComponent<Recorder>()->Folded(), groundSees);
}

// The collider sits on the child and the body on the parent. Both objects carry a recorder, and
// both must hear of the contact.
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
    // Stops the test here when nothing was recorded, since front() on an empty vector is
    // undefined.
    ASSERT_FALSE(rec->events.empty());
    EXPECT_EQ(rec->events.front(), "CollisionEnter Ground");
    EXPECT_EQ(partRec->events.front(), "CollisionEnter Ground");
    // Resting height: the ground's top at 0.5 plus half of a box with side 1 gives 1.0. The child
    // moved there with its parent.
    EXPECT_NEAR(part->transform()->position().y, 1.0f, 0.03f);
}

// Each component writes "<who> <handler>" into one shared log.
std::vector<std::string>* sharedLog = nullptr;
// Logs only while a test has set sharedLog; with null the handlers run silently.
void Heard(const char* who, const char* what) {
    if (sharedLog) sharedLog->push_back(std::string(who) + " " + what);
}

// Writes a second entry when the contact has points, so the log also shows that stay callbacks
// carry contact data.
class HearsStay : public Component {
    ENGINE_COMPONENT(HearsStay)
public:
    void OnCollisionStay2D(const Collision2D& c) override {
        Heard("HearsStay", "Stay");
        if (c.contactCount() > 0) Heard("HearsStay", "points");
    }
};

class HearsNothing : public Component {
    ENGINE_COMPONENT(HearsNothing)
};

// The override is private here, but a virtual call through Component still reaches it, so it must
// count as a handler like a public one.
class HearsEnterPrivately : public Component {
    ENGINE_COMPONENT(HearsEnterPrivately)
private:
    void OnCollisionEnter2D(const Collision2D&) override { Heard("HearsEnterPrivately", "Enter"); }
};

class HearsAll : public Component {
    ENGINE_COMPONENT(HearsAll)
public:
    void OnCollisionEnter2D(const Collision2D&) override { Heard("HearsAll", "Enter"); }
    void OnCollisionStay2D(const Collision2D&) override { Heard("HearsAll", "Stay"); }
    void OnCollisionExit2D(const Collision2D&) override { Heard("HearsAll", "Exit"); }
};

// Inherits its parent's handler and adds a 3D one.
class HearsStayAnd3D : public HearsStay {
    ENGINE_COMPONENT(HearsStayAnd3D)
public:
    // The empty body is enough: what counts is that the class overrides the handler, not what the
    // handler does.
    void OnTriggerExit(Collider*) override {}
};

// Registration makes these two classes available to AddComponentByName, which the next test calls
// with their names.
ENGINE_REGISTER_COMPONENT(HearsStay);
ENGINE_REGISTER_COMPONENT(HearsStayAnd3D);

TEST_F(ContactCallbackTest, ComponentsKnowWhichContactHandlersTheirClassOverrides) {
    GameObject* g = GameObject::Create("G");
    // Each row pairs a component with the exact set of handler bits expected. An inherited
    // override counts, so HearsStayAnd3D has its parent's stay bit plus its own trigger bit.
    const struct {
        Component* component;
        std::uint16_t handlers;
    } cases[] = {
        {g->transform(), 0},
        {g->AddComponent<HearsNothing>(), 0},
        {g->AddComponent<HearsStay>(), kCollisionStay2D},
        {g->AddComponentByName("HearsStay"), kCollisionStay2D},
        {g->AddComponent<HearsEnterPrivately>(), kCollisionEnter2D},
        {g->AddComponent<HearsAll>(), kCollisionEnter2D | kCollisionStay2D | kCollisionExit2D},
        {g->AddComponentByName("HearsStayAnd3D"), kCollisionStay2D | kTriggerExit},
        {g->AddComponent<Recorder>(), kCollisionEnter2D | kCollisionStay2D | kCollisionExit2D |
                                          kTriggerEnter2D | kTriggerStay2D | kTriggerExit2D},
    };
    for (const auto& c : cases) {
        // A null from AddComponentByName ends the test here instead of being dereferenced on the
        // next line.
        ASSERT_NE(c.component, nullptr);
        EXPECT_EQ(c.component->contactHandlers(), c.handlers) << c.component->TypeName();
    }
}

TEST_F(ContactCallbackTest, EachHandlerReachesTheComponentsThatOverrideItInTheirOrder) {
    std::vector<std::string> log;
    // The log is local to this test, so the pointer is cleared again below, before the vector goes
    // away.
    sharedLog = &log;
    // The order of the AddComponent calls is what the log is checked against. HearsNothing sits
    // between the others to show that a component without handlers leaves no gap and no entry.
    GameObject* ground = Ground(false);
    ground->AddComponent<HearsStay>();
    ground->AddComponent<HearsNothing>();
    ground->AddComponent<HearsEnterPrivately>();
    ground->AddComponent<HearsAll>();
    GameObject* ball = Ball(2.0f);
    ball->AddComponent<HearsNothing>();
    Frames(60);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({0, 10});
    Frames(20);
    sharedLog = nullptr;
    // Enter, then each step's stays in component order, then the exit.
    const std::vector<std::string> enters{"HearsEnterPrivately Enter", "HearsAll Enter"};
    const std::vector<std::string> stays{"HearsStay Stay", "HearsStay points", "HearsAll Stay"};
    // More than five entries are needed so that the slices below stay in range. The shortest
    // complete log has six: two enters, one round of three stays and one exit.
    ASSERT_GT(log.size(), enters.size() + stays.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 2), enters);
    EXPECT_EQ(log.back(), "HearsAll Exit");
    const std::vector<std::string> between(log.begin() + 2, log.end() - 1);
    // What is left must be whole rounds of three entries. Entry i then has to equal stays[i % 3],
    // so entry 4 is "HearsStay points" again.
    ASSERT_EQ(between.size() % stays.size(), 0u);
    for (std::size_t i = 0; i < between.size(); ++i) EXPECT_EQ(between[i], stays[i % stays.size()]) << i;
    const std::vector<std::string> ballSees{"CollisionEnter Ground", "CollisionStay Ground",
                                            "CollisionExit Ground"};
    EXPECT_EQ(ball->GetComponent<Recorder>()->Folded(), ballSees);
}

}  // namespace
