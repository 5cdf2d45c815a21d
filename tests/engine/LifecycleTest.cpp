// Lifecycle order of components, including changes made inside callbacks.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;

// Writes "<name>.<Callback>" for each call and runs hooks on chosen callbacks.
class Probe : public Component {
    ENGINE_COMPONENT(Probe)
public:
    std::string id = "p";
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
        journal = nullptr;
        EngineTest::TearDown();
    }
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
    std::function<void(LifecycleTest&, Probe& a, Probe& b, GameObject* bObj)> arrange;
    Calls expected;  // calls of the second frame
};

TEST_F(LifecycleTest, ChangesInsideCallbacksTakeEffectAtOnce) {
    const std::vector<CallbackCase> cases = {
        {"activate during Update",
         [](LifecycleTest&, Probe& a, Probe&, GameObject* b) {
             b->SetActive(false);
             a.onUpdate = [b](Probe&) { b->SetActive(true); };
         },
         {"a.Update", "b.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
        {"disable during Update skips its LateUpdate",
         [](LifecycleTest&, Probe& a, Probe& b, GameObject*) {
             Probe* pb = &b;
             a.onUpdate = [pb](Probe&) { pb->SetEnabled(false); };
         },
         {"a.Update", "b.OnDisable", "a.LateUpdate"}},
        {"destroy during Update is deferred to the end of the frame",
         [](LifecycleTest&, Probe& a, Probe&, GameObject* b) {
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
             b.onEnable = [bObj](Probe&) { bObj->SetActive(false); };
         },
         {"a.Update", "b.OnEnable", "b.OnDisable", "a.LateUpdate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime::Reset();
        journal = &calls;
        GameObject* bObj = nullptr;
        Probe* a = MakeProbe("a");
        Probe* b = MakeProbe("b", &bObj);
        Frames(1);
        c.arrange(*this, *a, *b, bObj);
        calls.clear();
        Frames(1, 0.01f);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivatedAndParentGatesChildren) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    Probe* p = child->AddComponent<Probe>();
    p->id = "c";
    Frames(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(calls, (Calls{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (Calls{"c.OnDisable"}));
    calls.clear();
    GameObject::Destroy(parent);  // outside a frame: at once
    EXPECT_EQ(calls, (Calls{"c.OnDestroy"}));
}

TEST_F(LifecycleTest, HandlesTestFalseOnceTheTargetIsDestroyed) {
    GameObject* g = nullptr;
    Probe* p = MakeProbe("h", &g);
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(g->transform());
    Handle<GameObject> hg(g);
    Handle<Probe> hp(p);
    Handle<GameObject> hc(child);
    Handle<Component> hbase(hp);
    ASSERT_TRUE(hg && hp && hc && hbase);

    bool seenDuringFrame = true;
    Probe* killer = MakeProbe("k");
    killer->onUpdate = [&](Probe&) {
        GameObject::Destroy(g);
        seenDuringFrame = static_cast<bool>(hg) || static_cast<bool>(hc);
    };
    Frames(1);
    EXPECT_FALSE(seenDuringFrame) << "handles test false as soon as removal is asked";
    EXPECT_FALSE(hg);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hbase);
    EXPECT_EQ(hg.getEvenIfDestroying(), nullptr) << "the object is gone after the frame";
    EXPECT_EQ(GameObject::Find("h"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* g = nullptr;
    Probe* p = MakeProbe("x", &g);
    Handle<Probe> hp(p);
    GameObject::Destroy(p);
    EXPECT_FALSE(hp);
    EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
    EXPECT_NE(g->transform(), nullptr);
    GameObject::Destroy(g->transform());
    EXPECT_TRUE(log().Contains("transform cannot be destroyed"));
}

}  // namespace
