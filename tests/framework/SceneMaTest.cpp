/*
 * Checks how scene loading through SceneMa is announced and how scene names map to level numbers.
 * The fixture points the assets root at a temporary folder holding two empty scenes, and turns the
 * start and end events into strings in one list, so a test can compare their order in a single
 * step. A load runs as a coroutine, so tests step frames before they expect its end event.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/core/base/BaseEventArgs.h"
#include "framework/core/base/CoroutineTool.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/base/SceneMa.h"

namespace Corvane {
namespace {

using engine::LogType;

class SceneMaTest : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The assets root is shared by the whole process, so it is saved here before being
        // replaced and put back in TearDown.
        previousRoot = engine::Paths::AssetsRoot();
        std::filesystem::create_directories(tempDir() / "assets" / "scenes");
        engine::Paths::SetAssetsRoot(tempDir() / "assets");
        for (const char* name : {"scenes_01", "scenes_02"})
            std::ofstream(tempDir() / "assets" / "scenes" / (std::string(name) + ".json"))
                << R"({"objects": []})";
        // The int's value is never read; the object serves as the owner the two delegates are
        // bound to.
        listener = std::make_shared<int>(0);
        EventMa::Register(StartLoadSceneArgs::EventId, EventDelegate::Bind(listener, [this](std::string n) {
                              events.push_back("start " + n);
                          }));
        // The active scene's name is read when the event arrives, which shows whether the switch
        // had already happened by then.
        EventMa::Register(EndLoadEndSceneArgs::EventId, EventDelegate::Bind(listener, [this](std::string n) {
                              events.push_back("end " + n + " in " + ActiveName());
                          }));
    }
    void TearDown() override {
        engine::Paths::SetAssetsRoot(previousRoot);
        FrameworkTest::TearDown();
    }
    static std::string ActiveName() { return engine::Runtime::Get().scenes().GetActiveScene()->name(); }
    void Load(const std::string& name) { CoroutineTool::I()->StartCoroutine(SceneMa::I().LoadScene(name)); }

    std::filesystem::path previousRoot;
    std::shared_ptr<int> listener;
    std::vector<std::string> events;
};

TEST_F(SceneMaTest, LoadAnnouncesStartAndEndAroundTheLoad) {
    engine::Runtime::Get().scenes().LoadScene("scenes_01");
    Load("scenes_02");
    // When StartCoroutine returns, the start has been announced but the load still needs frames to
    // finish.
    EXPECT_EQ(events, (std::vector<std::string>{"start scenes_02"}));
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"start scenes_02", "end scenes_02 in scenes_02"}));
    EXPECT_EQ(SceneMa::I().GetCurLevel(), 1);
    // SetUp wrote both scene files, so HasScene reports what is loaded, not what exists on disk.
    EXPECT_TRUE(SceneMa::HasScene("scenes_02"));
    EXPECT_FALSE(SceneMa::HasScene("scenes_01"));
}

TEST_F(SceneMaTest, LoadOfTheActiveSceneAnnouncesBothAtOnce) {
    engine::Runtime::Get().scenes().LoadScene("scenes_01");
    engine::Scene* before = engine::Runtime::Get().scenes().GetActiveScene();
    Load("scenes_01");
    EXPECT_EQ(events, (std::vector<std::string>{"start scenes_01", "end scenes_01 in scenes_01"}));
    Frames(1);
    EXPECT_EQ(engine::Runtime::Get().scenes().GetActiveScene(), before);  // nothing loaded
}

TEST_F(SceneMaTest, MissingSceneSendsNoEndEvent) {
    // SetUp writes no scenes_05 file, so the start is announced and the end never follows.
    Load("scenes_05");
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"start scenes_05"}));
}

TEST_F(SceneMaTest, LevelTable) {
    struct Case {
        const char* name;
        int level;
    };
    const Case cases[] = {{"scenes_01", 0}, {"scenes_03", 2}, {"scenes_05", 4}, {"System", 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(SceneMa::I().GetLevel(c.name), c.level) << c.name;
        EXPECT_EQ(SceneMa::I().GetSceneName(c.level), c.name);
    }
    EXPECT_EQ(log().Count(LogType::Error), 0);

    // Levels run from 0 to 5; 6 and -1 lie just outside, and each gives an empty name and one
    // error.
    EXPECT_EQ(SceneMa::I().GetSceneName(6), "");
    EXPECT_EQ(SceneMa::I().GetSceneName(-1), "");
    EXPECT_EQ(LogCount(LogType::Error, "传入场景错误"), 2);

    // A scene name outside the table falls back to level 0, the same number as scenes_01, so the
    // logged error is what tells them apart.
    engine::Runtime::Get().scenes().CreateScene("Lobby");
    EXPECT_EQ(SceneMa::I().GetCurLevel(), 0);
    EXPECT_EQ(LogCount(LogType::Error, "传入场景等级错误"), 1);
}

}  // namespace
}  // namespace Corvane
