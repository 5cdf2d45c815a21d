#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/base/GameConfig.h"
#include "framework/core/resources/RBasicMa.h"
#include "framework/core/resources/ResourcesMa.h"

namespace Corvane {
namespace {

using engine::LogType;
using engine::TextAsset;

class ResourcesMaTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ResourcesMa::TestABPath = (engine::Paths::AssetsRoot() / "tests/framework/bundles/").generic_string();
    }
    // The test bundle's catalogue, as an installer would enter it.
    void InstallCatalogue() {
        for (const char* path : {"ui/notes.txt", "ui/readme.txt", "ui/marker.prefab"})
            ResourcesMa::globalPathABDic[path] = "uitest";
    }
    static std::string Text(const std::shared_ptr<TextAsset>& t) { return t ? t->text() : "<none>"; }
    // Completion calls of one load.
    struct Calls {
        int count = 0;
        std::shared_ptr<TextAsset> last;
        LoadComplete<TextAsset> Action() {
            return [this](std::shared_ptr<TextAsset> t) {
                ++count;
                last = std::move(t);
            };
        }
    };
};

TEST_F(ResourcesMaTest, ResourceModeCutsTheExtensionOfTheFileNameOnly) {
    struct Case {
        const char* path;
        const char* cut;
    };
    const Case cases[] = {
        {"UI/Panel.prefab", "UI/Panel"},       {"a/b.c.d", "a/b.c"},
        {"NoExtension", "NoExtension"},        {".hidden", ".hidden"},  // a leading '.' is no extension
        {"ui.v2/Panel", "ui.v2/Panel"},                                 // a '.' in a folder name stays
        {"ui.v2/Panel.prefab", "ui.v2/Panel"}, {"ui/.hidden", "ui/.hidden"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResourcesMa::CutExtension(c.path), c.cut) << c.path;

    ResourcesMa::loadType = ELoadType::Resource;
    EXPECT_EQ(Text(ResourcesMa::Load<TextAsset>("tests/framework/res/Note.txt")), "hello from resources");
    EXPECT_NE(ResourcesMa::Load<engine::Prefab>("tests/framework/res/ui.v2/Panel"), nullptr);
    EXPECT_NE(ResourcesMa::Load<engine::Prefab>("tests/framework/res/ui.v2/Panel.prefab"), nullptr);
}

TEST_F(ResourcesMaTest, MissingResourceIsLoggedAndCompletedOnceWithNone) {
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "synchronous");
        log().Clear();
        ResourcesMa::loadType = ELoadType::Resource;
        ResourcesMa::isResourcesAsync = async;
        Calls calls;
        calls.last = std::make_shared<TextAsset>("stale");
        EXPECT_EQ(ResourcesMa::Load<TextAsset>("tests/framework/res/Missing.txt", calls.Action()), nullptr);
        Frames(3);
        EXPECT_EQ(calls.count, 1);
        EXPECT_EQ(calls.last, nullptr);
        EXPECT_EQ(LogCount(LogType::Error, "资源没有找到:tests/framework/res/Missing Resource"), 1);
    }
}

TEST_F(ResourcesMaTest, AsynchronousLoadArrivesAtAPhysicsStep) {
    ResourcesMa::loadType = ELoadType::Resource;
    ResourcesMa::isResourcesAsync = true;
    Calls calls;
    EXPECT_EQ(ResourcesMa::Load<TextAsset>("tests/framework/res/Note.txt", calls.Action()), nullptr);
    EXPECT_EQ(calls.count, 0);
    Frames(1);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(Text(calls.last), "hello from resources");
}

TEST_F(ResourcesMaTest, OtherModes) {
    ResourcesMa::loadType = ELoadType::AB;
    try {
        ResourcesMa::Load<TextAsset>("tests/framework/res/Note");
        ADD_FAILURE() << "AB mode loaded";
    } catch (const NotImplementedError& e) {
        EXPECT_EQ(std::string(e.what()), "没有实现AB包加载方式");
    }

    ResourcesMa::loadType = ELoadType::Editor;
    Calls calls;
    EXPECT_EQ(ResourcesMa::Load<TextAsset>("tests/framework/res/Note.txt", calls.Action()), nullptr);
    EXPECT_EQ(calls.count, 1);
    EXPECT_TRUE(HasLog(LogType::Error, "资源没有找到:tests/framework/res/Note.txt Editor"));
}

TEST_F(ResourcesMaTest, InstantiateGivesACopyAtTheOriginAndLeavesTheTemplate) {
    ResourcesMa::loadType = ELoadType::Resource;
    engine::GameObject* given = nullptr;
    engine::GameObject* a = ResourcesMa::Instantiate("tests/framework/res/Marker.prefab",
                                                     [&given](engine::GameObject* g) { given = g; });
    engine::GameObject* b = ResourcesMa::Instantiate("tests/framework/res/Marker");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(given, a);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->position(), engine::Vector3(0.0f));
    EXPECT_NEAR(a->transform()->eulerAngles().z, 0.0f, 1e-4f);
    auto prefab = engine::Resources::Load<engine::Prefab>("tests/framework/res/Marker");
    EXPECT_EQ(prefab->json()["position"][0], 3);
}

TEST_F(ResourcesMaTest, GameConfigSwitchesLaterLoadsToTheBundleCatalogue) {
    InstallCatalogue();
    ResourcesMa::loadType = ELoadType::Resource;
    auto* go = engine::GameObject::Create("config");
    go->SetActive(false);
    go->AddComponent<GameConfig>()->loadType = ELoadType::TestAB;
    go->SetActive(true);
    EXPECT_EQ(ResourcesMa::loadType, ELoadType::TestAB);

    EXPECT_EQ(Text(ResourcesMa::Load<TextAsset>("UI/Notes.txt")), "notes from the bundle");
    EXPECT_EQ(ResourcesMa::allObjectDic.count("ui/notes.txt"), 1u);
}

TEST_F(ResourcesMaTest, CatalogueMissesCompleteOnceWithNone) {
    InstallCatalogue();
    ResourcesMa::loadType = ELoadType::TestAB;
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "synchronous");
        ResourcesMa::isResourcesAsync = async;
        Calls calls;
        EXPECT_EQ(ResourcesMa::Load<TextAsset>("ui/absent.txt", calls.Action()), nullptr);
        Frames(2);
        EXPECT_EQ(calls.count, 1);
        EXPECT_EQ(calls.last, nullptr);
    }
}

TEST_F(ResourcesMaTest, FurtherAssetsOfARegisteredBundleKeepItRegisteredOnce) {
    InstallCatalogue();
    ResourcesMa::loadType = ELoadType::TestAB;
    EXPECT_EQ(Text(ResourcesMa::Load<TextAsset>("ui/notes.txt")), "notes from the bundle");
    EXPECT_EQ(Text(ResourcesMa::Load<TextAsset>("ui/readme.txt")), "readme from the bundle");
    EXPECT_NE(ResourcesMa::Load<engine::Prefab>("ui/marker.prefab"), nullptr);
    ASSERT_EQ(ResourcesMa::memoryABNameDic.size(), 1u);
    EXPECT_EQ(ResourcesMa::memoryABNameDic["uitest"].pathList,
              (std::vector<std::string>{"ui/notes.txt", "ui/readme.txt", "ui/marker.prefab"}));
    EXPECT_THROW(ResourcesMa::LoadAB("uitest"), DuplicateKeyError);  // a direct second registration
    EXPECT_THROW(ResourcesMa::AddObject("uitest", "ui/notes.txt", nullptr), DuplicateKeyError);

    ResourcesMa::DeleteMemoryAB("uitest");
    EXPECT_TRUE(ResourcesMa::allObjectDic.empty());
    EXPECT_TRUE(ResourcesMa::memoryABNameDic.empty());
    EXPECT_EQ(Text(ResourcesMa::Load<TextAsset>("ui/readme.txt")), "readme from the bundle");
    EXPECT_EQ(ResourcesMa::memoryABNameDic["uitest"].pathList, (std::vector<std::string>{"ui/readme.txt"}));
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(ResourcesMaTest, AsynchronousCatalogueLoads) {
    InstallCatalogue();
    ResourcesMa::loadType = ELoadType::TestAB;
    ResourcesMa::isResourcesAsync = true;
    Calls first, second;
    ResourcesMa::Load<TextAsset>("ui/notes.txt", first.Action());
    ResourcesMa::Load<TextAsset>("ui/readme.txt", second.Action());
    EXPECT_EQ(first.count + second.count, 0);
    Frames(1);
    EXPECT_EQ(Text(first.last), "notes from the bundle");
    EXPECT_EQ(Text(second.last), "readme from the bundle");
    EXPECT_EQ(ResourcesMa::memoryABNameDic.size(), 1u);
    Calls third;
    ResourcesMa::Load<TextAsset>("ui/notes.txt", third.Action());  // a held bundle serves it
    Frames(1);
    EXPECT_EQ(Text(third.last), "notes from the bundle");
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(ResourcesMaTest, GameConfigPreloadsBundlesAndAnnouncesIt) {
    auto* go = engine::GameObject::Create("config");
    auto* config = go->AddComponent<GameConfig>();
    config->loadType = ELoadType::TestAB;  // bundle files are found by the configuration's mode
    int announced = 0;
    auto listener = std::make_shared<int>(0);
    EventMa::Register(ABLoadCompleteArgs::EventId,
                      EventDelegate::Bind(listener, [&announced] { ++announced; }));
    config->LoadAB({"uitest", "nosuchbundle"});
    Frames(5);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(ResourcesMa::allObjectDic.size(), 3u);
    EXPECT_TRUE(HasLog(LogType::Error, "加载出错: " + ResourcesMa::TestABPath + "nosuchbundle"));

    ResourcesMa::loadType = ELoadType::TestAB;
    EXPECT_EQ(Text(ResourcesMa::Load<TextAsset>("ui/readme.txt")), "readme from the bundle");
}

TEST_F(ResourcesMaTest, BasicLoaderReportsMissingPaths) {
    EXPECT_EQ(Text(RBasicMa::Load<TextAsset>("tests/framework/res/Note")), "hello from resources");
    EXPECT_EQ(RBasicMa::Load<TextAsset>("tests/framework/res/Nothing"), nullptr);
    EXPECT_EQ(LogCount(LogType::Info, "不存在: tests/framework/res/Nothing"), 1);
}

}  // namespace
}  // namespace Corvane
