#pragma once
// The gift boxes' and the settlement's fixture: the views' fixture logged in
// on a real reward server on 127.0.0.1 that shares the client's signing
// secret, with the server's own balances at hand and a recorder of a
// request's callbacks.

#include <httplib.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ViewTest.h"
#include "apps/game/GameStartup.h"
#include "apps/reward-server/RewardServer.h"
#include "engine/core/Paths.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardServerAddress.h"
#include "reward/core/services/RvSDK.h"
#include "reward/core/views/AdModel.h"
#include "reward/core/views/ViewModel.h"
#include "tests/support/TestRewardServer.h"

namespace Torvik::Bramble::RvSDK::test {

class BoxTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        game_app::InstallSeams();
    }
    void TearDown() override {
        server_.reset();
        ViewTest::TearDown();
    }

    // `rules` (a box rules record) replaces the server's built-in ones.
    void StartServerAndLogIn(const std::optional<nlohmann::json>& rules = std::nullopt) {
        settings_ = test_support::TestServerSettings(tempDir());
        // The client's signing secret, so signed reports (a watched video) count.
        settings_.secretFile = engine::Paths::UserDataDir() / platform::reward_api::kSecretFileName;
        if (rules) {
            settings_.boxRulesFile = tempDir() / "box-rules.json";
            std::ofstream(settings_.boxRulesFile) << rules->dump();
        }
        server_ = test_support::StartTestServer(settings_);
        ASSERT_TRUE(server_);
        Platform::RewardServerAddress::Set(server_->url());
        bool answered = false, ok = false;
        RvSDK::SDKInit([&](const LoginInfo&) { answered = ok = true; }, [&] { answered = true; }, false);
        ASSERT_TRUE(FramesUntil([&] { return answered; }));
        ASSERT_TRUE(ok);
    }

    void RestartServer() {
        server_->Stop();
        ASSERT_TRUE(server_->Start());
        Platform::RewardServerAddress::Set(server_->url());
    }

    // The balance the server holds for this login.
    double ServerCoins(const std::string& sysCode = "coin") {
        namespace api = platform::reward_api;
        httplib::Client client("127.0.0.1", server_->port());
        httplib::Headers headers{{std::string(api::kAdHeaderName), FrameConst::AdHeader().value_or("")}};
        const auto res = client.Post(std::string(api::kUserCoinInfoPath), headers,
                                     nlohmann::json{{"sysCode", sysCode}}.dump(), "application/json");
        EXPECT_TRUE(res);
        if (!res) return -1;
        const auto reply = nlohmann::json::parse(res->body, nullptr, false);
        EXPECT_EQ(reply.value("code", -1), 0) << res->body;
        return reply.value("code", -1) == 0 ? reply["data"]["userCoin"]["coin"].get<double>() : -1;
    }

    // The answers of a rewarded video watched to its end.
    static inline const std::vector<Platform::adCallbackType> kWatchedVideo{
        Platform::adCallbackType::loadShow, Platform::adCallbackType::playFinish,
        Platform::adCallbackType::rewardFinish, Platform::adCallbackType::close};

    // Plays a rewarded video to its end on the desktop device side, which
    // books it on the server; returns once it has closed.
    void WatchVideo(const std::string& placement) {
        device().ScriptAd(kWatchedVideo);
        bool closed = false;
        auto callbacks = std::make_shared<AdCallbacks>();
        (*callbacks)[Platform::adCallbackType::close] = [&closed] { closed = true; };
        AdModel::Play(placement, Platform::AdType::reward, Platform::BannerType::size_smart, callbacks);
        ASSERT_TRUE(FramesUntil([&] { return closed; }));
    }

    // Runs `model`'s claim to its answer: "ok" or "fail".
    std::string Claim(ViewModelBase& model) {
        std::string outcome;
        model.ReqFinished([&] { outcome += "ok"; }, [&] { outcome += "fail"; });
        EXPECT_TRUE(FramesUntil([&] { return !outcome.empty(); }));
        Frames(2);
        EXPECT_FALSE(ui().IsShow(SceneType::Loading));
        return outcome;
    }

    reward_server::RewardServerSettings settings_;
    std::unique_ptr<reward_server::RewardServer> server_;
};

}  // namespace Torvik::Bramble::RvSDK::test
