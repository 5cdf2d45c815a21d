// Lifecycle order of components, including changes made inside callbacks.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Records lifecycle callbacks as strings in a shared journal and compares whole sequences with
// expected ones. Probe writes through this global pointer, which the fixture aims at its own
// vector in SetUp and clears in TearDown; while it is null, callbacks write nothing. Hooks on a
// Probe let a test activate, disable or destroy things from inside a callback. Tests clear the
// vector just before the step of interest, then change state or run a frame. The handle tests use
// the same probes to see when a destroyed target stops resolving.
std::vector<std::string>* journal = nullptr;

// Writes "<name>.<Callback>" for each call and runs hooks on chosen callbacks.
class Probe : public Component {
    ENGINE_COMPONENT(Probe)
public:
    std::string id = "p";
    // Callbacks without a member here pass nullptr to Note and are only recorded.
    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onDisable;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate", nullptr); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", nullptr); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", nullptr); }

private:
    void Note(const char* what, const std::function<void(Probe&)>& hook) {
        // The line is written before the hook runs, so callbacks that the hook sets off appear
        // after the one that caused them, as in "a.Update", "b.OnDisable".
        if (journal) journal->push_back(id + "." + what);
        if (hook) hook(*this);
    }
};

class LifecycleTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &calls;
    }
    void TearDown() override {
        // Cleared before the base class tears down, so callbacks during that step do not write to
        // the vector.
        journal = nullptr;
        EngineTest::TearDown();
    }
    // The id is set after AddComponent returns, so on an active object Awake and OnEnable are
    // still recorded under the default id. The object is handed back through out when the caller
    // asks for it.
    Probe* MakeProbe(const std::string& id, GameObject** out = nullptr) {
        GameObject* g = GameObject::Create(id);
        if (out) *out = g;
        Probe* p = g->AddComponent<Probe>();
        p->id = id;
        return p;
    }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, FirstFrameRunsStartBeforeUpdatesAndPhysicsBeforeUpdate) {
    GameObject* g = GameObject::Create("a");
    Probe* p = g->AddComponent<Probe>();
    p->id = "a";
    // Awake and OnEnable happened while adding (before id was set).
    EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable"}));
    calls.clear();
    // Exactly one physics step long, so FixedUpdate runs once and no time is left over.
    Frames(1, 0.02f);
    EXPECT_EQ(calls, (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    calls.clear();
    Frames(1, 0.01f);  // shorter than a physics step: no FixedUpdate
    EXPECT_EQ(calls, (Calls{"a.Update", "a.LateUpdate"}));
    calls.clear();
    Frames(1, 0.05f);  // 0.01 left over plus 0.05: three physics steps
    EXPECT_EQ(calls, (Calls{"a.FixedUpdate", "a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

struct CallbackCase {
    const char* name;
    // Runs between the first and second frame. Lines it causes itself, such as OnDisable from
    // SetActive(false), are cleared before the second frame.
    std::function<void(LifecycleTest&, Probe& a, Probe& b, GameObject* bObj)> arrange;
    Calls expected;  // calls of the second frame
};

TEST_F(LifecycleTest, ChangesInsideCallbacksTakeEffectAtOnce) {
    const std::vector<CallbackCase> cases = {
        {"activate during Update",
         [](LifecycleTest&, Probe& a, Probe&, GameObject* b) {
             b->SetActive(false);
             // b comes after a in the update order, so it still gets its Update in this frame.
             // Start is not repeated, since b had it in the first frame.
             a.onUpdate = [b](Probe&) { b->SetActive(true); };
         },
         {"a.Update", "b.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
        {"disable during Update skips its LateUpdate",
         [](LifecycleTest&, Probe& a, Probe& b, GameObject*) {
             // The hook runs after arrange has returned, so it takes a copy of the pointer rather
             // than a reference to a parameter.
             Probe* pb = &b;
             a.onUpdate = [pb](Probe&) { pb->SetEnabled(false); };
         },
         {"a.Update", "b.OnDisable", "a.LateUpdate"}},
        {"destroy during Update is deferred to the end of the frame",
         [](LifecycleTest&, Probe& a, Probe&, GameObject* b) {
             // Once marked, b gets neither Update nor LateUpdate, although OnDisable and OnDestroy
             // wait until a has finished the frame.
             a.onUpdate = [b](Probe&) { GameObject::Destroy(b); };
         },
         {"a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}},
        {"destroy immediate during Update",
         [](LifecycleTest&, Probe& a, Probe&, GameObject* b) {
             a.onUpdate = [b](Probe&) { GameObject::DestroyImmediate(b); };
         },
         {"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}},
        {"deactivate self in OnEnable of a re-enable",
         [](LifecycleTest&, Probe& a, Probe& b, GameObject* bObj) {
             Probe* pb = &b;
             b.SetEnabled(false);
             a.onUpdate = [pb](Probe&) { pb->SetEnabled(true); };
             // The object is switched off from within its own enabling, so OnDisable follows at
             // once and b gets no Update or LateUpdate.
             b.onEnable = [bObj](Probe&) { bObj->SetActive(false); };
         },
         {"a.Update", "b.OnEnable", "b.OnDisable", "a.LateUpdate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's objects, whose probes would otherwise write to the same
        // journal.
        engine::Runtime::Reset();
        journal = &calls;
        GameObject* bObj = nullptr;
        Probe* a = MakeProbe("a");
        Probe* b = MakeProbe("b", &bObj);
        // Uses up Start for both probes, so the expected lists hold only what the change causes.
        Frames(1);
        c.arrange(*this, *a, *b, bObj);
        calls.clear();
        // Shorter than a physics step, which keeps FixedUpdate out of the expected lists.
        Frames(1, 0.01f);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivatedAndParentGatesChildren) {
    GameObject* parent = GameObject::Create("parent");
    // Switched off before the child joins it and gets its probe, so adding the probe does not wake
    // it.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    Probe* p = child->AddComponent<Probe>();
    // Awake has not run yet, so here, unlike on an active object, it is recorded under the new id.
    p->id = "c";
    Frames(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // The callbacks run inside SetActive; no frame is needed.
    parent->SetActive(true);
    EXPECT_EQ(calls, (Calls{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (Calls{"c.OnDisable"}));
    calls.clear();
    GameObject::Destroy(parent);  // outside a frame: at once
    // OnDisable already ran when the parent was switched off and is not sent a second time.
    EXPECT_EQ(calls, (Calls{"c.OnDestroy"}));
}

TEST_F(LifecycleTest, HandlesResolveUntilTheirTargetIsRemoved) {
    struct Case {
        const char* name;
        bool immediate;      // DestroyImmediate, else Destroy
        bool componentOnly;  // the probe alone, else its object
    };
    for (const Case& c : std::vector<Case>{{"Destroy the object", false, false},
                                           {"DestroyImmediate the object", true, false},
                                           {"Destroy the component", false, true},
                                           {"DestroyImmediate the component", true, true}}) {
        GameObject* g = nullptr;
        Probe* p = MakeProbe("h", &g);
        GameObject* child = GameObject::Create("child");
        child->transform()->SetParent(g->transform());
        Handle<GameObject> hg(g), hc(child);
        Handle<Probe> hp(p);
        // Made from the derived handle, to show that a handle to the base type follows the same
        // target.
        Handle<Component> hbase(hp);
        Frames(1);

        // The probe destroys from inside its own Update, while the frame
        // loop holds it.
        struct Seen {
            bool object, child, probe, base;
            bool objectDestroying = false, probeDestroying = false;
            GameObject* found = nullptr;
        } seen{};
        p->onUpdate = [&](Probe& self) {
            Object* target = c.componentOnly ? static_cast<Object*>(&self) : self.gameObject();
            if (c.immediate)
                GameObject::DestroyImmediate(target);
            else
                GameObject::Destroy(target);
            // Read inside the callback, straight after the destroy call, because deferred
            // destruction has finished by the time Frames returns.
            seen = {static_cast<bool>(hg), static_cast<bool>(hc), static_cast<bool>(hp),
                    static_cast<bool>(hbase)};
            if (hg) seen.objectDestroying = hg->IsDestroying();
            if (hp) seen.probeDestroying = hp->IsDestroying();
            seen.found = GameObject::Find("h");
        };
        Frames(1);
        // Within the callback the object is gone only when it was itself destroyed immediately.
        // Destroy leaves it resolving until the frame ends, and destroying the probe alone does
        // not touch it.
        const bool objectStays = c.componentOnly || !c.immediate;
        EXPECT_EQ(seen.object, objectStays) << c.name;
        EXPECT_EQ(seen.child, objectStays) << c.name;
        // True in one of the four cases, Destroy on the object: destroying only the probe does not
        // mark its owner.
        EXPECT_EQ(seen.objectDestroying, !c.componentOnly && !c.immediate) << c.name;
        EXPECT_EQ(seen.probe, !c.immediate) << c.name;
        EXPECT_EQ(seen.base, !c.immediate) << c.name;
        // Holds for both deferred cases, since destroying the object marks its components too.
        EXPECT_EQ(seen.probeDestroying, !c.immediate) << c.name;
        EXPECT_EQ(seen.found, c.componentOnly ? g : nullptr)
            << c.name << ": Find skips what is being destroyed";

        // After the frame the probe is gone in all four cases, while the object and its child
        // remain only where the probe alone was destroyed.
        EXPECT_FALSE(hp) << c.name;
        EXPECT_FALSE(hbase) << c.name;
        EXPECT_EQ(hp.get(), nullptr) << c.name;
        EXPECT_EQ(static_cast<bool>(hg), c.componentOnly) << c.name;
        EXPECT_EQ(static_cast<bool>(hc), c.componentOnly) << c.name;
        if (c.componentOnly) {
            EXPECT_FALSE(hg->IsDestroying()) << c.name;
            EXPECT_EQ(hg->GetComponent<Probe>(), nullptr) << c.name;
            // Removes the surviving object, so that Find("h") in the next case cannot return this
            // one.
            GameObject::Destroy(g);
        }
    }
}

TEST_F(LifecycleTest, DereferencingAHandleWithoutTargetThrows) {
    GameObject* g = nullptr;
    Probe* p = MakeProbe("d", &g);
    Handle<Probe> hp(p);
    // Never given a target; using it must fail with the same message as a handle whose target has
    // died.
    Handle<GameObject> never;
    GameObject::DestroyImmediate(g);
    // get and lock answer null for a dead target, whereas the arrow and star operators below
    // throw.
    EXPECT_EQ(hp.get(), nullptr);
    EXPECT_EQ(hp.lock(), nullptr);
    for (const auto& deref : std::vector<std::function<void()>>{[&] { (void)hp->id; }, [&] { (void)*hp; },
                                                                [&] { (void)never->name(); }}) {
        try {
            deref();
            // Reached only if nothing was thrown. The error is caught by hand so that its text can
            // be checked too.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("dereferenced a handle whose target is destroyed"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* g = nullptr;
    Probe* p = MakeProbe("x", &g);
    Handle<Probe> hp(p);
    // Called outside a frame, so the component is gone when the call returns.
    GameObject::Destroy(p);
    EXPECT_FALSE(hp);
    EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
    EXPECT_NE(g->transform(), nullptr);
    // The transform is the exception: the request is refused with a log line.
    GameObject::Destroy(g->transform());
    EXPECT_TRUE(log().Contains("transform cannot be destroyed"));
}

}  // namespace
