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

class LevelsPlayableTest : public test_support::EngineTest, public ::testing::WithParamInterface<int> {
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

    // The shapes are on the screen.
    const engine::Vector2 view = player.ViewHalfSize();
    for (game::SliceItem* item : player.Level()->GetComponentsInChildren<game::SliceItem>()) {
        const engine::Bounds b = item->GetComponent<engine::Collider2D>()->bounds();
        EXPECT_TRUE(b.min().x >= -view.x && b.max().x <= view.x && b.min().y >= -view.y &&
                    b.max().y <= view.y)
            << "level " << levelNum << ": \"" << item->gameObject()->name() << "\" leaves the view";
    }

    // Left alone, the level holds: nothing falls into the grinder or off it.
    const std::optional<double> idle = player.TryIdle(5.0f);
    ASSERT_TRUE(idle.has_value());
    EXPECT_EQ(*idle, 0.0) << "level " << levelNum << " loses area before any cut";

    const game_test::LevelPlayer::Outcome outcome = player.Play();
    for (const std::string& fault : outcome.faults) ADD_FAILURE() << "level " << levelNum << ": " << fault;
    EXPECT_GE(outcome.stars, 1) << "level " << levelNum << " cannot be won: " << outcome.cuts
                                << " cuts recovered " << outcome.ratio << " of its area";
    EXPECT_LE(outcome.cuts, game::LevelInfo::kStartCuts);
    EXPECT_EQ(player.reviveOffers, 0) << "level " << levelNum;
    std::printf("level %d: %d stars with %d cuts, %.3f of the area recovered\n", levelNum, outcome.stars,
                outcome.cuts, outcome.ratio);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0) << "level " << levelNum;
}

INSTANTIATE_TEST_SUITE_P(GameLevels, LevelsPlayableTest, ::testing::ValuesIn(LevelNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
