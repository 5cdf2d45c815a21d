// The level manager on the real engine: templates by number from the
// resources, the fall-back to level 1, one live instance per start, the
// settings every level starts with, the guide screen's first opening, and
// the game's own level templates, placed and cut.

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Transform.h"
#include "framework/core/ui/BaseBasicsUI.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/PlayerData.h"
#include "game/sdk/SDKManager.h"
#include "geometry/shapes/Pair2D.h"
#include "slicing/object/Dezera2R.h"
#include "tests/reward/core/RewardTest.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::Handle;
using game::LevelInfo;
using game::LevelManager;
using game::PlayerData;
using nlohmann::json;

namespace {

using test_support::operator<<;

// Registered under its class name, so the JSON that ProvideGuideScreen writes can name it as a
// component type. Opening the screen runs OnInit, and the count tells a first creation from a
// later reopening.
class GuideScreen : public Corvane::BaseBasicsUI {
    ENGINE_COMPONENT(GuideScreen)
public:
    bool OnInit(std::any) override {
        ++inits;
        return true;
    }
    // Static, so it outlives the screens and carries over from test to test; SetUp puts it back to
    // 0.
    static inline int inits = 0;
};
ENGINE_REGISTER_COMPONENT(GuideScreen);

// A level template: a root with LevelInfo (settings as given), an empty
// shape container and a grinder.
json LevelTemplate(int levelNum, const json& settings = json::object()) {
    // A copy, because the type key is added to it; the caller's settings stay as they were. With
    // no settings the component holds nothing but its type.
    json info = settings;
    info["type"] = "LevelInfo";
    // In the JSON library a braced list of pairs that start with a string becomes an object. The
    // lists of components and children therefore go through json::array, which keeps them arrays
    // even with one element.
    return {{"name", "Level" + std::to_string(levelNum)},
            {"components", json::array({info})},
            {"children",
             json::array({{{"name", LevelInfo::kShapesName}},
                          {{"name", "Grinder"}, {"components", json::array({{{"type", "Grinder"}}})}}})}};
}

// Levels are read from a resources folder of the test's own; the SDK host
// and the desktop device side hear of each start.
class LevelManagerTest : public Torvik::Bramble::RvSDK::test::RewardTest {
protected:
    // The base set-up comes first because it provides the temporary folder and the engine. The
    // assets root has to point at that folder before a test starts a level, or the templates
    // written here would not be found.
    void SetUp() override {
        RewardTest::SetUp();
        assets = tempDir() / "assets";
        engine::Paths::SetAssetsRoot(assets);
        levelRoot = GameObject::Create(LevelManager::kLevelRootName);
        GameObject::Create("SDKManager")->AddComponent<game::SDKManager>();
        Frames(1);  // the SDK manager starts
        GuideScreen::inits = 0;
    }
    // The assets root is static and would outlast the fixture, so it is reset here, after the base
    // has taken the scene down.
    void TearDown() override {
        RewardTest::TearDown();
        engine::Paths::SetAssetsRoot({});
    }
    // An output stream does not create folders, so they are made first. The stream is a temporary
    // that closes at the end of its statement, so the file is complete before a level start reads
    // it.
    void WriteAsset(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assets / path).parent_path());
        std::ofstream(assets / path) << text;
    }
    void WriteLevel(int levelNum, const json& settings = json::object()) {
        WriteAsset(LevelManager::kTemplatePrefix + std::to_string(levelNum) + ".json",
                   LevelTemplate(levelNum, settings).dump());
    }
    // Screens come from the test's resources under a root of their own.
    void ProvideGuideScreen() {
        // Call this before the first start of level 1. The file name comes from the manager's own
        // constant, and the folder set on the next line must match the one written here.
        WriteAsset(std::string("screens/") + LevelManager::kGuideUIName + ".json",
                   R"({"name": "Guide", "components": [{"type": "GuideScreen"}]})");
        Corvane::UIBasicsMa::path = "screens/";
        Corvane::UIBasicsMa::mUIRoot = Handle<GameObject>(GameObject::Create("UIRoot"));
    }
    static LevelManager& Levels() { return LevelManager::I(); }
    // Level starts the device side was asked to track.
    int GameIns() const {
        // The comparison adds 1 for a match and 0 otherwise. The count runs over the whole test,
        // so a second successful start gives 2.
        int n = 0;
        for (const auto& e : Tracked("ReportEvent")) n += e.name == "game_in";
        return n;
    }
    // The single level instance placed by the last start.
    GameObject* Instance() {
        // These are EXPECT checks because ASSERT needs a function that returns void. With an empty
        // list the result is null, so callers test it before using the level. The child count also
        // catches an old instance left under the root.
        EXPECT_EQ(Levels().levelObjects.size(), 1u);
        EXPECT_EQ(levelRoot->transform()->childCount(), 1);
        return Levels().levelObjects.empty() ? nullptr : Levels().levelObjects.front().get();
    }

    std::filesystem::path assets;
    // A plain pointer that does not notice destruction. The test that destroys the level root must
    // not call Instance() afterwards, since that reads this pointer.
    GameObject* levelRoot = nullptr;
};

TEST_F(LevelManagerTest, StartPlacesTheTemplateUnderTheLevelRootAndTakesItsSettings) {
    // Level 1 exists as well, so a wrong fall-back would show up as level 1 instead of failing for
    // want of a file.
    WriteLevel(1);
    WriteLevel(2, {{"levelReward", 40}});
    // The result is 0 here and also when nothing could be placed, so it does not tell success; the
    // checks below do.
    EXPECT_EQ(Levels().StartLevel(2), 0);

    EXPECT_EQ(Levels().currentLevel, 2);
    GameObject* level = Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "Level2");
    EXPECT_EQ(level->transform()->parent(), levelRoot->transform());
    EXPECT_EQ(level->transform()->position(), engine::Vector3(0.0f));
    ASSERT_TRUE(Levels().levelInfo);
    EXPECT_EQ(Levels().levelInfo.get(), level->GetComponent<LevelInfo>());
    EXPECT_EQ(Levels().levelInfo->levelReward, 40);
    EXPECT_EQ(PlayerData::I().LevelNum(), 1) << "a level that exists leaves the saved number alone";
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

// Content that breaks a rule is reported with an error line when the level
// loads; the level still plays with its settings fitted or defaulted.
TEST_F(LevelManagerTest, EveryLevelStartsWithTenCutsAndThreeOfEachSetting) {
    // One row of the table: the settings put into the template, then the thresholds and rewards
    // expected after the start, which differ from the template where the content had to be fitted.
    struct Case {
        const char* name;
        json settings;
        std::vector<float> thresholds;
        std::vector<int> rewards;
        const char* error;  // a fragment of the expected error line, or null
    };
    const std::vector<float> defaults{0.5f, 0.7f, 0.99f};
    // The rows show the fitting rules. A short threshold list repeats its last value, so {0.4}
    // becomes {0.4, 0.4, 0.4}; a short reward list is filled with zeros, so {5} becomes {5, 0, 0}.
    // Longer lists keep their first three values. Thresholds that descend or pass 1 are dropped as
    // a whole for the defaults. An empty threshold list counts as not set and logs no error, while
    // an empty reward list is reported.
    const std::vector<Case> cases = {
        {"nothing set", json::object(), defaults, {0, 0, 0}, nullptr},
        {"empty thresholds", {{"recycleRatioAry", json::array()}}, defaults, {0, 0, 0}, nullptr},
        {"three cuts in the template",
         {{"cutNum", 3},
          {"cutTotalNum", 3},
          {"recycleRatioAry", {0.3, 0.6, 0.8}},
          {"starRewardAry", {1, 2, 3}}},
         {0.3f, 0.6f, 0.8f},
         {1, 2, 3},
         nullptr},
        {"one threshold",
         {{"recycleRatioAry", {0.4}}},
         {0.4f, 0.4f, 0.4f},
         {0, 0, 0},
         "recycleRatioAry has 1"},
        {"four thresholds",
         {{"recycleRatioAry", {0.2, 0.4, 0.6, 0.8}}, {"starRewardAry", {1, 2, 3, 4}}},
         {0.2f, 0.4f, 0.6f},
         {1, 2, 3},
         "recycleRatioAry has 4"},
        {"descending thresholds", {{"recycleRatioAry", {0.9, 0.6, 0.3}}}, defaults, {0, 0, 0}, "must ascend"},
        {"a threshold above the whole",
         {{"recycleRatioAry", {0.5, 0.8, 1.2}}},
         defaults,
         {0, 0, 0},
         "must ascend"},
        {"one reward", {{"starRewardAry", {5}}}, defaults, {5, 0, 0}, "1 star rewards for 3 thresholds"},
        {"no rewards", {{"starRewardAry", json::array()}}, defaults, {0, 0, 0}, "0 star rewards"},
        {"four rewards", {{"starRewardAry", {1, 2, 3, 4}}}, defaults, {1, 2, 3}, "starRewardAry has 4"},
    };
    WriteLevel(1);
    int levelNum = 2;  // a number per case: templates are read once per run
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the start, so that an error line from the previous case cannot satisfy or
        // spoil the checks of this one.
        log().Clear();
        WriteLevel(levelNum, c.settings);
        Levels().StartLevel(levelNum);
        if (c.error)
            EXPECT_TRUE(log().Contains(c.error));
        else
            EXPECT_EQ(log().Count(engine::LogType::Error), 0);
        // A fall-back to level 1 would leave the settings of another template in place, so the
        // comparison stops here. The next check guards the dereference after it.
        ASSERT_EQ(Levels().currentLevel, levelNum);
        ASSERT_TRUE(Levels().levelInfo);
        const LevelInfo& info = *Levels().levelInfo;
        // The start value wins over the template: the row that sets both cut fields to 3 has to
        // pass these two lines too.
        EXPECT_EQ(info.cutNum, LevelInfo::kStartCuts);
        EXPECT_EQ(info.cutTotalNum, LevelInfo::kStartCuts);
        // An exact comparison of floats: the JSON numbers are doubles and must narrow to the same
        // values as the literals in the table.
        EXPECT_EQ(info.recycleRatioAry, c.thresholds);
        EXPECT_EQ(info.starRewardAry, c.rewards);
        ++levelNum;
    }
}

TEST_F(LevelManagerTest, ALevelWithoutTemplatePlaysLevelOneAndStoresIt) {
    WriteLevel(1);
    WriteLevel(2);
    // With an argument LevelNum stores the number, without one it reads it. The start below gets
    // the stored 3, for which no file was written.
    PlayerData::I().LevelNum(3);  // one past the last level
    Levels().StartLevel(PlayerData::I().LevelNum());

    EXPECT_EQ(Levels().currentLevel, 1);
    ASSERT_NE(Instance(), nullptr);
    EXPECT_EQ(Instance()->name(), "Level1");
    // The saved number follows the fall-back, so the player goes on from level 1. This differs
    // from a damaged template, where the saved number is kept.
    EXPECT_EQ(PlayerData::I().LevelNum(), 1);
    EXPECT_TRUE(log().Contains("level 3 has no template"));
}

TEST_F(LevelManagerTest, ADamagedTemplatePlaysLevelOneAndKeepsTheSavedLevel) {
    WriteLevel(1);
    // The object is never closed, so the file exists but does not parse. That separates this case
    // from a missing template.
    WriteAsset("levels/Level4.json", "{ \"name\": \"Level4\", ");
    PlayerData::I().LevelNum(4);
    Levels().StartLevel(4);

    EXPECT_EQ(Levels().currentLevel, 1);
    ASSERT_NE(Instance(), nullptr);
    EXPECT_EQ(Instance()->name(), "Level1");
    EXPECT_EQ(PlayerData::I().LevelNum(), 4) << "progress survives a content fault";
    EXPECT_TRUE(log().Contains("the template of level 4 cannot be read"));
}

TEST_F(LevelManagerTest, WithoutLevelOneNothingIsPlacedAndNothingIsTold) {
    int starts = 0;
    Levels().onInitLevel = [&starts](GameObject&) { ++starts; };
    // Level 1 fails directly; level 5 first falls back to level 1 and fails there. Both must end
    // with the same message and the same empty state.
    for (int levelNum : {1, 5}) {
        SCOPED_TRACE(levelNum);
        log().Clear();
        EXPECT_EQ(Levels().StartLevel(levelNum), 0);
        EXPECT_TRUE(Levels().levelObjects.empty());
        EXPECT_FALSE(Levels().levelInfo);
        EXPECT_TRUE(log().Contains("no template of level 1"));
        // The device side must not hear of a start that placed nothing.
        EXPECT_EQ(GameIns(), 0);
    }
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(levelRoot->transform()->childCount(), 0);
}

TEST_F(LevelManagerTest, ALevelWithoutGrinderIsReportedAndStillPlays) {
    WriteLevel(1);
    // The settings component and the shape container are present, so the missing grinder is the
    // sole fault and the error count below must be exactly 1.
    WriteAsset("levels/Level2.json", R"({"name": "Level2", "components": [{"type": "LevelInfo"}],
                                         "children": [{"name": "Shapes"}]})");
    Levels().StartLevel(2);

    EXPECT_EQ(Levels().currentLevel, 2);
    ASSERT_NE(Instance(), nullptr);
    EXPECT_TRUE(log().Contains("the template of level 2 has no grinder"));
    EXPECT_EQ(log().Count(engine::LogType::Error), 1);
    EXPECT_EQ(Levels().levelInfo->recycleRatioAry, LevelInfo::defaultRecycleRatios);
}

TEST_F(LevelManagerTest, ATemplateWithoutSettingsGetsTheDefaults) {
    // The grinder is missing here too, so the test looks for the one message about LevelInfo and
    // does not count errors.
    WriteAsset("levels/Level1.json", R"({"name": "Level1", "children": [{"name": "Shapes"}]})");
    Levels().StartLevel(1);

    ASSERT_TRUE(Levels().levelInfo);
    // The manager supplies the missing component on the placed instance itself, so code that looks
    // it up on the level finds the same settings.
    EXPECT_EQ(Levels().levelInfo->gameObject(), Instance());
    EXPECT_EQ(Levels().levelInfo->cutNum, LevelInfo::kStartCuts);
    EXPECT_EQ(Levels().levelInfo->recycleRatioAry, LevelInfo::defaultRecycleRatios);
    EXPECT_TRUE(log().Contains("has no LevelInfo"));
}

TEST_F(LevelManagerTest, ASecondStartDestroysWhatTheFirstPlacedAtOnce) {
    WriteLevel(1);
    Levels().StartLevel(1);
    // Handles turn false once their object is destroyed, which lets the checks below look at the
    // old objects without touching freed memory.
    Handle<GameObject> first = Levels().levelObjects.front();
    Handle<LevelInfo> firstInfo = Levels().levelInfo;
    firstInfo->cutNum = 2;  // a spent attempt
    // Design mode adds an object of its own.
    Handle<GameObject> extra(GameObject::Create("Design"));
    // The next start clears whatever is in this list, whether or not it came from a template or
    // hangs under the level root.
    Levels().levelObjects.push_back(extra);

    Levels().StartLevel(1);
    // No frame runs between the start and these checks, so a destruction put off to the end of the
    // frame would still show a live object.
    EXPECT_FALSE(first) << "destroyed at once, not at the end of the frame";
    EXPECT_FALSE(extra);
    EXPECT_FALSE(firstInfo);
    ASSERT_NE(Instance(), nullptr);
    EXPECT_NE(Instance(), first.get());
    EXPECT_EQ(Levels().levelInfo->cutNum, LevelInfo::kStartCuts) << "a restart is a fresh attempt";

    // An instance destroyed by someone else is skipped.
    GameObject::DestroyImmediate(Instance());
    Levels().StartLevel(1);
    EXPECT_NE(Instance(), nullptr);
    // Two frames give late destructions time to happen; the new instance must survive them and
    // remain the root's one child.
    Frames(2);
    EXPECT_EQ(levelRoot->transform()->childCount(), 1);
}

TEST_F(LevelManagerTest, TheStartIsToldBeforeTheInstanceIsHandedOn) {
    WriteLevel(1);
    WriteLevel(2);
    std::vector<std::string> calls;
    // By the time this handler runs, the current level and its settings must be in place and the
    // start must be reported. It records the report count at the moment of the call: were the
    // report sent afterwards, the strings below would say 0 and 1 instead of 1 and 2.
    Levels().onInitLevel = [&](GameObject& level) {
        EXPECT_EQ(Levels().levelInfo.get(), level.GetComponent<LevelInfo>());
        calls.push_back("init " + std::to_string(Levels().currentLevel) + " " + level.name() + " after " +
                        std::to_string(GameIns()) + " reported");
    };
    Levels().StartLevel(1);
    Levels().StartLevel(2);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"init 1 Level1 after 1 reported", "init 2 Level2 after 2 reported"}));
}

TEST_F(LevelManagerTest, TheGuideOpensOnTheFirstStartOfLevelOneOnly) {
    WriteLevel(1);
    WriteLevel(2);
    ProvideGuideScreen();
    // Level 2 goes first, while the guide has not been shown yet, so its absence comes from the
    // level number and not from the flag.
    Levels().StartLevel(2);
    EXPECT_EQ(Corvane::UIBasicsMa::GetUI(LevelManager::kGuideUIName), nullptr) << "not for level 2";

    Levels().StartLevel(1);
    Corvane::BaseBasicsUI* guide = Corvane::UIBasicsMa::GetUI(LevelManager::kGuideUIName);
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->gameObject()->activeSelf());
    EXPECT_TRUE(Levels().guideShown);

    // Closing leaves the screen object alive but inactive, so the pointer is still good for the
    // check below. Level 1 is then started twice more, once straight after itself and once after
    // level 2.
    Corvane::UIBasicsMa::CloseUI(LevelManager::kGuideUIName);
    Levels().StartLevel(1);
    Levels().StartLevel(2);
    Levels().StartLevel(1);
    EXPECT_FALSE(guide->gameObject()->activeSelf()) << "a restart does not open it again";
    EXPECT_EQ(GuideScreen::inits, 1);
}

TEST_F(LevelManagerTest, AMissingGuideScreenOrLevelRootIsLoggedAndTheLevelStillPlays) {
    WriteLevel(1);
    // With the root gone the level is placed at the top of the scene, hence the null parent below.
    // The list is read directly because Instance() needs the root.
    GameObject::DestroyImmediate(levelRoot);
    Levels().StartLevel(1);  // no screen root, no level root

    ASSERT_EQ(Levels().levelObjects.size(), 1u);
    GameObject* level = Levels().levelObjects.front().get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->transform()->parent(), nullptr);
    EXPECT_TRUE(Levels().levelInfo);
    EXPECT_TRUE(log().Contains("the guide screen cannot be opened"));
    EXPECT_TRUE(log().Contains("no \"LevelRoot\" in the scene"));
}

// The game's own level templates, from the project's resources.
class GameLevelsTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetAssetsRoot(std::filesystem::path(SLICE_SOURCE_DIR) / "assets");
        GameObject::Create(LevelManager::kLevelRootName);
        // Set before the first start, or level 1 would try to open the guide, and no screen root
        // is made here.
        LevelManager::I().guideShown = true;  // the guide screen is not part of this test
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Paths::SetAssetsRoot({});
    }
};

TEST_F(GameLevelsTest, EachLevelHasSettingsAndShapesThatCut) {
    int levelNum = 1;
    // The loop ends at the first number without a file, so a gap in the numbering hides the levels
    // behind it. Afterwards levelNum is one past the last level, which the end of the test uses.
    for (; std::filesystem::exists(engine::Paths::AssetsRoot() /
                                   (LevelManager::kTemplatePrefix + std::to_string(levelNum) + ".json"));
         ++levelNum) {
        SCOPED_TRACE(levelNum);
        LevelManager::I().StartLevel(levelNum);
        ASSERT_EQ(LevelManager::I().currentLevel, levelNum);
        ASSERT_TRUE(LevelManager::I().levelInfo);
        const std::vector<float>& thresholds = LevelManager::I().levelInfo->recycleRatioAry;
        // The list is in order, so the bounds on its first and last value hold for those between:
        // all lie above 0 and at most at 1.
        EXPECT_TRUE(std::is_sorted(thresholds.begin(), thresholds.end()));
        EXPECT_GT(thresholds.front(), 0.0f);
        EXPECT_LE(thresholds.back(), 1.0f);

        engine::Transform* shapes =
            LevelManager::I().levelObjects.front()->transform()->Find(LevelInfo::kShapesName);
        ASSERT_NE(shapes, nullptr);
        // Handles instead of pointers, because a cut destroys the shape and the list is read again
        // afterwards.
        std::vector<Handle<slicing::Dezera2R>> sliceable;
        for (slicing::Dezera2R* s : shapes->gameObject()->GetComponentsInChildren<slicing::Dezera2R>())
            sliceable.emplace_back(s);
        ASSERT_FALSE(sliceable.empty());
        Frames(10);  // the shapes settle

        // A vertical cut through each shape not yet cut replaces it by pieces.
        for (Handle<slicing::Dezera2R>& shape : sliceable) {
            // One line can pass through several shapes, so an earlier cut may have dealt with this
            // one. Its handle can still be true until the frame ends, which is why the pending
            // destruction is checked as well.
            if (!shape || shape->IsDestroying()) continue;
            // The line stands 0.05 to the right of the shape's position and runs from y -5 to 5; a
            // shape at x 1 is cut at 1.05. A level with shapes outside that height would need a
            // longer line.
            const float x = shape->transform()->position().x + 0.05f;
            EXPECT_FALSE(slicing::Dezera2R::LinearSliceAll(
                             geometry::Pair2D(engine::Vector2{x, -5}, engine::Vector2{x, 5}))
                             .empty());
        }
        // Lets the pending destructions finish; before this frame the handles of cut shapes could
        // still be true.
        Frames(1);
        for (Handle<slicing::Dezera2R>& shape : sliceable) EXPECT_FALSE(shape) << "a shape was not cut";
    }
    // Also catches a wrong assets folder: the loop would then never run and levelNum would still
    // be 1.
    EXPECT_GE(levelNum, 4) << "levels 1 to 3 are authored";

    // With three levels this stores 4 and starts 4, which has no file, so both the played and the
    // saved level must come back as 1.
    PlayerData::I().LevelNum(levelNum);
    LevelManager::I().StartLevel(levelNum);
    EXPECT_EQ(LevelManager::I().currentLevel, 1) << "after the last level comes level 1";
    EXPECT_EQ(PlayerData::I().LevelNum(), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0) << "the end of the levels is no error";
}

}  // namespace
