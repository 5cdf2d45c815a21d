// The SDK test panel after a real login against the reward server on
// 127.0.0.1: the native calls and server effects of its buttons, the
// buttons of features not built yet, its fields, its balance texts, the
// achievement numbers and how it looks on screen.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/imgui/ImGuiSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/debug/ADController.h"
#include "platform/bridge/AdTypes.h"
#include "platform/bridge/PlatformUtilDefault.h"
#include "reward/core/services/DoubleExtensions.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/views/RvToastView.h"
#include "tests/reward/core/RewardServerTest.h"

namespace game::test {
namespace {

namespace RvSDK = Torvik::Bramble::RvSDK;
namespace Platform = Torvik::Bramble::Platform;
using Platform::DesktopDevice;

// Presses the panel's buttons by calling their methods and looks for the effect in one of four
// places: the calls recorded by the desktop device, the shared log, the panel's public text
// fields, or the rendered pixels. The fixture creates one started panel per test, while login is
// left to each test, since several check the state before it. Server answers arrive over later
// frames, so those tests poll with FramesUntil instead of checking at once. Buttons that differ
// only in data are covered by parameter tables, each with its own case struct.
class ADControllerTest : public RvSDK::test::RewardServerTest {
protected:
    void SetUp() override {
        RewardServerTest::SetUp();
        panel_ = engine::GameObject::Create("ADController")->AddComponent<ADController>();
        // One frame lets the new component start before a test touches it.
        Frames(1);
    }
    ADController& panel() { return *panel_; }

    // The texts the native side got with the last call of `method`, the
    // callback id left out.
    std::vector<std::string> LastCall(const std::string& method) {
        // The list is emptied at every matching call, so what remains belongs to the last one; it
        // is empty if the method was never called. Arguments that are not strings are skipped. A
        // callback id passed as text is still in the list, at the end, and the caller has to
        // remove it.
        std::vector<std::string> texts;
        for (const auto& call : device().calls()) {
            if (call.method != method) continue;
            texts.clear();
            for (const auto& arg : call.args)
                if (const auto* text = std::get_if<std::string>(&arg)) texts.push_back(*text);
        }
        return texts;
    }
    int Calls(const std::string& method) {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& call : device().calls()) n += call.method == method;
        return n;
    }
    bool Logged(const std::string& part) { return log().Contains(part); }

private:
    ADController* panel_ = nullptr;
};

// One button and the device call it must cause. The button's name and the device method are
// separate fields because they can differ: SubUserScore ends in AddUserScore.
struct NativeCase {
    std::string name;
    void (ADController::*run)();
    std::string method;
    std::vector<std::string> args;  // without the callback id
    bool hasId;
};

class ADControllerNativeTest : public ADControllerTest, public ::testing::WithParamInterface<NativeCase> {};

TEST_P(ADControllerNativeTest, TheButtonCallsTheDeviceSideWithItsArguments) {
    const NativeCase& c = GetParam();
    StartServerAndLogIn();
    // Login may already have made the same call, so the test compares with the count before the
    // press and asks for exactly one more.
    const int before = Calls(c.method);
    (panel().*c.run)();
    ASSERT_EQ(Calls(c.method), before + 1) << c.method;
    std::vector<std::string> args = LastCall(c.method);
    if (c.hasId) {
        // Calling pop_back on an empty vector is undefined, so a call without any text must stop
        // the test here.
        ASSERT_FALSE(args.empty());
        args.pop_back();
    }
    EXPECT_EQ(args, c.args);
}

const std::string kActivity = DesktopDevice::kActivity;

// The one row with hasId false keeps all its texts, so the activity is compared as it stands.
// GetCoinConfigList expects an empty list because its id is the only text it sends. The last
// argument turns each row's name into the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ADControllerNativeTest,
    ::testing::Values(
        NativeCase{"AddUserScore",
                   &ADController::AddUserScore,
                   "AddUserScore",
                   {"coin", "test_add", "sdk test panel", "1000"},
                   true},
        // The panel's subtraction adds, under the second coin code.
        NativeCase{"SubUserScore",
                   &ADController::SubUserScore,
                   "AddUserScore",
                   {"coin", "test_sub", "sdk test panel", "1000"},
                   true},
        NativeCase{"GetUserCoinInfoSysCode",
                   &ADController::GetUserCoinInfoSysCode,
                   "GetUserCoinInfoSysCode",
                   {"coin", "test_add"},
                   true},
        NativeCase{
            "GenerateCoinSysCode", &ADController::GenerateCoinSysCode, "GenerateCoinSysCode", {"coin"}, true},
        NativeCase{"ReportUserProfile",
                   &ADController::ReportUserProfile,
                   "ReportUserProfile",
                   {R"({"sdk_test":"panel"})"},
                   true},
        NativeCase{"GetCoinConfigList", &ADController::GetCoinConfigList, "GetCoinConfigList", {}, true},
        NativeCase{"ReportEvent",
                   &ADController::ReportEvent,
                   "ReportEvent",
                   {"sdk_test_event", R"({"sdk_test_event":"panel"})"},
                   true},
        NativeCase{"ShowApplovinAdConfig",
                   &ADController::ShowApplovinAdConfig,
                   "ShowMediationDebugger",
                   {kActivity},
                   false},
        NativeCase{"AdPlay",
                   &ADController::AdPlay,
                   "PlayAd",
                   {kActivity, "sdk_test_panel", Platform::ToText(Platform::AdType::Interstitial),
                    std::string(Platform::Name(Platform::BannerType::size_smart))},
                   true}),
    [](const auto& info) { return info.param.name; });

TEST_F(ADControllerTest, AddAndSubBothRaiseTheFirstBalanceOnTheServer) {
    StartServerAndLogIn();
    panel().GetUserCoinInfo();
    // Both texts must have arrived before the cash amount is kept as the reference for the end of
    // the test.
    ASSERT_TRUE(FramesUntil([&] { return !panel().coinTxt.empty() && !panel().cashTxt.empty(); }));
    const std::string cash = panel().cashTxt;
    panel().AddUserScore();
    panel().SubUserScore();
    // GetUserCoinInfo writes entry 0 into the coin text and entry 1 into the
    // cash text; asked again after each answer until both amounts are booked.
    const std::string booked = RvSDK::DoubleExtensions::ToCurrencyString(2000, true);
    // An empty coin text means an answer is still on its way. Only a text that arrived and is not
    // yet the booked amount, such as the one for 1000, is cleared and asked for again, which keeps
    // the loop from sending a request every frame.
    ASSERT_TRUE(FramesUntil([&] {
        if (panel().coinTxt == booked) return true;
        if (!panel().coinTxt.empty()) {
            panel().coinTxt.clear();
            panel().GetUserCoinInfo();
        }
        return false;
    }));
    // Neither addition may have landed in the second balance.
    EXPECT_EQ(panel().cashTxt, cash);
}

TEST_F(ADControllerTest, TheBalanceListenerMapsEntriesTheOtherWayRound) {
    // The listener puts "coin" into the cash text and "cash" into the coin text, the reverse of
    // what GetUserCoinInfo does with its entries. Swapping one side alone would break the test for
    // that side.
    panel().CurrencyUpdate("coin", 1500);
    EXPECT_EQ(panel().cashTxt, RvSDK::DoubleExtensions::ToCurrencyString(1500, true));
    EXPECT_TRUE(panel().coinTxt.empty());
    panel().CurrencyUpdate("cash", 2.5);
    EXPECT_EQ(panel().coinTxt, RvSDK::DoubleExtensions::ToCurrencyString(2.5, true));
    // A currency with an unknown name must leave the cash text at the 1500 written before.
    panel().CurrencyUpdate("other", 9);
    EXPECT_EQ(panel().cashTxt, RvSDK::DoubleExtensions::ToCurrencyString(1500, true));
    // The first argument is the one shown; the 7 does not appear.
    panel().DiamondCurrencyUpdate(42, 7);
    EXPECT_EQ(panel().diamondTxt, RvSDK::DoubleExtensions::ToCurrencyString(42, true));
}

TEST_F(ADControllerTest, LoginShowsTheAccountAndFetchesTheBalances) {
    StartServerAndLogIn();
    // Both flags start as true so that the test can see the login switch them off.
    Platform::PlatformUtilDefault::IsNewUser = true;
    panel().newAccountToggle = true;
    panel().SDKInit();
    // The earlier login shows at once; the panel's own ends the new account.
    ASSERT_TRUE(FramesUntil([&] {
        return !panel().userIdText.empty() && !panel().coinTxt.empty() && !panel().newAccountToggle;
    }));
    const auto& info = RvSDK::FrameConst::loginInfo();
    ASSERT_TRUE(info);
    EXPECT_NE(panel().userIdText.find(std::to_string(info->accountDto.userId)), std::string::npos);
    EXPECT_FALSE(Platform::PlatformUtilDefault::IsNewUser);
    EXPECT_FALSE(panel().newAccountToggle);
    EXPECT_EQ(LastCall("SDKInit").size(), 2u);
}

TEST_F(ADControllerTest, TheGamesLoginIsShownWithItsBalancesWhenItLands) {
    // The panel exists before any login, so it has nothing to show yet and must pick up the later
    // login by itself.
    EXPECT_TRUE(panel().userIdText.empty());
    // The game logs in, not the panel.
    StartServerAndLogIn();
    ASSERT_TRUE(FramesUntil(
        [&] { return !panel().userIdText.empty() && !panel().coinTxt.empty() && !panel().cashTxt.empty(); }));
    const auto& info = RvSDK::FrameConst::loginInfo();
    ASSERT_TRUE(info);
    EXPECT_NE(panel().userIdText.find(std::to_string(info->accountDto.userId)), std::string::npos);
    EXPECT_TRUE(Logged("ADController: the panel shows user"));
}

// The action is a std::function and not a member pointer as in NativeCase, because a row may pass
// an argument, as Withdraw(3) does.
struct MissingCase {
    std::string name;
    std::function<void(ADController&)> run;
    std::string hook;
};

class ADControllerMissingTest : public ADControllerTest, public ::testing::WithParamInterface<MissingCase> {};

// No server is started: the message has to come from the missing hook alone. The hook's name is
// part of the logged line, so each row also fixes which hook its button looks for.
TEST_P(ADControllerMissingTest, AFeatureNotBuiltYetIsLoggedAsNotAvailable) {
    const MissingCase& c = GetParam();
    c.run(panel());
    EXPECT_TRUE(Logged("ADController: " + c.hook + " is not available")) << c.hook;
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, ADControllerMissingTest,
    ::testing::Values(
        MissingCase{"OpenTurntable", [](ADController& p) { p.OpenTurntable(); }, "turntableShow"},
        MissingCase{"OpenSlot", [](ADController& p) { p.OpenSlot(); }, "slotShow"},
        MissingCase{"OpenNoviceTask", [](ADController& p) { p.OpenNoviceTask(); }, "noviceTaskShow"},
        MissingCase{"OpenNewcomerGuide", [](ADController& p) { p.OpenNewcomerGuide(); },
                    "newcomerWelfareShow"},
        MissingCase{"InitExtends", [](ADController& p) { p.InitExtends(); }, "extendsEntrancesFlush"},
        MissingCase{"WithdrawPageBtn", [](ADController& p) { p.WithdrawPageBtn(); }, "luckyDrawPhoneShow"},
        MissingCase{"WithdrawPage", [](ADController& p) { p.Withdraw(3); }, "withdrawPageShow"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ADControllerTest, WithdrawThreeOpensTheWithdrawPageAtLevelTenWithoutTheEntrance) {
    std::vector<std::int32_t> levels;
    // The hook is reached through the class, not the panel, so it can be set without touching the
    // instance. The 3 passed below selects the page; the level handed to the hook is 10.
    ADController::hooks.withdrawPageShow = [&](std::int32_t level) { levels.push_back(level); };
    panel().Withdraw(3);  // no login: the entrance would say no
    EXPECT_EQ(levels, std::vector<std::int32_t>{10});
    EXPECT_EQ(Calls("OpenWithdraw"), 0);
}

TEST_F(ADControllerTest, WithdrawWithTheBalanceClosedSendsNothing) {
    StartServerAndLogIn();
    // A precondition: with the entrance open, the zero count below would say nothing about the
    // refusal.
    ASSERT_FALSE(RvSDK::RvSDK::SceneEntrance(RvSDK::SceneType::Balance));
    panel().Withdraw(0);
    // Two frames give a delayed call the chance to show up before the count is read.
    Frames(2);
    EXPECT_EQ(Calls("OpenWithdraw"), 0);
}

TEST_F(ADControllerTest, ChangeCountryCodeBeforeLoginOrWithoutACountryOnlyLogs) {
    // A country is set here, so the missing account is the only reason left to refuse. After the
    // login the roles are reversed: there is an account, but the country is empty.
    panel().CountryEdited("TH");
    panel().ChangeCountryCode();
    EXPECT_TRUE(Logged("GameSdkFacade: no account to move to another country"));
    StartServerAndLogIn();
    panel().CountryEdited("");
    panel().ChangeCountryCode();
    EXPECT_TRUE(Logged("GameSdkFacade: no country to move the account to"));
}

TEST_F(ADControllerTest, ChangeCountryCodeMovesTheAccountAndLogsInThroughThePanel) {
    StartServerAndLogIn();
    panel().CountryEdited("TH");
    panel().ChangeCountryCode();
    // The panel's own login shows what the server now answers.
    ASSERT_TRUE(FramesUntil([&] { return panel().userIdText.find("(TH)") != std::string::npos; }))
        << panel().userIdText;
    EXPECT_TRUE(Logged("GameSdkFacade: country changed to TH"));
}

struct ServerCase {
    std::string name;
    std::function<void(ADController&)> run;
    std::string line;  // what the server or the panel logs once the request is answered with code 0
};

class ADControllerServerTest : public ADControllerTest, public ::testing::WithParamInterface<ServerCase> {};

// The log line is awaited, not checked at once, because the answer comes some frames after the
// button.
TEST_P(ADControllerServerTest, TheButtonReachesTheServer) {
    const ServerCase& c = GetParam();
    StartServerAndLogIn();
    c.run(panel());
    EXPECT_TRUE(FramesUntil([&] { return Logged(c.line); })) << c.line;
}

// The two reply rows match the start of the raw JSON text, so they depend on the order of its
// keys: code 0 first, then data with the named field in front. An answer with another code does
// not match.
INSTANTIATE_TEST_SUITE_P(
    Requests, ADControllerServerTest,
    ::testing::Values(ServerCase{"OpenAchievement", [](ADController& p) { p.OpenAchievement(); },
                                 "/game/achievement/data body"},
                      ServerCase{"ReachAchievement", [](ADController& p) { p.ReachAchievement(); },
                                 "route=/game/achievement/reach"},
                      ServerCase{"withdrawTest", [](ADController& p) { p.withdrawTest("coin"); },
                                 R"(reply {"code":0,"data":{"coin":)"},
                      ServerCase{"withdrawAccountTest", [](ADController& p) { p.withdrawAccountTest(); },
                                 R"(reply {"code":0,"data":{"userId":)"},
                      ServerCase{"UploadTransformInfo", [](ADController& p) { p.UploadTransformInfo(); },
                                 "ADController: transform uploaded"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ADControllerTest, AnOfflineIntervalThatIsNotAWholeNumberChangesNothingAndShowsAToast) {
    auto config = RvSDK::SDKConfig::Instance();
    ASSERT_NE(config, nullptr);
    // A valid value goes in first, so the loop can tell an unchanged setting from one reset to
    // some default.
    panel().OfflineInternalEdited("120");
    EXPECT_EQ(config->sceneCfg.autoPopOfflineBoxInternalSeconds, 120);
    // One input for each way to fail: nothing at all, trailing letters, a fraction, and a number
    // beyond the 32-bit maximum of 2147483647. A parser that stops at the first bad character
    // would accept 12 from "12x" and 1 from "1.5".
    for (const char* bad : {"", "12x", "1.5", "99999999999"}) {
        panel().OfflineInternalEdited(bad);
        EXPECT_EQ(config->sceneCfg.autoPopOfflineBoxInternalSeconds, 120) << bad;
    }
    Frames(1);
    EXPECT_NE(RvSDK::RvToastView::Instance(), nullptr);
    // Four bad inputs, at least one error for each.
    EXPECT_GE(log().Count(engine::LogType::Error), 4);
}

TEST_F(ADControllerTest, TheFieldsWriteTheSettings) {
    auto config = RvSDK::SDKConfig::Instance();
    panel().PrdidEdited("p-7");
    panel().VersionEdited("42");
    panel().DebugToggled(false);
    panel().NewAccountToggled(true);
    EXPECT_EQ(config->loginConfig.prdid, "p-7");
    EXPECT_EQ(config->loginConfig.cversion, "42");
    EXPECT_FALSE(config->loginConfig.isDebug);
    EXPECT_TRUE(Platform::PlatformUtilDefault::IsNewUser);
    EXPECT_EQ(Platform::ExtendsUserData::GameLevel(), 100);
    // An operation name the panel does not know is answered with false.
    EXPECT_FALSE(panel().Invoke("NoSuchOperation"));
    // The language chosen is the one the next panel shows.
    panel().LanguageChosen(7);
    EXPECT_TRUE(Halvard::CountryLanguageManager::Ins().IsThai());
    // The second panel is created after the choice and started by the next frame, so its index 7
    // must come from the stored language and not from the first panel's field.
    auto* next = engine::GameObject::Create("ADController2")->AddComponent<ADController>();
    Frames(1);
    EXPECT_EQ(next->languagesDropdown, 7);
}

// The number of scores in the configuration, the current level, and the two step numbers expected
// from them.
struct StepCase {
    std::string name;
    int scores, level, opened, reached;
};

// Needs no engine or server, since both functions are static and work on the data passed in.
class ADControllerStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ADControllerStepTest, AchievementNumbers) {
    const StepCase& c = GetParam();
    RvSDK::KpData_Achievement data;
    // Both parts of the data are optional and have to be created before they are filled. All
    // scores are 1, so the rows differ in how many there are.
    data.config.emplace().scores.assign(static_cast<std::size_t>(c.scores), 1);
    data.ads.emplace().currentLevel = c.level;
    EXPECT_EQ(ADController::OpenedStep(data), c.opened);
    EXPECT_EQ(ADController::ReachedStep(data), c.reached);
}

// With five scores, level 7 leaves 7 mod 5 = 2: step 2 is reached and step 3 open. Level 10 leaves
// 0, which reads as step 5 reached, with the open step back at 1. Without scores there is nothing
// to divide by, and level 4 gives 4 and 5.
INSTANTIATE_TEST_SUITE_P(Steps, ADControllerStepTest,
                         ::testing::Values(StepCase{"sevenOfFive", 5, 7, 3, 2},
                                           StepCase{"tenOfFive", 5, 10, 1, 5},
                                           StepCase{"noScores", 0, 4, 5, 4}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ADControllerTest, ScreenshotShowsThePanelWindow) {
    auto screen = engine::RenderDevice::CreateHeadless(540, 960);
    ASSERT_NE(screen, nullptr);
    // The device has to be in place before the frames below, or they would not be drawn to the
    // screen that is read back.
    engine::Runtime::Get().GetSystem<engine::RenderSystem>().SetDevice(screen);
    auto* cam = engine::GameObject::Create("cam");
    cam->SetTag("MainCamera");
    // A flat grey gives the pixel check a known colour to compare with.
    cam->AddComponent<engine::Camera>()->backgroundColor = engine::Color{0.6f, 0.6f, 0.6f, 1.0f};
    auto& gui = engine::Runtime::Get().GetSystem<engine::ImGuiSystem>();
    Frames(2);  // a new window shows from its second frame
    EXPECT_GT(gui.renderedTriangles(), 100);
    ASSERT_TRUE(screen->SaveScreenshot((tempDir() / "sdk_test_panel.png").string()));
    const auto shot = screen->ReadPixels();
    // The window covers its corner of the screen and leaves the rest alone.
    auto changed = [&](int x0, int y0, int x1, int y1) {
        int n = 0, total = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++total) {
                const engine::Color p = shot->GetPixel(x, y);
                // The differences of the three channels are summed before the comparison, so small
                // rounding in the drawn background does not count as a change.
                n += std::abs(p.r - 0.6f) + std::abs(p.g - 0.6f) + std::abs(p.b - 0.6f) > 0.05f;
            }
        return static_cast<float>(n) / static_cast<float>(total);
    };
    // The rectangle runs from y = 280 to 940 and x = 20 to 400, 380 by 660 pixels, and more than
    // 80 percent must be covered. The second one is the bottom right corner, 100 by 200, where
    // fewer than 200 pixels may differ.
    EXPECT_GT(changed(20, 960 - 680, 400, 960 - 20), 0.8f);  // y up: the top left
    EXPECT_LT(changed(440, 0, 540, 200), 0.01f);
    panel().gameObject()->SetActive(false);
    Frames(1);
    // Zero triangles with the panel off also shows that those counted earlier were all its own.
    EXPECT_EQ(gui.renderedTriangles(), 0);
}

}  // namespace
}  // namespace game::test
