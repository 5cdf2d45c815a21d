// Every level of the game can be won: a scripted player plays each one
// headless with the real engine, physics, level controller, grinder and
// knife, choosing its cuts on copies of the running level, and must light
// at least one star within the level's cuts. The levels also stay inside
// the portrait camera's view.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/physics2d/Collider2D.h"
#include "game/flow/BottomFloor.h"
#include "game/flow/LevelInfo.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SliceItem.h"
#include "tests/game/LevelPlayer.h"
#include "tests/support/EngineFixture.h"

namespace {

std::filesystem::path AssetsRoot() {
    return std::filesystem::path(SLICE_SOURCE_DIR) / "assets";
}

// The numbers of the authored levels: 1, 2, ... while a template exists.
std::vector<int> LevelNumbers() {
    std::vector<int> numbers;
    for (int n = 1; std::filesystem::exists(
             AssetsRoot() / (std::string(game::LevelManager::kTemplatePrefix) + std::to_string(n) + ".json"));
         ++n)
        numbers.push_back(n);
    return numbers;
}

// The game's own resources, on a fresh engine.
class GameAssetsTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetAssetsRoot(AssetsRoot());
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Paths::SetAssetsRoot({});
    }
};

class LevelsPlayableTest : public GameAssetsTest, public ::testing::WithParamInterface<int> {};

class LevelHazardsTest : public GameAssetsTest {
protected:
    static constexpr int kTrackLevel = 9;
};

TEST(LevelsAuthoredTest, AtLeastTwelveLevelsAreAuthored) {
    EXPECT_GE(LevelNumbers().size(), 12u);
}

TEST_P(LevelsPlayableTest, TheLevelIsWonWithinItsCuts) {
    const int levelNum = GetParam();
    game_test::LevelPlayer player({});
    player.Start(levelNum);
    ASSERT_EQ(game::LevelManager::I().currentLevel, levelNum);
    ASSERT_NE(player.Level(), nullptr);
    EXPECT_GT(player.Controller().allArea, 0.0);

    // The shapes and the furniture are on the screen; only the floor lies
    // below it, to catch what falls past the grinder.
    const engine::Vector2 view = player.ViewHalfSize();
    for (engine::Collider2D* collider : player.Level()->GetComponentsInChildren<engine::Collider2D>()) {
        if (collider->GetComponent<game::BottomFloor>()) continue;
        const engine::Bounds b = collider->bounds();
        EXPECT_TRUE(b.min().x >= -view.x && b.max().x <= view.x && b.min().y >= -view.y &&
                    b.max().y <= view.y)
            << "level " << levelNum << ": \"" << collider->gameObject()->name() << "\" leaves the view";
    }

    // Left alone, the level holds: nothing falls into the grinder or off it.
    const std::optional<double> idle = player.TryIdle(5.0f);
    ASSERT_TRUE(idle.has_value());
    EXPECT_EQ(*idle, 0.0) << "level " << levelNum << " loses area before any cut";

    const game_test::LevelPlayer::Outcome outcome = player.Play();
    for (const std::string& fault : player.faults()) ADD_FAILURE() << "level " << levelNum << ": " << fault;
    EXPECT_GE(outcome.stars, 1) << "level " << levelNum << " cannot be won: " << outcome.cuts
                                << " cuts recovered " << outcome.ratio << " of its area";
    EXPECT_LE(outcome.cuts, game::LevelInfo::kStartCuts);
    EXPECT_EQ(player.reviveOffers, 0) << "level " << levelNum;
    std::string ratios;
    for (double r : outcome.ratios) ratios += " " + std::to_string(r).substr(0, 5);
    std::printf("level %d: %d stars with %d cuts, %.3f of the area recovered (after each cut:%s)\n", levelNum,
                outcome.stars, outcome.cuts, outcome.ratio, ratios.c_str());
    EXPECT_EQ(log().Count(engine::LogType::Error), 0) << "level " << levelNum;
}

// The tower of level 9 stands over the track: of the candidate first cuts
// (lines through the slab and the tower), some drop material on the track,
// where it leaves play unscored, and some do not.
TEST_F(LevelHazardsTest, ACarelessCutDropsMaterialOnTheTrack) {
    game_test::LevelPlayer player({});
    player.Start(kTrackLevel);
    const std::vector<game_test::CutLine> lines = player.Candidates();
    ASSERT_FALSE(lines.empty());
    const std::vector<std::optional<double>> lost =
        player.Try(lines, [](const game_test::LevelPlayer& copy) { return copy.Lost(); });
    EXPECT_TRUE(player.faults().empty());
    int careless = 0;
    for (const std::optional<double>& area : lost) careless += area && *area > 0.0 ? 1 : 0;
    EXPECT_GT(careless, 0) << "no line through level " << kTrackLevel << " drops material on the track";
    EXPECT_LT(careless, static_cast<int>(lines.size())) << "every line loses material";
}

INSTANTIATE_TEST_SUITE_P(GameLevels, LevelsPlayableTest, ::testing::ValuesIn(LevelNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
