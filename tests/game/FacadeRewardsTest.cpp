/*
 * Drives the facade's reward calls through a login and checks what comes back, both in callbacks
 * and in the views that open. Answers arrive over later frames, so each step starts a request and
 * then runs frames until its callback or view turns up. Server state carries on within a test: a
 * reward or a sign-in claimed early changes what the later calls return.
 */
#include "game/sdk/GameSdkFacade.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/debug/ADController.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/views/SettlementModel.h"
#include "reward/core/views/interim/RvRateView.h"
#include "reward/features/signin/SignInModel.h"
#include "tests/reward/core/RewardServerTest.h"

namespace game::test {
namespace {

namespace RvSDK = Torvik::Bramble::RvSDK;

// The facade's rebate, achievement, scratch-card and rating operations
// against the real reward server.
class FacadeRewardsTest : public RvSDK::test::RewardServerTest {
protected:
    GameSdkFacade& facade() { return GameSdkFacade::Instance(); }
    // Turns the callback into a return value by running frames until it arrives. With no answer it
    // returns -1, which matches neither of the levels expected below, 0 and 1.
    std::int32_t AchieveLevel() {
        std::vector<std::int32_t> got;
        facade().GetAchieveData([&](std::int32_t level) { got.push_back(level); });
        EXPECT_TRUE(FramesUntil([&] { return !got.empty(); }));
        return got.empty() ? -1 : got[0];
    }
};

TEST_F(FacadeRewardsTest, RebateAndAchievementReachTheServer) {
    StartServerAndLogIn();
    // Comes ahead of the rebate request, which is then expected to pay more than zero coins.
    WatchVideo("GameRevive");
    std::vector<float> coins;
    facade().AdRebate([&](float coin, float) { coins.push_back(coin); });
    ASSERT_TRUE(FramesUntil([&] { return !coins.empty(); }));
    EXPECT_GT(coins[0], 0.0f);

    EXPECT_EQ(AchieveLevel(), 0);
    bool done = false;
    facade().ShowAchieveReward([&] { done = true; });
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    // The settlement opens with the reward's data.
    EXPECT_EQ(RvSDK::SettlementModel::sceneType, RvSDK::SceneType::Achievement);
    ASSERT_TRUE(RvSDK::SettlementModel::Data());
    EXPECT_TRUE(RvSDK::SettlementModel::Data()->award);
    // Asked of the server again: claiming the reward moved the level from 0 to 1.
    EXPECT_EQ(AchieveLevel(), 1);
}

TEST_F(FacadeRewardsTest, ScratchCardAndRatingOpenTheirViews) {
    StartServerAndLogIn();
    facade().OpenScratchCard();
    EXPECT_TRUE(FramesUntil([&] { return ui().IsShow(RvSDK::SceneType::ScratchCard); }));
    facade().OpenRateGuide();
    EXPECT_TRUE(FramesUntil([&] { return !root()->GetComponentsInChildren<RvSDK::RvRateView>().empty(); }));
}

TEST_F(FacadeRewardsTest, TheFacadeOpensTheSignInCalendarBelowItsLimitAndTheTestPanelAlways) {
    // Set before the login so that a calendar on screen can only be one the test asked for.
    RvSDK::SDKConfig::Instance()->sceneCfg.isAutoPopSignIn = false;
    StartServerAndLogIn();
    auto& calendar = RvSDK::SignInModel::Instance();
    // Runs `open` and tells whether the calendar showed. Refused requests also ask the server
    // first, so the wait for a new log line ends either way: with one such line before, it waits
    // for the second. The view is destroyed afterwards so that the next call cannot see an old
    // one.
    const auto opened = [&](const std::function<void()>& open) {
        const int before = log().Count("/game/start body");
        open();
        EXPECT_TRUE(FramesUntil([&] { return log().Count("/game/start body") > before; }));
        Frames(2);
        const bool shown = ui().IsShow(RvSDK::SceneType::SignIn);
        ui().DestroyView(RvSDK::SceneType::SignIn);
        Frames(1);
        return shown;
    };
    EXPECT_TRUE(opened([&] { facade().OpenSignInView(); }));
    EXPECT_TRUE(calendar.listener) << "the facade's listener";

    // Claiming the day's reward brings the calendar to its limit, so the same facade call that
    // opened it above is now turned down with a log line.
    bool claimed = false;
    calendar.ReqFinished([&] { claimed = true; }, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return claimed; }));
    EXPECT_FALSE(opened([&] { facade().OpenSignInView(); }));
    EXPECT_TRUE(log().Contains(RvSDK::SignInModel::kUpLimitLog));

    // The test panel's button has the limit check off.
    auto* panel = engine::GameObject::Create("ADController")->AddComponent<ADController>();
    EXPECT_TRUE(opened([&] { panel->Invoke("OpenSignInView"); }));
}

}  // namespace
}  // namespace game::test
