// What the game's start-up hands the off-device bridge: the engine's copy
// buffer, its URL handler, the account's invite code and the share texts.

#include "apps/game/GameStartup.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/PlatformUtilDefault.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/SDKResConfig.h"
#include "tests/support/EngineFixture.h"

namespace game_app {
namespace {

namespace Platform = Torvik::Bramble::Platform;
namespace RvSDK = Torvik::Bramble::RvSDK;

// Installs the game's seams for each test and checks that calls on the platform bridge come out at
// the engine, and that an invitation gathers its parts from the login and the share configuration.
// Links end up in a recorder, so no test opens a real one. SetUp installs the recorder after the
// seams so that it is the opener in force, and TearDown removes it before the base fixture closes.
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
        // The opener captures this fixture, so it must not stay registered once the test object is
        // gone.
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
    // Of the two links given to OpenLazada the web one arrives, and the order of the list also
    // checks that each call opens just one link.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://www.lazada.example/item/1", "https://link.example/game"}));
    EXPECT_FALSE(log().Contains("PlatformUtil: no URL handler is set"));
}

TEST_F(GameStartupTest, AnInvitationSendsTheAccountsInviteCodeWithTheConfiguredTexts) {
    RvSDK::LoginInfo login;
    login.accountDto.userId = 7;
    login.accountDto.inviteCode = "K7Q2";
    RvSDK::FrameConst::loginInfo(login);
    const auto config = RvSDK::SDKExtendsResConfig::Instance();
    ASSERT_TRUE(config);
    // Without these two checks, empty texts on both sides would satisfy the comparisons below.
    ASSERT_FALSE(config->shareConfig.ShareContentDefault.empty());
    ASSERT_FALSE(config->ShareContents.empty());

    const Platform::InviteShare share = Platform::BridgeHooks::InviteShareInputs();
    EXPECT_EQ(share.inviteCode, "K7Q2");
    EXPECT_EQ(share.shareConfig.OneLinkId, config->shareConfig.OneLinkId);
    EXPECT_EQ(share.shareConfig.ShareContentDefault, config->shareConfig.ShareContentDefault);
    EXPECT_EQ(share.ShareContents.size(), config->ShareContents.size());
    // Checked before the hook is cleared, because the call after that logs this same message.
    EXPECT_FALSE(log().Contains("the invitation has no share texts yet"));

    // Without the extensions' texts the code still goes, with a warning.
    Platform::BridgeHooks::inviteShareTexts = nullptr;
    EXPECT_EQ(Platform::BridgeHooks::InviteShareInputs().inviteCode, "K7Q2");
    EXPECT_TRUE(log().Contains("the invitation has no share texts yet"));
}

}  // namespace
}  // namespace game_app
