#include "reward/core/services/FrameConst.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/web/RewardServerAddress.h"
#include "reward/core/services/SDKConfig.h"
#include "tests/support/EngineFixture.h"

namespace rv = Torvik::Bramble::RvSDK;

namespace {

TEST(FrameConstKeys, LaunchAndPauseKeys) {
    EXPECT_STREQ(rv::FrameConst::SDK_GAME_START_TIME, "sdk_game_start_time");
    EXPECT_STREQ(rv::FrameConst::SDK_GAME_PAUSE_TIME, "sdk_game_pause_time");
}

TEST(FrameConstHosts, TestServerWinsThenCustomHostThenProduction) {
    struct Case {
        bool isDebug;
        const char* customHost;
        const char* expected;
    };
    const Case cases[] = {
        {true, "http://custom:1", rv::FrameConst::kTestHost},
        {true, "", rv::FrameConst::kTestHost},
        {false, "", rv::FrameConst::kProductionHost},
        {false, "http://custom:1", "http://custom:1"},
    };
    for (const auto& c : cases) {
        rv::LoginConfig login;
        login.isDebug = c.isDebug;
        login.customHost = c.customHost;
        EXPECT_EQ(rv::FrameConst::HostFor(login), c.expected) << c.isDebug << " " << c.customHost;
    }
}

class FrameConstTest : public test_support::EngineTest {};

TEST_F(FrameConstTest, ServiceAddressesFollowTheSettingsAtEveryRead) {
    const std::string test = rv::FrameConst::kTestHost;
    EXPECT_EQ(rv::FrameConst::ServerHost(), test + "/game");
    EXPECT_EQ(rv::FrameConst::AccountServerHost(), test + "/account");
    EXPECT_EQ(rv::FrameConst::CoinServerHost(), test + "/coin");
    EXPECT_EQ(rv::FrameConst::PayServerHost(), test + "/pay");
    EXPECT_EQ(rv::FrameConst::CommonServerHost(), test + "/common");

    auto& login = rv::SDKConfig::Instance()->loginConfig;
    login.isDebug = false;
    login.customHost = "http://127.0.0.1:9/";
    EXPECT_EQ(rv::FrameConst::ServerHost(), "http://127.0.0.1:9//game");

    // The run's own server (the embedded one) wins over every setting.
    Torvik::Bramble::Platform::RewardServerAddress::Set("http://127.0.0.1:4321");
    EXPECT_EQ(rv::FrameConst::CoinServerHost(), "http://127.0.0.1:4321/coin");
}

TEST(FrameConstMaps, GameCodesOfTheTenRewardScenesByValueName) {
    using S = rv::SceneType;
    const std::pair<S, const char*> rows[] = {
        {S::SignIn, "Checkin"},           {S::Slot, "Slot"},
        {S::ScratchCard, "LuckyScratch"}, {S::Turntable, "LuckyWheel"},
        {S::PopupBox, "Openbox__popup"},  {S::BubbleBox, "Openbox__bubble"},
        {S::FloatBox, "Openbox__float"},  {S::OfflineBox, "Openbox__offline"},
        {S::Balance, "Balance"},          {S::Achievement, "Achievement"},
    };
    const auto& codes = rv::FrameConst::gameCodeMap();
    const auto& pages = rv::FrameConst::gameStaticMap();
    EXPECT_EQ(codes.size(), 10u);
    EXPECT_EQ(pages.size(), 10u);
    std::set<std::string> pageNames;
    for (const auto& [scene, name] : rows) {
        ASSERT_TRUE(codes.contains(scene)) << rv::SceneTypeName(scene);
        EXPECT_EQ(rv::GameCodeName(codes.at(scene)), name);
        ASSERT_TRUE(pages.contains(scene));
        EXPECT_FALSE(pages.at(scene).empty());
        pageNames.insert(pages.at(scene));
    }
    EXPECT_EQ(pageNames.size(), 10u);
    EXPECT_EQ(static_cast<int>(rv::GameCode::Openbox__popup), 7);
    EXPECT_EQ(rv::GameCodeName(static_cast<rv::GameCode>(11)), "");
    EXPECT_EQ(rv::SceneTypeName(rv::SceneType::Achievement), "Achievement");
}

}  // namespace
