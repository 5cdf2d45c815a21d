// Data-driven content: prefabs and scenes from JSON, clones with remapped
// references, snapshots, and scene loads with persistent objects.

#include <fstream>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// The JSON holds the number, so "mode": 1 reads as Fast.
enum class Mode { Slow = 0, Fast = 1 };

// Carries one field of each kind the loader and the cloner have to handle: number, enum, list,
// object reference and component reference.
class Linker : public Component {
    ENGINE_COMPONENT(Linker)
public:
    float speed = 1.0f;
    Mode mode = Mode::Slow;
    std::vector<Vector2> path;
    Handle<GameObject> target;
    Handle<Linker> peer;
    // This counter and speedSeenInAwake are left out of Fields, so they show what happened to this
    // instance and not what data was read into it.
    int awakeCalls = 0;
    float speedSeenInAwake = 0.0f;
    // The names given here are the keys used in the JSON. The visitor gets the members by
    // reference, so the same list can serve for reading and for writing.
    void Fields(FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("mode", mode);
        v.Field("path", path);
        v.Field("target", target);
        v.Field("peer", peer);
    }
    void Awake() override {
        ++awakeCalls;
        speedSeenInAwake = speed;
    }
};
// Lets data name the type. Loader below has no such line because it is added only from code.
ENGINE_REGISTER_COMPONENT(Linker);

// Asks for a scene from inside a frame, and does so again on each Update for as long as it exists.
class Loader : public Component {
    ENGINE_COMPONENT(Loader)
public:
    void Update() override { Runtime::Get().scenes().LoadScene("second"); }
};

class SceneDataTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Paths::SetAssetsRoot(tempDir() / "assets");
        // The directories must exist before Write is called, as an ofstream creates files but no
        // directories.
        std::filesystem::create_directories(tempDir() / "assets" / "scenes");
        std::filesystem::create_directories(tempDir() / "assets" / "prefabs");
    }
    void TearDown() override {
        // The assets root is static and would otherwise still point into this test's directory
        // when the next test runs.
        Paths::SetAssetsRoot({});
        EngineTest::TearDown();
    }
    void Write(const std::string& rel, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // following LoadScene reads it.
        std::ofstream(tempDir() / "assets" / rel) << text;
    }
};

// Object 1 refers to object 2, which comes later in the list, and the kid refers back to its
// parent. References can therefore be resolved only once the objects of the whole list exist.
const char* kTwoLinked = R"([
  {"id": 1, "name": "a", "position": [1, 2, 0], "rotation": [0, 0, 90],
   "components": [{"type": "Linker", "speed": 4.5, "mode": 1, "path": [[0, 0], [1, 1]],
                   "target": {"ref": 2}, "peer": {"ref": 2}}],
   "children": [{"id": 3, "name": "kid", "position": [1, 0, 0],
                 "components": [{"type": "Linker", "target": {"ref": 1}, "peer": {"ref": 1}}]}]},
  {"id": 2, "name": "b", "components": [{"type": "Linker", "speed": 2, "peer": {"ref": 1}}]}
])";

TEST_F(SceneDataTest, LoadsObjectsFieldsAndReferencesBeforeAwake) {
    auto roots = ObjectSerializer::Load(nlohmann::json::parse(kTwoLinked));
    ASSERT_EQ(roots.size(), 2u);
    GameObject* a = roots[0];
    GameObject* b = roots[1];
    Linker* la = a->GetComponent<Linker>();
    ASSERT_NE(la, nullptr);
    EXPECT_FLOAT_EQ(la->speed, 4.5f);
    EXPECT_FLOAT_EQ(la->speedSeenInAwake, 4.5f) << "fields are in place when Awake runs";
    EXPECT_EQ(la->awakeCalls, 1);
    EXPECT_EQ(la->mode, Mode::Fast);
    EXPECT_EQ(la->path.size(), 2u);
    EXPECT_EQ(la->target.get(), b);
    // A component handle uses the object's id as well: {"ref": 2} in peer gives the Linker on
    // object 2, while in target it gives the object itself.
    EXPECT_EQ(la->peer.get(), b->GetComponent<Linker>());
    Transform* kid = a->transform()->Find("kid");
    ASSERT_NE(kid, nullptr);
    // The child sits one unit along the parent's rotated x axis.
    EXPECT_NEAR(kid->position().x, 1.0f, 1e-5f);
    // The parent stands at (1, 2) and its 90 degree turn takes the local offset (1, 0) to (0, 1),
    // which makes (1, 3).
    EXPECT_NEAR(kid->position().y, 3.0f, 1e-5f);
    EXPECT_EQ(kid->GetComponent<Linker>()->peer.get(), la);
}

TEST_F(SceneDataTest, BadEntriesAreLoggedAndSkipped) {
    auto roots = ObjectSerializer::Load(nlohmann::json::parse(R"([
      {"name": "ok", "components": [{"type": "NoSuchThing"}, {"type": "Linker", "speed": "fast",
                                     "target": {"ref": 99}}]},
      42,
      {"name": "bad layer", "layer": 77}
    ])"));
    // The entry 42 yields no root, so roots[1] is the "bad layer" object, the third entry of the
    // list.
    ASSERT_EQ(roots.size(), 2u);
    Linker* l = roots[0]->GetComponent<Linker>();
    ASSERT_NE(l, nullptr);
    // A value of the wrong type leaves the member's default, and the unknown component before it
    // does not keep the Linker from being added.
    EXPECT_FLOAT_EQ(l->speed, 1.0f);
    EXPECT_FALSE(l->target);
    EXPECT_TRUE(log().Contains("unknown component type \"NoSuchThing\""));
    EXPECT_TRUE(log().Contains("Linker.speed: expected float"));
    EXPECT_TRUE(log().Contains("no object with id 99"));
    EXPECT_TRUE(log().Contains("not a JSON object"));
    // Layer 77 is not taken over, but the object itself is still made.
    EXPECT_EQ(roots[1]->layer(), 0);
}

// A second type under a registered name is refused: data naming it keeps
// getting the first, whatever the order the libraries load in.
class Impostor : public Component {
    ENGINE_COMPONENT(Linker)
};

TEST_F(SceneDataTest, ASecondTypeUnderARegisteredNameIsRefused) {
    // Counted first because the list of clashes is shared by the process and need not be empty;
    // the test checks only that one is added.
    const std::size_t clashes = ComponentRegistry::Clashes().size();
    ComponentRegistry::Register(Linker::kTypeName, [] { return std::make_shared<Impostor>(); });
    EXPECT_TRUE(log().Contains("component name \"Linker\" is registered twice"));
    ASSERT_EQ(ComponentRegistry::Clashes().size(), clashes + 1);
    // Impostor does not derive from Linker, so the cast would give null if the second registration
    // had won.
    EXPECT_NE(dynamic_cast<Linker*>(ComponentRegistry::Create("Linker").get()), nullptr);
}

TEST_F(SceneDataTest, CloneRemapsReferencesInsideTheCopyAndKeepsOutsideOnes) {
    auto roots = ObjectSerializer::Load(nlohmann::json::parse(kTwoLinked));
    GameObject* a = roots[0];
    GameObject* b = roots[1];
    GameObject* copy = GameObject::Instantiate(a);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, a);
    Linker* lc = copy->GetComponent<Linker>();
    Linker* kidCopy = copy->transform()->Find("kid")->GetComponent<Linker>();
    EXPECT_FLOAT_EQ(lc->speed, 4.5f);
    EXPECT_EQ(lc->mode, Mode::Fast) << "enum fields are copied by value";
    EXPECT_EQ(lc->path, a->GetComponent<Linker>()->path);
    EXPECT_EQ(lc->target.get(), b) << "outside the copied tree: kept";
    EXPECT_EQ(kidCopy->target.get(), copy) << "inside the tree: the copy";
    EXPECT_EQ(kidCopy->peer.get(), lc);
    // The original's Awake has already run once. A count of 1 means that the copy began from its
    // own zero and was woken once; a carried-over count would give 2.
    EXPECT_EQ(lc->awakeCalls, 1);
    EXPECT_NEAR(copy->transform()->position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(copy->transform()->eulerAngles().z, 90.0f, 1e-3f);

    // Snapshot of the copy reads back into an equal tree.
    nlohmann::json snap = ObjectSerializer::Snapshot(*copy);
    // Loading the snapshot builds a third tree, whose inner references must point into itself and
    // not back into the copy.
    auto again = ObjectSerializer::Load(snap);
    ASSERT_EQ(again.size(), 1u);
    Linker* kidAgain = again[0]->transform()->Find("kid")->GetComponent<Linker>();
    EXPECT_EQ(kidAgain->peer.get(), again[0]->GetComponent<Linker>());
    // The target b is not part of the snapshot and so has no id in it; it is recorded by name
    // under "external".
    EXPECT_EQ(snap["components"][0]["target"]["external"], "b");
}

TEST_F(SceneDataTest, SceneLoadKeepsPersistentObjectsAndRunsPrefabs) {
    Write("prefabs/Runner.json", R"({"name": "Runner", "components": [{"type": "Linker", "speed": 7}]})");
    Write("scenes/first.json",
          R"({"objects": [{"name": "one"}, {"prefab": "prefabs/Runner", "name": "r1"}]})");
    Write("scenes/second.json", R"({"objects": [{"name": "two"}]})");
    std::vector<std::string> loaded, unloaded;
    SceneManager& sm = Runtime::Get().scenes();
    sm.sceneLoaded.Add([&](Scene* s, LoadSceneMode) { loaded.push_back(s->name()); });
    sm.sceneUnloaded.Add([&](const std::string& n) { unloaded.push_back(n); });

    // Outside a frame the load is complete when LoadScene returns, so its objects can be looked up
    // right away.
    ASSERT_TRUE(sm.LoadScene("first"));
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    // A handle turns false when its object is destroyed, so it can still be tested after the scene
    // is gone; a raw pointer could not.
    Handle<GameObject> one(GameObject::Find("one"));
    ASSERT_TRUE(one);
    // The name in the scene entry replaces the prefab's "Runner", while the component and its
    // speed of 7 come from the prefab.
    GameObject* r1 = GameObject::Find("r1");
    ASSERT_NE(r1, nullptr);
    EXPECT_FLOAT_EQ(r1->GetComponent<Linker>()->speed, 7.0f);

    // Asked inside a frame: loads at the end of that frame.
    Runtime::Get().Step(0.02f);
    // Sits on the persistent object, so it is still there after the load it asks for.
    Loader* loader = keeper->AddComponent<Loader>();
    Runtime::Get().Step(0.02f);
    // Removed before another frame runs, since its next Update would load "second" again.
    GameObject::Destroy(loader);
    EXPECT_FALSE(one);
    EXPECT_NE(GameObject::Find("two"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"first", "second"}));
    // "Untitled" is the scene that was active before the first load. "second" is still loaded and
    // so is not in the list.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Untitled", "first"}));
    EXPECT_FALSE(sm.LoadScene("missing"));
    EXPECT_TRUE(log().Contains("scene \"missing\" not found"));
}

TEST_F(SceneDataTest, AChildMadeLaterUnderAPersistentObjectIsKeptWithIt) {
    Write("scenes/first.json", R"({"objects": [{"name": "one"}]})");
    Write("scenes/second.json", R"({"objects": [{"name": "two"}]})");
    SceneManager& sm = Runtime::Get().scenes();
    ASSERT_TRUE(sm.LoadScene("first"));
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::DontDestroyOnLoad(keeper);
    GameObject* view = GameObject::Create("view");  // made in the active scene
    GameObject::Create("part")->transform()->SetParent(view->transform(), false);
    // Moving view under keeper must take it out of the scene "first", together with its own child,
    // or the next load would destroy them.
    view->transform()->SetParent(keeper->transform(), false);
    Handle<GameObject> kept(view);
    ASSERT_TRUE(sm.LoadScene("second"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->scene(), keeper->scene());
    // Exactly one child: view was kept, neither lost nor doubled by the load.
    EXPECT_EQ(keeper->transform()->childCount(), 1);
    EXPECT_NE(kept->transform()->Find("part"), nullptr);
}

}  // namespace
