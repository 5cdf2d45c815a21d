/*
 * Drives ResourcesMa through its load modes, both synchronously and asynchronously. A load returns
 * the asset or, when asynchronous, null with the result passed to the completion action once
 * frames have run. Resource mode drops the file extension, and TestAB mode maps a path to a bundle
 * through globalPathABDic, registers the bundle in memoryABNameDic and keeps its assets in
 * allObjectDic. These tables and the mode flags are static, so a test sets the ones it depends on
 * before loading. GameConfig can switch the mode or load bundles ahead of time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "FrameworkTest.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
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
        // The trailing slash matters, since bundle names are appended directly, as the error text
        // for nosuchbundle shows. generic_string() keeps forward slashes on all platforms.
        ResourcesMa::TestABPath = (engine::Paths::AssetsRoot() / "tests/framework/bundles/").generic_string();
    }
    // The test bundle's catalogue, as an installer would enter it.
    void InstallCatalogue() {
        // Keys are lower case; a request for "UI/Notes.txt" ends up at "ui/notes.txt".
        for (const char* path : {"ui/notes.txt", "ui/readme.txt", "ui/marker.prefab"})
            ResourcesMa::globalPathABDic[path] = "uitest";
    }
    // Turns a null asset into a readable mismatch instead of a crash.
    static std::string Text(const std::shared_ptr<TextAsset>& t) { return t ? t->text() : "<none>"; }
    // Completion calls of one load.
    struct Calls {
        int count = 0;
        std::shared_ptr<TextAsset> last;
        LoadComplete<TextAsset> Action() {
            // Captures this, so the Calls object must stay alive, and in place, until the load has
            // completed.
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
    // Just the last extension of the file name goes: "a/b.c.d" becomes "a/b.c".
    for (const Case& c : cases) EXPECT_EQ(ResourcesMa::CutExtension(c.path), c.cut) << c.path;

    ResourcesMa::loadType = ELoadType::Resource;
    EXPECT_EQ(Text(ResourcesMa::Load<TextAsset>("tests/framework/res/Note.txt")), "hello from resources");
    // Cutting at the dot of the folder would ask for "ui" and find nothing.
    EXPECT_NE(ResourcesMa::Load<engine::Prefab>("tests/framework/res/ui.v2/Panel"), nullptr);
    EXPECT_NE(ResourcesMa::Load<engine::Prefab>("tests/framework/res/ui.v2/Panel.prefab"), nullptr);
}

TEST_F(ResourcesMaTest, MissingResourceIsLoggedAndCompletedOnceWithNone) {
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "synchronous");
        // Without this the error from the first round would be counted again in the second.
        log().Clear();
        ResourcesMa::loadType = ELoadType::Resource;
        ResourcesMa::isResourcesAsync = async;
        Calls calls;
        // Starts with a non-null value, so that null afterwards proves the action was called with
        // none.
        calls.last = std::make_shared<TextAsset>("stale");
        EXPECT_EQ(ResourcesMa::Load<TextAsset>("tests/framework/res/Missing.txt", calls.Action()), nullptr);
        // Runs more frames than the load needs, to expose a second completion.
        Frames(3);
        EXPECT_EQ(calls.count, 1);
        EXPECT_EQ(calls.last, nullptr);
        // The message holds the path after the cut, without .txt, followed by the name of the
        // mode.
        EXPECT_EQ(LogCount(LogType::Error, "资源没有找到:tests/framework/res/Missing Resource"), 1);
    }
}

TEST_F(ResourcesMaTest, AsynchronousLoadArrivesAtAPhysicsStep) {
    ResourcesMa::loadType = ELoadType::Resource;
    ResourcesMa::isResourcesAsync = true;
    Calls calls;
    EXPECT_EQ(ResourcesMa::Load<TextAsset>("tests/framework/res/Note.txt", calls.Action()), nullptr);
    // The action must not run inside Load itself; the caller may still be setting up.
    EXPECT_EQ(calls.count, 0);
    Frames(1);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(Text(calls.last), "hello from resources");
}

TEST_F(ResourcesMaTest, OtherModes) {
    ResourcesMa::loadType = ELoadType::AB;
    // Caught by hand because the message is compared. ADD_FAILURE does not leave the test, so the
    // Editor part still runs.
    try {
        ResourcesMa::Load<TextAsset>("tests/framework/res/Note");
        ADD_FAILURE() << "AB mode loaded";
    } catch (const NotImplementedError& e) {
        EXPECT_EQ(std::string(e.what()), "没有实现AB包加载方式");
    }

    ResourcesMa::loadType = ELoadType::Editor;
    Calls calls;
    EXPECT_EQ(ResourcesMa::Load<TextAsset>("tests/framework/res/Note.txt", calls.Action()), nullptr);
    // No frame has run, so the failed load completed within the call. The message below keeps the
    // full path, as this mode does not cut the extension.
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
    // The action receives the same object that the call returns.
    EXPECT_EQ(given, a);
    EXPECT_NE(a, b);
    // The prefab stores 3 as its x position, so the copy was moved to the origin; the last check
    // confirms that the template still holds the 3.
    EXPECT_EQ(a->transform()->position(), engine::Vector3(0.0f));
    // Compared with a tolerance, since converting a rotation to Euler angles can leave a rounding
    // error.
    EXPECT_NEAR(a->transform()->eulerAngles().z, 0.0f, 1e-4f);
    auto prefab = engine::Resources::Load<engine::Prefab>("tests/framework/res/Marker");
    EXPECT_EQ(prefab->json()["position"][0], 3);
}

// Load with isInstantiate hands out a copy of each kind; the cached asset stays.
TEST_F(ResourcesMaTest, LoadWithInstantiateCopiesEveryKind) {
    ResourcesMa::loadType = ELoadType::Resource;
    // Each case loads a copy and answers it with what its completion action heard.
    auto run = [](auto tag, const char* path) {
        using T = typename decltype(tag)::type;
        // Held as the base type so that all four kinds share one return type. The action refers to
        // this local, so the helper suits synchronous loads only.
        std::shared_ptr<engine::Asset> heard;
        std::shared_ptr<engine::Asset> copy =
            ResourcesMa::Load<T>(path, true, [&heard](std::shared_ptr<T> t) { heard = t; });
        return std::make_pair(copy, heard);
    };
    struct Case {
        const char* kind;
        const char* path;
        // Hides the asset type of each load, which lets one table hold them all.
        std::function<std::pair<std::shared_ptr<engine::Asset>, std::shared_ptr<engine::Asset>>()> load;
    };
    // The path column goes straight to engine::Resources and therefore has no extension, while
    // ResourcesMa is also given "Note.txt". Sheet appears twice because the kind selects the
    // texture or the atlas at the same path.
    const Case cases[] = {
        {"TextAsset", "tests/framework/res/Note",
         [&] { return run(std::type_identity<TextAsset>{}, "tests/framework/res/Note.txt"); }},
        {"Prefab", "tests/framework/res/Marker",
         [&] { return run(std::type_identity<engine::Prefab>{}, "tests/framework/res/Marker"); }},
        {"Texture", "tests/framework/res/Sheet",
         [&] { return run(std::type_identity<engine::Texture>{}, "tests/framework/res/Sheet"); }},
        {"SpriteAtlas", "tests/framework/res/Sheet",
         [&] { return run(std::type_identity<engine::SpriteAtlas>{}, "tests/framework/res/Sheet"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto [copy, heard] = c.load();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(heard, copy) << "the completion action hears the copy";
        // A second plain load yields the cached asset, so a different pointer means that the
        // caller got a copy.
        EXPECT_NE(copy, engine::Resources::Load(c.kind, c.path)) << "the cached asset is not handed out";
    }
    auto note = ResourcesMa::Load<TextAsset>("tests/framework/res/Note.txt");
    auto noteCopy = ResourcesMa::Load<TextAsset>("tests/framework/res/Note.txt", true, {});
    EXPECT_NE(noteCopy, note);
    EXPECT_EQ(Text(noteCopy), Text(note));
    auto sheet = ResourcesMa::Load<engine::Texture>("tests/framework/res/Sheet");
    auto sheetCopy = ResourcesMa::Load<engine::Texture>("tests/framework/res/Sheet", true, {});
    ASSERT_TRUE(sheet && sheetCopy);
    EXPECT_NE(sheetCopy, sheet);
    // Another object, but with the same pixels.
    EXPECT_EQ(sheetCopy->rgba(), sheet->rgba());
    auto marker = ResourcesMa::Load<engine::Prefab>("tests/framework/res/Marker");
    EXPECT_EQ(ResourcesMa::Load<engine::Prefab>("tests/framework/res/Marker", true, {})->json(),
              marker->json());
    // With false the shared asset itself comes back, so changes to it would be seen by other
    // users.
    EXPECT_EQ(ResourcesMa::Load<engine::Prefab>("tests/framework/res/Marker", false, {}), marker);

    ResourcesMa::isResourcesAsync = true;
    std::shared_ptr<TextAsset> later;
    // An asynchronous load cannot return the copy; it arrives through the action alone.
    EXPECT_EQ(ResourcesMa::Load<TextAsset>("tests/framework/res/Note.txt", true,
                                           [&later](std::shared_ptr<TextAsset> t) { later = t; }),
              nullptr);
    Frames(2);
    ASSERT_NE(later, nullptr);
    EXPECT_NE(later, note);
    EXPECT_EQ(Text(later), Text(note));
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(ResourcesMaTest, LoadSpriteTakesANamedSpriteOutOfAnAtlas) {
    ResourcesMa::loadType = ELoadType::Resource;
    int calls = 0;
    auto right = ResourcesMa::LoadSprite("tests/framework/res/Sheet", "right",
                                         [&calls](std::shared_ptr<engine::Sprite>) { ++calls; });
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->name(), "right");
    EXPECT_FLOAT_EQ(right->rect().x, 32.0f);
    // A synchronous caller has to use the return value, unlike with Load, whose action also runs
    // in that mode.
    EXPECT_EQ(calls, 0) << "not called synchronously";
    // A missing sprite in an existing atlas and a missing atlas both give null.
    EXPECT_EQ(ResourcesMa::LoadSprite("tests/framework/res/Sheet", "middle"), nullptr);
    EXPECT_EQ(ResourcesMa::LoadSprite("tests/framework/res/NoSheet", "left"), nullptr);

    ResourcesMa::isResourcesAsync = true;
    std::vector<std::string> heard;
    for (const char* name : {"left", "middle"})
        EXPECT_EQ(ResourcesMa::LoadSprite("tests/framework/res/Sheet", name,
                                          [&heard](std::shared_ptr<engine::Sprite> s) {
                                              heard.push_back(s ? s->name() : "<none>");
                                          }),
                  nullptr);
    Frames(2);
    // The absent sprite still completes, with none, and the answers come in the order of the
    // requests.
    EXPECT_EQ(heard, (std::vector<std::string>{"left", "<none>"}));
}

TEST_F(ResourcesMaTest, GameConfigSwitchesLaterLoadsToTheBundleCatalogue) {
    InstallCatalogue();
    ResourcesMa::loadType = ELoadType::Resource;
    auto* go = engine::GameObject::Create("config");
    // Inactive while the component is added, so loadType is already set when activation passes it
    // on to ResourcesMa.
    go->SetActive(false);
    go->AddComponent<GameConfig>()->loadType = ELoadType::TestAB;
    go->SetActive(true);
    EXPECT_EQ(ResourcesMa::loadType, ELoadType::TestAB);

    EXPECT_EQ(Text(ResourcesMa::Load<TextAsset>("UI/Notes.txt")), "notes from the bundle");
    // The asset is stored under the lower-case path, not under the spelling of the request.
    EXPECT_EQ(ResourcesMa::allObjectDic.count("ui/notes.txt"), 1u);
}

TEST_F(ResourcesMaTest, CatalogueMissesCompleteOnceWithNone) {
    InstallCatalogue();
    ResourcesMa::loadType = ELoadType::TestAB;
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "synchronous");
        ResourcesMa::isResourcesAsync = async;
        Calls calls;
        // The path is not in the catalogue, so no bundle can be chosen; the action must still run
        // once or a waiting caller would hang.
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
    // Paths are noted in the order in which they were loaded, under one entry for the bundle.
    EXPECT_EQ(ResourcesMa::memoryABNameDic["uitest"].pathList,
              (std::vector<std::string>{"ui/notes.txt", "ui/readme.txt", "ui/marker.prefab"}));
    // Load reuses a registered bundle, as the three loads above did, but a direct LoadAB refuses
    // the repeated name.
    EXPECT_THROW(ResourcesMa::LoadAB("uitest"), DuplicateKeyError);  // a direct second registration
    EXPECT_THROW(ResourcesMa::AddObject("uitest", "ui/notes.txt", nullptr), DuplicateKeyError);

    // Keeps a reference of its own, so the asset can still be examined after the tables let go of
    // it.
    auto held = ResourcesMa::allObjectDic["ui/notes.txt"];
    ResourcesMa::DeleteMemoryAB("uitest");
    EXPECT_TRUE(held->destroyed()) << "destroyed at once";
    // Anyone still holding the asset has a valid pointer but no content.
    EXPECT_EQ(Text(std::dynamic_pointer_cast<TextAsset>(held)), "");
    EXPECT_TRUE(ResourcesMa::allObjectDic.empty());
    EXPECT_TRUE(ResourcesMa::memoryABNameDic.empty());
    EXPECT_EQ(Text(ResourcesMa::Load<TextAsset>("ui/readme.txt")), "readme from the bundle");
    // The bundle was registered afresh, so the list starts over and the three earlier paths are
    // gone.
    EXPECT_EQ(ResourcesMa::memoryABNameDic["uitest"].pathList, (std::vector<std::string>{"ui/readme.txt"}));
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(ResourcesMaTest, AsynchronousCatalogueLoads) {
    InstallCatalogue();
    ResourcesMa::loadType = ELoadType::TestAB;
    ResourcesMa::isResourcesAsync = true;
    Calls first, second;
    ResourcesMa::Load<TextAsset>("ui/notes.txt", first.Action());
    // Asks for the same bundle while the first request is still open; both must be served without
    // registering it twice.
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
    // A duplicate registration along the way would have shown up as an error here.
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(ResourcesMaTest, GameConfigPreloadsBundlesAndAnnouncesIt) {
    auto* go = engine::GameObject::Create("config");
    auto* config = go->AddComponent<GameConfig>();
    config->loadType = ELoadType::TestAB;  // bundle files are found by the configuration's mode
    int announced = 0;
    // Serves as the object the delegate is bound to; its value is never read, and the count goes
    // through announced.
    auto listener = std::make_shared<int>(0);
    EventMa::Register(ABLoadCompleteArgs::EventId,
                      EventDelegate::Bind(listener, [&announced] { ++announced; }));
    config->LoadAB({"uitest", "nosuchbundle"});
    Frames(5);
    // One announcement covers the entire list, and the bundle that failed does not hold it back.
    EXPECT_EQ(announced, 1);
    // Preloading stores all three assets of the bundle, though none was requested by path.
    EXPECT_EQ(ResourcesMa::allObjectDic.size(), 3u);
    EXPECT_TRUE(HasLog(LogType::Error, "加载出错: " + ResourcesMa::TestABPath + "nosuchbundle"));

    ResourcesMa::loadType = ELoadType::TestAB;
    // InstallCatalogue() was not called here, so this load is served from the assets already in
    // allObjectDic.
    EXPECT_EQ(Text(ResourcesMa::Load<TextAsset>("ui/readme.txt")), "readme from the bundle");
}

TEST_F(ResourcesMaTest, BasicLoaderReportsMissingPaths) {
    EXPECT_EQ(Text(RBasicMa::Load<TextAsset>("tests/framework/res/Note")), "hello from resources");
    EXPECT_EQ(RBasicMa::Load<TextAsset>("tests/framework/res/Nothing"), nullptr);
    // This loader logs a missing path as information, not as the error ResourcesMa writes.
    EXPECT_EQ(LogCount(LogType::Info, "不存在: tests/framework/res/Nothing"), 1);
}

}  // namespace
}  // namespace Corvane
