// The level host, the frame-rate readout and the template binder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/CoroutineTool.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/base/GameFrameWorkMa.h"
#include "framework/core/base/LevelMaMono.h"
#include "framework/core/base/SceneMa.h"
#include "framework/core/tools/debug/ShowFPSTool.h"
#include "framework/core/tools/scene/TemplateBinder.h"

namespace Corvane {
namespace {

using engine::GameObject;
using engine::LogType;
using engine::Vector3;

// A concrete framework root with nothing to do on initialisation; the tests need it for its entity
// object, under which level copies are placed.
class TestFramework : public GameFrameWorkMa {
    ENGINE_COMPONENT(TestFramework)

protected:
    void OnCorvaneInit() override {}
};

// A level host that places a copy of its template once the level is loaded.
class TestLevel : public LevelMaMono {
    ENGINE_COMPONENT(TestLevel)
public:
    engine::Handle<GameObject> levelTemplate;
    // Holds whatever InstanceObj returned, null included, so a test checks the pointer before
    // using it.
    std::vector<GameObject*> made;

protected:
    void CreateEntity() override { made.push_back(InstanceObj(levelTemplate.get())); }
};

class LevelMaMonoTest : public test::FrameworkTest {
protected:
    // Points the assets root at the temporary directory, where an empty scene file lets scenes_02
    // load without any real assets.
    void SetUp() override {
        FrameworkTest::SetUp();
        std::filesystem::create_directories(tempDir() / "assets" / "scenes");
        engine::Paths::SetAssetsRoot(tempDir() / "assets");
        std::ofstream(tempDir() / "assets" / "scenes" / "scenes_02.json") << R"({"objects": []})";
        framework = GameObject::Create("framework")->AddComponent<TestFramework>();
        GameObject* host = GameObject::Create("level");
        // The host and the template are both kept across scene loads, since the copy is made only
        // after the new scene has replaced the old one.
        GameObject::DontDestroyOnLoad(host);
        level = host->AddComponent<TestLevel>();
        GameObject* tpl = GameObject::Create("enemy");
        GameObject::DontDestroyOnLoad(tpl);
        tpl->transform()->SetLocalPosition(Vector3(2, 3, 0));
        level->levelTemplate = tpl;
        // The root is moved well away from the origin so that a kept local position and a kept
        // world position give different results.
        framework->entity->SetPosition(Vector3(100, 0, 0));
        Frames(1);  // both start
    }
    void TearDown() override {
        // The assets root is static state that would otherwise outlive the test and still point
        // into its temporary directory.
        engine::Paths::SetAssetsRoot({});
        FrameworkTest::TearDown();
    }

    TestFramework* framework = nullptr;
    TestLevel* level = nullptr;
};

TEST_F(LevelMaMonoTest, ALevelCopyIsPlacedUnderTheEntityRootAfterASceneLoad) {
    EXPECT_TRUE(level->IsInit());
    CoroutineTool::I()->StartCoroutine(SceneMa::I().LoadScene("scenes_02"));
    // Three frames are enough to make the scene active but not to use up the delay before
    // CreateEntity; the 50 frames further down are.
    Frames(3);
    ASSERT_EQ(engine::Runtime::Get().scenes().GetActiveScene()->name(), "scenes_02");
    EXPECT_TRUE(level->made.empty()) << "a second passes first";
    Frames(50);
    ASSERT_EQ(level->made.size(), 1u);
    GameObject* copy = level->made.front();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), framework->entity.get());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(2, 3, 0)) << "its local values kept";
    // The root's 100 plus the template's local 2 gives 102; a copy that kept its world position
    // would sit at 2.
    EXPECT_EQ(copy->transform()->position(), Vector3(102, 3, 0));
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(LevelMaMonoTest, ADestroyedHostNoLongerHearsTheEvents) {
    GameObject::Destroy(level->gameObject());
    // Destroy gets a frame to take effect before the handlers are counted.
    Frames(1);
    // A count of zero also means that the framework, which is still alive, has no handler on these
    // events.
    for (const std::int32_t id :
         {ABLoadCompleteArgs::EventId, EndLoadEndSceneArgs::EventId, CorvaneInitArgs::EventId})
        EXPECT_EQ(EventMa::HandlerCount(id), 0u);
    EventMa::Notify(EndLoadEndSceneArgs::EventId, std::string("scenes_02"));
    EventMa::Notify(ABLoadCompleteArgs::EventId);
    // Runs past the delay that follows a scene load, so that a copy or a warning that comes late
    // would still show up.
    Frames(60);
    EXPECT_EQ(log().Count(LogType::Warning), 0) << "no handler of a dead target is left to drop";
}

TEST_F(LevelMaMonoTest, InstanceObjWithoutAnEntityRootIsReported) {
    // Removes the root at once, with no frame in between, so the very next call already has to
    // cope without it.
    GameObject::DestroyImmediate(framework->gameObject());
    EXPECT_EQ(level->InstanceObj(level->levelTemplate.get()), nullptr);
    EXPECT_TRUE(log().Contains("no framework root"));
}

class ShowFPSToolTest : public test::FrameworkTest {};

TEST_F(ShowFPSToolTest, MeasuresRealFramesPerSecondWhateverTheTimeScale) {
    // At scale 0 scaled time stands still, so a readout based on it would never close a window.
    for (const float scale : {1.0f, 0.0f}) {
        engine::Time::SetTimeScale(scale);
        auto* fps = GameObject::Create("fps")->AddComponent<ShowFPSTool>();
        Frames(1, 1.0f / 60.0f);  // starts
        EXPECT_EQ(fps->Text(), "FPS:0.00") << "nothing until the first window closes";
        // A rate of 62 means 31 counted frames in half a second: 30 frames of 1/60 s and the
        // starting one. The window closes within these 40 frames.
        Frames(40, 1.0f / 60.0f);
        // The first window also counts the frame in which the tool started.
        EXPECT_NEAR(fps->f_Fps, 62.0f, 0.1f) << "time scale " << scale;
        // The second window has no extra frame: 30 frames in half a second make 60.
        Frames(30, 1.0f / 60.0f);
        EXPECT_EQ(fps->Text(), "FPS:60.00") << "time scale " << scale;
        // The tool goes at once, so the pass with the other time scale starts with a fresh one.
        GameObject::DestroyImmediate(fps->gameObject());
    }
    // The time scale is global and would carry over into later tests.
    engine::Time::SetTimeScale(1.0f);
}

class TemplateBinderTest : public test::FrameworkTest {};

TEST_F(TemplateBinderTest, CopiesSitAtTheirParentsOriginWithUnitScale) {
    GameObject* tpl = GameObject::Create("template");
    // The template is inactive while its copies must come out active, so the binder has to switch
    // them on.
    tpl->SetActive(false);
    tpl->transform()->SetPosition(Vector3(5, 5, 0));
    tpl->transform()->SetLocalScale(Vector3(3, 3, 3));
    tpl->transform()->SetLocalEulerAngles(Vector3(0, 0, 30));
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition(Vector3(-4, 1, 0));

    GameObject* binderObject = GameObject::Create("binder");
    // The binder's object is inactive while the component is added and its list filled. Awake
    // makes the copies, and on an active object it would run at once and find the list empty.
    binderObject->SetActive(false);
    binderObject->transform()->SetPosition(Vector3(7, 0, 0));
    auto* binder = binderObject->AddComponent<TemplateBinder>();
    // The second binding has no parent, so its copy goes under the binder itself.
    binder->BindingInfoList = {{tpl, parent->transform()}, {tpl, nullptr}};
    binderObject->SetActive(true);

    struct Case {
        const char* what;
        engine::Transform* parent;
    };
    for (const Case c : {Case{"under the given parent", parent->transform()},
                         Case{"without a parent: under the binder", binderObject->transform()}}) {
        // Exactly one child shows that each binding made one copy and put it under its own parent
        // only.
        ASSERT_EQ(c.parent->childCount(), 1) << c.what;
        engine::Transform* copy = c.parent->GetChild(0);
        EXPECT_TRUE(copy->gameObject()->activeSelf()) << c.what;
        // Position and scale are reset while the rotation is kept. The parents stand away from the
        // origin, so a copy placed at the world origin would have a local position other than
        // zero.
        EXPECT_EQ(copy->localPosition(), Vector3(0)) << c.what;
        EXPECT_EQ(copy->localScale(), Vector3(1)) << c.what;
        EXPECT_NEAR(copy->localEulerAngles().z, 30.0f, 1e-3f) << c.what << ": the template's rotation";
    }
    EXPECT_FALSE(tpl->activeSelf()) << "the template stays as it was";
}

TEST_F(TemplateBinderTest, BindingsLoadFromAPrefabByItsIdsAndFollowItsClones) {
    const std::filesystem::path root = tempDir() / "assets";
    std::filesystem::create_directories(root / "prefabs");
    engine::Paths::SetAssetsRoot(root);
    // The ref numbers name ids within the same prefab, including children that come after the
    // component in the text, so references can be resolved only once those objects exist.
    std::ofstream(root / "prefabs" / "binder.json") << R"({"id": 1, "name": "binder",
        "components": [{"type": "TemplateBinder",
                        "BindingInfoList": [{"Template": {"ref": 2}, "Parent": {"ref": 3}},
                                            {"Template": {"ref": 2}}]}],
        "children": [{"id": 2, "name": "template", "active": false}, {"id": 3, "name": "slot"}]})";
    auto roots = engine::ObjectSerializer::Load(nlohmann::json::parse(R"({"prefab": "prefabs/binder"})"));
    // Reset right after the load, before the assertions below can leave the test early.
    engine::Paths::SetAssetsRoot({});
    ASSERT_EQ(roots.size(), 1u);
    auto* binder = roots[0]->GetComponent<TemplateBinder>();
    ASSERT_NE(binder, nullptr);
    ASSERT_EQ(binder->BindingInfoList.size(), 2u);
    engine::Transform* tpl = roots[0]->transform()->Find("template");
    engine::Transform* slot = roots[0]->transform()->Find("slot");
    EXPECT_EQ(binder->BindingInfoList[0].Template.get(), tpl->gameObject());
    EXPECT_EQ(binder->BindingInfoList[0].Parent.get(), slot);
    // A binding without a Parent member loads with an empty handle.
    EXPECT_FALSE(binder->BindingInfoList[1].Parent);
    EXPECT_EQ(slot->childCount(), 1) << "the first copy, made in Awake";
    EXPECT_EQ(roots[0]->transform()->childCount(), 3) << "template, slot and the second copy";

    GameObject* clone = GameObject::Instantiate(roots[0]);
    auto* cloned = clone->GetComponent<TemplateBinder>();
    ASSERT_EQ(cloned->BindingInfoList.size(), 2u);
    // References to objects inside the copied tree must lead to the clone's own children, not back
    // to those of the original.
    EXPECT_EQ(cloned->BindingInfoList[0].Template.get(), clone->transform()->Find("template")->gameObject());
    EXPECT_EQ(cloned->BindingInfoList[0].Parent.get(), clone->transform()->Find("slot"));
}

}  // namespace
}  // namespace Corvane
