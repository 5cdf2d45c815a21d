/*
 * Checks that InstallSeams gives the web layer a function listing the currency icons from
 * SDKConfig, in the same order as the settings. It must run before currencyIcons is used, since it
 * is what sets that function.
 */
#include "apps/game/GameStartup.h"

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "platform/web/SdkWebUtil.h"
#include "reward/core/services/SDKConfig.h"
#include "tests/support/EngineFixture.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

class StartupSeamsTest : public test_support::EngineTest {};

TEST_F(StartupSeamsTest, TheViewsGetTheSettingsCoinSystems) {
    game_app::InstallSeams();
    ASSERT_TRUE(Platform::SdkWebUtil::currencyIcons);
    const auto icons = Platform::SdkWebUtil::currencyIcons();
    const auto config = SDKConfig::Instance();
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(icons.size(), config->currencyConfig.size());
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i].sysCode, config->currencyConfig[i].sysCode);
        EXPECT_EQ(icons[i].image, config->currencyConfig[i].image);
    }

    // Without settings there are none.
    SDKConfig::ResetForTests();
    engine::Paths::SetAssetsRoot(tempDir());
    // The function was installed while settings existed, so an empty list now shows that it looks
    // them up at each call.
    EXPECT_TRUE(Platform::SdkWebUtil::currencyIcons().empty());
    // The assets root is global state and would otherwise carry over to later tests.
    engine::Paths::SetAssetsRoot({});
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
