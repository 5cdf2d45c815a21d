#pragma once
// The view fixture against a real reward server on 127.0.0.1 that shares
// the client's signing secret, logged in through the desktop device side.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ViewTest.h"
#include "apps/game/GameStartup.h"
#include "apps/reward-server/RewardServer.h"
#include "engine/core/Paths.h"
#include "platform/bridge/AdTypes.h"
#include "platform/web/ExtendsUserData.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardServerAddress.h"
#include "reward/core/services/RvSDK.h"
#include "reward/core/views/AdModel.h"
#include "tests/support/TestRewardServer.h"

namespace Torvik::Bramble::RvSDK::test {

class RewardServerTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        game_app::InstallSeams();
        scoreListener_ = Platform::ExtendsUserData::AddScoreChanged([this](double coin, double bonus) {
            scoreChanges.push_back({coin, bonus});
        });
    }
    void TearDown() override {
        server_.reset();
        ViewTest::TearDown();
    }

    // Starts the server (again, on the same files) and logs in.
    void StartServerAndLogIn() {
        server_.reset();
        auto settings = test_support::TestServerSettings(tempDir());
        settings.secretFile = engine::Paths::UserDataDir() / platform::reward_api::kSecretFileName;
        if (dayClock) settings.dayClock = dayClock;
        server_ = test_support::StartTestServer(settings);
        ASSERT_TRUE(server_);
        Platform::RewardServerAddress::Set(server_->url() + "/");
        bool answered = false, ok = false;
        RvSDK::SDKInit([&](const LoginInfo&) { answered = ok = true; }, [&] { answered = true; }, false);
        ASSERT_TRUE(FramesUntil([&] { return answered; }));
        ASSERT_TRUE(ok);
    }

    // Plays a rewarded video to its end on the desktop device side, which
    // tells the server; `closed` once its last answer is in.
    void WatchVideo(const std::string& placement) {
        using Platform::adCallbackType;
        device().ScriptAd({adCallbackType::loadShow, adCallbackType::playFinish, adCallbackType::rewardFinish,
                           adCallbackType::close});
        bool closed = false;
        auto callbacks = std::make_shared<AdCallbacks>();
        (*callbacks)[adCallbackType::close] = [&closed] { closed = true; };
        AdModel::Play(placement, Platform::AdType::reward, Platform::BannerType::size_smart, callbacks);
        ASSERT_TRUE(FramesUntil([&] { return closed; }));
    }

    struct ScoreChange {
        double coin, bonus;
    };
    std::vector<ScoreChange> scoreChanges;
    // The server's day clock (Unix seconds, read on its own thread), set
    // before it starts; the real clock when empty.
    std::function<std::int64_t()> dayClock;

private:
    std::unique_ptr<reward_server::RewardServer> server_;
    int scoreListener_ = 0;
};

}  // namespace Torvik::Bramble::RvSDK::test
