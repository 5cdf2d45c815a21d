// The developer's test components: the pool round trip, the audio keys, the
// inspector sample's values and lines, and that the game places none.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/input/InputSystem.h"
#include "framework/core/base/PoolMa.h"
#include "framework/core/resources/AudioMa.h"
#include "framework/core/resources/ResourcesMa.h"
#include "framework/tools/testing/FrameworkTestCode.h"
#include "framework/tools/testing/TestAudio.h"
#include "framework/tools/testing/TestInspectorNodeCode.h"
#include "tests/support/EngineFixture.h"

namespace Corvane::test {
namespace {

// Runs the sample components in a live engine and checks what they leave behind: counts in the
// pool, entries in the audio list, lines in the log. Input goes through injected keys, and a
// component sees a change only when frames run, so the tests alternate between injecting and
// stepping. The pool, the audio list and the load type are static state reached through class
// names, not through objects the fixture holds. The last test runs no component and searches the
// asset files as text.
class FrameworkTestComponentsTest : public test_support::EngineTest {
protected:
    // A full key stroke: press and release get a frame each, because injecting both before one
    // frame would leave no frame in which the key is down. On return the frame that sees the
    // release has already run.
    void Release(engine::KeyCode key) {
        engine::InputSystem::InjectKey(key, true);
        Frames(1);
        engine::InputSystem::InjectKey(key, false);
        Frames(1);
    }
    // Counts playing sources, so two overlapping plays of one clip give 2. An entry may have no
    // source, and a source no clip, hence the null checks before the name is read.
    static int Playing(const std::string& clipName) {
        int n = 0;
        for (auto& d : AudioMa::mAudioDataList)
            if (d.AS && d.AS->isPlaying() && d.AS->clip() && d.AS->clip()->name() == clipName) ++n;
        return n;
    }
};

TEST_F(FrameworkTestComponentsTest, TestDDDReturnsItsThreeObjectsToThePool) {
    FrameworkTestCode().TestDDD();
    EXPECT_EQ(PoolMa::HasCount(FrameworkTestCode::kPoolKey), 3);
    // The pooled copies are handed out again, none made anew.
    engine::GameObject* again = PoolMa::SpawnObj(FrameworkTestCode::kPoolKey);
    ASSERT_NE(again, nullptr);
    // One of the three was taken out, 3 - 1 = 2. A newly made object would have left the count at
    // 3.
    EXPECT_EQ(PoolMa::HasCount(FrameworkTestCode::kPoolKey), 2);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(FrameworkTestComponentsTest, TestAudioActsOnKeyReleases) {
    ResourcesMa::loadType = ELoadType::Resource;
    engine::GameObject::Create("TestAudio")->AddComponent<TestAudio>();
    Frames(1);
    ASSERT_FALSE(AudioMa::mAudioDataList.empty());  // started: the pool is built

    engine::InputSystem::InjectKey(engine::KeyCode::A, true);
    Frames(1);
    EXPECT_EQ(AudioMa::GetAudioConfig(TestAudio::kConfigFileName), nullptr);  // a press is not a release
    engine::InputSystem::InjectKey(engine::KeyCode::A, false);
    Frames(1);
    AudioConfig* config = AudioMa::GetAudioConfig(TestAudio::kConfigFileName);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->ignoreTime, TestAudio::kConfigIgnoreTime);
    EXPECT_EQ(config->volume, 0.0f);

    // The guard refuses a second play of the configured sound within 2 s.
    Release(engine::KeyCode::Q);
    EXPECT_EQ(Playing(AudioMa::FileName(TestAudio::kQSound)), 1);
    Release(engine::KeyCode::Q);
    // The second stroke comes a few frames after the first, well within the 2 s, so the count
    // stays at 1. W has no such guard and its second stroke raises the count to 2.
    EXPECT_EQ(Playing(AudioMa::FileName(TestAudio::kQSound)), 1);
    Release(engine::KeyCode::W);
    EXPECT_EQ(Playing(AudioMa::FileName(TestAudio::kWSound)), 1);
    Release(engine::KeyCode::W);
    EXPECT_EQ(Playing(AudioMa::FileName(TestAudio::kWSound)), 2);
}

TEST_F(FrameworkTestComponentsTest, TheInspectorSampleHasItsDefaultsAndLogsEachKind) {
    auto* node = engine::GameObject::Create("Node")->AddComponent<TestInspectorNodeCode>();
    EXPECT_EQ(node->GetIntA(), 30);
    EXPECT_EQ(node->cA, 'A');
    EXPECT_EQ(node->byteA, 255);
    EXPECT_EQ(node->data.GetIntA(), 120);
    EXPECT_EQ(node->data.child.GetIntA(), 120);
    EXPECT_EQ(node->data.child.floatValue, 100.0f);

    struct Case {
        std::function<void()> call;
        const char* line;
    };
    // The type of each literal picks the overload: 2.5f is a float, 0.25 a double. "abc" would
    // convert to bool before it converts to std::string, so its row also shows that a plain
    // literal reaches the string version.
    const Case cases[] = {
        {[&] { node->Add(true); }, "TestInspectorNodeCode bool: True"},
        {[&] { node->Add(2.5f); }, "TestInspectorNodeCode float: 2.5"},
        {[&] { node->Add(2, 3); }, "5"},
        {[&] { node->Add('Z'); }, "TestInspectorNodeCode char: Z"},
        {[&] { node->Add("abc"); }, "TestInspectorNodeCode string: abc"},
        {[&] { node->Add(0.25); }, "TestInspectorNodeCode double: 0.25"},
        {[&] { node->Add(7); }, "TestInspectorNodeCode int: 7"},
    };
    for (const Case& c : cases) {
        log().Clear();
        c.call();
        // The log was cleared just before the call, so exactly one line must be there; the
        // assertion also guards the index below.
        ASSERT_EQ(log().lines().size(), 1u) << c.line;
        EXPECT_EQ(log().lines()[0].text, c.line);
    }
    log().Clear();
    node->data.Run2();
    node->data.child.Run4();
    ASSERT_EQ(log().lines().size(), 2u);
    EXPECT_EQ(log().lines()[0].text, log().lines()[1].text);

    // The settings survive a copy, the narrow ones included.
    node->cA = 'q';
    // Both values differ from the defaults 'A' and 255 checked above, so a copy that fell back to
    // defaults would fail.
    node->byteA = 7;
    node->data.child.intValue = 3;
    auto* copy = engine::GameObject::Instantiate(node->gameObject())->GetComponent<TestInspectorNodeCode>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->cA, 'q');
    EXPECT_EQ(copy->byteA, 7);
    EXPECT_EQ(copy->data.child.intValue, 3);
}

TEST_F(FrameworkTestComponentsTest, NoSceneOrPrefabOfTheGamePlacesATestComponent) {
    const std::filesystem::path root = engine::Paths::AssetsRoot();
    // Stops the test when the root is not the real asset folder, where a search could pass by
    // finding nothing.
    ASSERT_TRUE(std::filesystem::is_directory(root / "scenes"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The quotes are part of the search text, so a longer name that merely contains the type's
        // name does not match.
        for (const char* type : {"TestAudio", "TestInspectorNodeCode"})
            EXPECT_EQ(text.str().find(std::string("\"") + type + "\""), std::string::npos)
                << entry.path() << " places " << type;
    }
}

}  // namespace
}  // namespace Corvane::test
