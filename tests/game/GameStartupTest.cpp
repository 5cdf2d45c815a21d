// What the game's start-up hands the off-device bridge: the engine's copy
// buffer, its URL handler and the account's invite code.

#include "apps/game/GameStartup.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/PlatformUtilDefault.h"
#include "reward/core/services/FrameConst.h"
#include "tests/support/EngineFixture.h"

namespace game_app {
namespace {

namespace Platform = Torvik::Bramble::Platform;
namespace RvSDK = Torvik::Bramble::RvSDK;

class GameStartupTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallSeams();
        engine::Application::SetURLOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::Application::SetURLOpener(nullptr);
        EngineTest::TearDown();
    }
    Platform::PlatformUtilDefault bridge;
    std::vector<std::string> opened;
};

TEST_F(GameStartupTest, CopiesAndLinksGoToTheEngine) {
    bridge.CopyToClipBoard("INVITE42");
    EXPECT_EQ(engine::Input::systemCopyBuffer(), "INVITE42");

    bridge.OpenLazada("lazada://item/1", "https://www.lazada.example/item/1");
    bridge.OpenGame("com.example.game", "Main", "https://link.example/game", nullptr);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://www.lazada.example/item/1", "https://link.example/game"}));
    EXPECT_FALSE(log().Contains("PlatformUtil: no URL handler is set"));
}

TEST_F(GameStartupTest, AnInvitationSendsTheAccountsInviteCode) {
    RvSDK::LoginInfo login;
    login.accountDto.userId = 7;
    login.accountDto.inviteCode = "K7Q2";
    RvSDK::FrameConst::loginInfo(login);
    EXPECT_EQ(Platform::BridgeHooks::InviteShareInputs().inviteCode, "K7Q2");
    EXPECT_TRUE(log().Contains("the invitation has no share texts yet"));

    // Once the extensions bring the share texts, they go with it.
    Platform::BridgeHooks::inviteShareTexts = [] {
        Platform::InviteShareTexts texts;
        texts.shareConfig.ShareContentDefault = "Come and slice!";
        return texts;
    };
    const Platform::InviteShare share = Platform::BridgeHooks::InviteShareInputs();
    EXPECT_EQ(share.inviteCode, "K7Q2");
    EXPECT_EQ(share.shareConfig.ShareContentDefault, "Come and slice!");
}

}  // namespace
}  // namespace game_app
