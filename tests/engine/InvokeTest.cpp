// Named invoke under stepped time: due calls, cancelling, and calls that die
// with their component or object.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Steps engine time by hand and watches a string vector owned by each test. Caller registers two
// named callbacks in Awake, and each appends its own name to that vector, so the vector shows
// which calls ran. The tests cancel calls, or destroy the component or object they belong to, then
// run further frames to show that nothing more fires.
class Caller : public Component {
    ENGINE_COMPONENT(Caller)
public:
    std::vector<std::string>* calls = nullptr;
    void Awake() override {
        // Captures this rather than the vector: Awake runs inside AddComponent, before Make sets
        // the pointer, so it has to be read when the call fires.
        RegisterInvoke("Ring", [this] { calls->push_back("Ring"); });
        RegisterInvoke("Knock", [this] { calls->push_back("Knock"); });
    }
};

// Destroys its target in its Update: inside a frame, before the frame's
// invokes run.
class Destroyer : public Component {
    ENGINE_COMPONENT(Destroyer)
public:
    Object* target = nullptr;
    void Update() override {
        if (target) GameObject::Destroy(target);
        // The destroyer outlives its target and keeps updating, so the pointer is dropped after
        // one use.
        target = nullptr;
    }
};

class InvokeTest : public test_support::EngineTest {
protected:
    Caller* Make(std::vector<std::string>& calls) {
        GameObject* g = GameObject::Create("caller");
        Caller* c = g->AddComponent<Caller>();
        c->calls = &calls;
        return c;
    }
};

TEST_F(InvokeTest, RunsWhenDueInOrderAndCancels) {
    std::vector<std::string> calls;
    Caller* c = Make(calls);
    c->Invoke("Knock", 0.3f);
    c->Invoke("Ring", 0.1f);
    EXPECT_TRUE(c->IsInvoking("Ring"));
    EXPECT_TRUE(c->IsInvoking());
    Frames(1, 0.05f);
    EXPECT_TRUE(calls.empty());
    // Time reaches 0.10 here, so Ring falls due while Knock, queued first for 0.3, still waits.
    Frames(1, 0.05f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Ring"}));
    EXPECT_FALSE(c->IsInvoking("Ring"));
    EXPECT_TRUE(c->IsInvoking("Knock"));
    c->CancelInvoke("Knock");
    EXPECT_FALSE(c->IsInvoking());
    c->Invoke("Ring", 0.1f);
    c->Invoke("Knock", 0.1f);
    c->CancelInvoke();
    Frames(10, 0.05f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Ring"}));
}

TEST_F(InvokeTest, PendingCallDiesWithItsComponentOrObject) {
    struct Case {
        const char* name;
        bool wholeObject;
        bool inFrame;  // destroyed by another component in the frame the call falls due
    };
    for (const Case k : {Case{"component destroyed", false, false}, Case{"object destroyed", true, false},
                         Case{"component destroyed as the call falls due", false, true},
                         Case{"object destroyed as the call falls due", true, true}}) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> calls;
        Caller* c = Make(calls);
        c->Invoke("Ring", 0.1f);
        Object* target = k.wholeObject ? static_cast<Object*>(c->gameObject()) : c;
        if (k.inFrame) {
            Frames(1, 0.05f);
            GameObject::Create("destroyer")->AddComponent<Destroyer>()->target = target;
            Frames(1, 0.05f);
        } else {
            // Only 0.02 of the 0.1 seconds has passed, so the call is still pending when its owner
            // goes.
            Frames(1, 0.02f);
            GameObject::Destroy(target);
        }
        Frames(10, 0.05f);
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(InvokeTest, UnknownNameIsAnErrorLine) {
    std::vector<std::string> calls;
    Caller* c = Make(calls);
    // Even with no delay, the unknown name is reported at once and nothing is queued.
    c->Invoke("Whistle", 0.0f);
    EXPECT_TRUE(log().Contains("has no method named \"Whistle\""));
    EXPECT_FALSE(c->IsInvoking());
    Frames(2);
    EXPECT_TRUE(calls.empty());
    log().Clear();
}

}  // namespace
