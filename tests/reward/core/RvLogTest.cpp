// The debug console: what it captures and shows, its switch taps, copying
// through the device's clipboard, its configuration text, the secrets kept
// out of all of them after a real login, when the host opens it, and how it
// looks on screen.

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RewardServerTest.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "reward/core/services/SDKConfig.h"
#include "reward/core/views/RvLog.h"
#include "tests/support/CaseNames.h"

namespace Torvik::Bramble::RvSDK::test {
namespace {

using test_support::operator<<;

constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};

class RvLogTest : public RewardServerTest {
protected:
    RvLog& OpenConsole() {
        RvLog::Open();
        Frames(1);
        RvLog* console = RvLog::Instance();
        EXPECT_NE(console, nullptr);
        return *console;
    }
    static std::string Shown(const LogItem& item) { return item.text ? item.text->text : ""; }
    // The Main scene on a headless screen of that size.
    std::shared_ptr<engine::RenderDevice> ShowMainScene(int width, int height) {
        engine::GameObject::DontDestroyOnLoad(root());
        engine::GameObject::DontDestroyOnLoad(host().gameObject());
        engine::Resources::RegisterBuiltInLoaders();
        auto screen = engine::RenderDevice::CreateHeadless(width, height);
        EXPECT_NE(screen, nullptr);
        engine::Screen::SetSize(width, height);
        engine::Runtime::Get().GetSystem<engine::RenderSystem>().SetDevice(screen);
        EXPECT_TRUE(engine::Runtime::Get().scenes().LoadScene("Main"));
        Frames(1);
        return screen;
    }
};

struct TypeCase {
    std::string name;
    LogType type;
    engine::Color color;
    bool keepsTrace;
};

class RvLogTypeTest : public RvLogTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(RvLogTypeTest, ColoursTheLineAndKeepsTheTraceOfErrorsOnly) {
    const TypeCase& c = GetParam();
    RvLog& console = OpenConsole();
    console.HandleLog("a line", "at somewhere", c.type);
    ASSERT_FALSE(console.logList.empty());
    const LogItem& item = console.logList.back();
    EXPECT_EQ(item.log.type, c.type);
    EXPECT_EQ(item.log.stackTrace, c.keepsTrace ? "at somewhere" : "");
    EXPECT_EQ(item.text->color, c.color);
    EXPECT_TRUE(item.obj->activeSelf());
    EXPECT_EQ(item.obj->transform()->parent(), console.textParent.get());
    // The time first, then the message.
    EXPECT_TRUE(Shown(item).ends_with(" a line")) << Shown(item);
    EXPECT_EQ(FrameConst::logList().back().message, "a line");
}

INSTANTIATE_TEST_SUITE_P(Types, RvLogTypeTest,
                         ::testing::Values(TypeCase{"error", LogType::Error, engine::Color::Red(), true},
                                           TypeCase{"assert", LogType::Assert, engine::Color::White(), false},
                                           TypeCase{"warning", LogType::Warning, kYellow, false},
                                           TypeCase{"log", LogType::Log, engine::Color::White(), false},
                                           TypeCase{"exception", LogType::Exception, engine::Color::Red(),
                                                    true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RvLogTest, CapturesEngineLinesWhileItExistsOnly) {
    engine::Log::Info("before the console");
    RvLog& console = OpenConsole();
    const std::size_t shown = console.logList.size();
    engine::Log::Warning("a warning line");
    engine::Log::Error("an error line");
    ASSERT_EQ(console.logList.size(), shown + 2);
    EXPECT_EQ(console.logList[shown].log.type, LogType::Warning);
    EXPECT_EQ(console.logList[shown + 1].log.type, LogType::Error);
    EXPECT_TRUE(Shown(console.logList.back()).ends_with("an error line"));
    // Newest at the bottom.
    EXPECT_EQ(console.logList.back().obj->transform()->GetSiblingIndex(),
              static_cast<int>(console.textParent->childCount()) - 1);
    for (const LogVO& line : FrameConst::logList()) EXPECT_NE(line.message, "before the console");

    console.Close();
    Frames(1);
    EXPECT_EQ(RvLog::Instance(), nullptr);
    const std::size_t kept = FrameConst::logList().size();
    engine::Log::Info("after the console");
    EXPECT_EQ(FrameConst::logList().size(), kept);
}

TEST_F(RvLogTest, KeepsAtMostOneLineAboveItsLimitAndReusesTheOldestItem) {
    RvLog& console = OpenConsole();
    console.ClearLog();
    for (int i = 0; i < FrameConst::maxLogs + 1; ++i)
        console.HandleLog(fmt::format("line {}", i), "", LogType::Log);
    ASSERT_EQ(FrameConst::logList().size(), 1001u);
    ASSERT_EQ(console.logList.size(), 1001u);
    engine::GameObject* oldest = console.logList.front().obj.get();
    console.HandleLog("line 1001", "", LogType::Log);
    EXPECT_EQ(FrameConst::logList().size(), 1001u);
    EXPECT_EQ(FrameConst::logList().front().message, "line 1");
    EXPECT_EQ(FrameConst::logList().back().message, "line 1001");
    ASSERT_EQ(console.logList.size(), 1001u);
    EXPECT_EQ(console.logList.back().obj.get(), oldest);
    EXPECT_TRUE(Shown(console.logList.back()).ends_with("line 1001"));
}

TEST_F(RvLogTest, ThreeQuickTapsCloseTheConsoleAndClearTheStoredFlag) {
    engine::PlayerPrefs::SetInt(Platform::SDKGaming::kConsoleFlagKey, 1);
    RvLog& console = OpenConsole();
    ASSERT_TRUE(console.logRoot->activeSelf());
    console.SwitchClick();
    EXPECT_FALSE(console.logRoot->activeSelf());
    EXPECT_EQ(console.click, 1);
    Frames(1, 0.2f);
    console.SwitchClick();
    EXPECT_TRUE(console.logRoot->activeSelf());
    EXPECT_EQ(console.click, 2);
    Frames(1, 0.24f);
    console.SwitchClick();
    Frames(1);
    EXPECT_EQ(RvLog::Instance(), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Platform::SDKGaming::kConsoleFlagKey), 0);
}

TEST_F(RvLogTest, ASlowTapRestartsTheCount) {
    RvLog& console = OpenConsole();
    console.SwitchClick();
    Frames(1, 0.1f);
    console.SwitchClick();
    ASSERT_EQ(console.click, 2);
    Frames(1, 0.251f);
    console.SwitchClick();
    EXPECT_EQ(console.click, 1);
    EXPECT_EQ(RvLog::Instance(), &console);
    EXPECT_FALSE(console.logRoot->activeSelf());
}

TEST_F(RvLogTest, ALockedConsoleStaysOpen) {
    RvLog& console = OpenConsole();
    console.isLockView = true;
    console.Close();
    Frames(1);
    EXPECT_EQ(RvLog::Instance(), &console);
}

TEST_F(RvLogTest, ClearEmptiesBothListsAndCopyGoesToTheClipboard) {
    RvLog& console = OpenConsole();
    console.ClearLog();
    Frames(1);
    EXPECT_TRUE(console.logList.empty());
    EXPECT_TRUE(FrameConst::logList().empty());
    EXPECT_EQ(console.textParent->childCount(), 1);  // the template alone
    console.HandleLog("first", "", LogType::Log);
    console.HandleLog("second", "trace", LogType::Error);
    console.CopyLog();
    EXPECT_EQ(engine::Input::systemCopyBuffer(), "first\nsecond\n");
    console.CopyConfig();
    EXPECT_EQ(engine::Input::systemCopyBuffer(), console.configText->text);
    console.ShowAdDebug();
    EXPECT_EQ(device().calls().back().method, "ShowMediationDebugger");
}

TEST_F(RvLogTest, TheConfigurationTextShowsVersionSettingsAndLogin) {
    auto config = SDKConfig::Instance();
    ASSERT_NE(config, nullptr);
    config->loginConfig.is_AppKey = "app-key-123";
    config->loginConfig.ascribeKey = "ascribe-key-456";
    config->loginConfig.applovinConfig.sdkKey = "sdk-key-789";
    RvLog& console = OpenConsole();
    const std::string before = console.configText->text;
    EXPECT_NE(before.find(config->SDK_VERSION), std::string::npos);
    EXPECT_NE(before.find(RvLog::kNoLoginText), std::string::npos);
    EXPECT_NE(before.find("\"prdid\""), std::string::npos);
    for (const char* key : {"app-key-123", "ascribe-key-456", "sdk-key-789"})
        EXPECT_EQ(before.find(key), std::string::npos) << key;

    StartServerAndLogIn();
    // The login shows once it lands, with no tap.
    Frames(1);
    const auto& info = FrameConst::loginInfo();
    ASSERT_TRUE(info);
    EXPECT_NE(console.configText->text.find(std::to_string(info->accountDto.userId)), std::string::npos);
    EXPECT_EQ(console.configText->text.find(RvLog::kNoLoginText), std::string::npos);
    console.SwitchClick();
    const std::string after = console.configText->text;
    ASSERT_FALSE(info->accountDto.accessToken.empty());
    EXPECT_EQ(after.find(RvLog::kNoLoginText), std::string::npos);
    EXPECT_NE(after.find(std::to_string(info->accountDto.userId)), std::string::npos);
    EXPECT_NE(after.find(fmt::format("\"accessToken\": \"{}\"", RvLog::kMask)), std::string::npos);
    EXPECT_EQ(after.find(info->accountDto.accessToken), std::string::npos);
    // The layout's spacing is reset a tenth of a second later.
    auto* layout =
        console.configText->transform()->parent()->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    Frames(3, 0.05f);  // the earlier refreshes' resets are done
    layout->spacing = 0;
    console.RefreshConfig();
    Frames(1, 0.05f);
    EXPECT_EQ(layout->spacing, 0.0f);
    Frames(3, 0.05f);
    EXPECT_EQ(layout->spacing, 1.0f);
}

TEST_F(RvLogTest, NoTokenOrSignedHeaderInAnyCapturedShownOrCopiedLine) {
    RvLog& console = OpenConsole();
    StartServerAndLogIn();
    const std::string token = FrameConst::loginInfo()->accountDto.accessToken;
    const std::string header = *FrameConst::AdHeader();
    // A key of the settings stands for the secrets the settings hold.
    const std::string key = "mediation-key-0123";
    SDKConfig::Instance()->loginConfig.is_AppKey = key;
    ASSERT_FALSE(token.empty());
    engine::Log::Info("token " + token + " header " + header);
    engine::Log::Error("key " + key);
    console.HandleLog("trace below", "at " + token, LogType::Exception);
    EXPECT_NE(Shown(console.logList.back()).find("trace below"), std::string::npos);
    console.CopyLog();
    const std::string copied = engine::Input::systemCopyBuffer();
    EXPECT_NE(copied.find(std::string("token ") + RvLog::kMask + " header " + RvLog::kMask),
              std::string::npos);
    console.CopyConfig();
    std::vector<std::string> texts{copied, engine::Input::systemCopyBuffer()};
    for (const LogVO& line : FrameConst::logList()) texts.push_back(line.message + line.stackTrace);
    for (const LogItem& item : console.logList) texts.push_back(Shown(item));
    for (const std::string& text : texts)
        for (const std::string& hidden : {token, header, key})
            EXPECT_EQ(text.find(hidden), std::string::npos);
}

struct OpenCase {
    std::string name;
    bool isOpenLog;
    int storedFlag;
    bool opens;
};

class RvLogOpenTest : public RvLogTest, public ::testing::WithParamInterface<OpenCase> {};

// A host made with the hooks in place, as the game makes it.
TEST_P(RvLogOpenTest, TheHostOpensItOnlyWhenAskedTo) {
    const OpenCase& c = GetParam();
    SDKConfig::Instance()->loginConfig.isOpenLog = c.isOpenLog;
    engine::PlayerPrefs::SetInt(Platform::SDKGaming::kConsoleFlagKey, c.storedFlag);
    engine::GameObject::Destroy(host().gameObject());
    Frames(1);
    engine::GameObject::Create("SDKGaming")->AddComponent<Platform::SDKGaming>();
    Frames(1);
    EXPECT_EQ(RvLog::Instance() != nullptr, c.opens);
    EXPECT_EQ(ui().GetView(SceneType::Log) != nullptr, c.opens);
}

INSTANTIATE_TEST_SUITE_P(Switches, RvLogOpenTest,
                         ::testing::Values(OpenCase{"byDefault", false, 0, false},
                                           OpenCase{"loginSetting", true, 0, true},
                                           OpenCase{"storedFlag", false, 1, true}),
                         [](const auto& info) { return info.param.name; });

// Its bar, list and configuration drawn over the first scene, the sandbox.
TEST_F(RvLogTest, ScreenshotShowsTheBarTheListAndTheConfiguration) {
    constexpr int kWidth = 540, kHeight = 960;
    auto screen = ShowMainScene(kWidth, kHeight);
    ASSERT_NE(screen, nullptr);
    auto& render = engine::Runtime::Get().GetSystem<engine::RenderSystem>();
    render.RenderFrame();
    const auto empty = screen->ReadPixels();
    RvLog& console = OpenConsole();
    for (int i = 0; i < 5; ++i) engine::Log::Warning(fmt::format("warning {}", i));
    Frames(2);
    render.RenderFrame();
    ASSERT_TRUE(screen->SaveScreenshot((tempDir() / "console.png").string()));
    const auto shot = screen->ReadPixels();
    // Share of changed pixels in a band of rows (y up, as fractions).
    auto changed = [&](float y0, float y1) {
        int n = 0, total = 0;
        for (int y = static_cast<int>(y0 * kHeight); y < static_cast<int>(y1 * kHeight); ++y)
            for (int x = 0; x < kWidth; ++x, ++total) {
                const engine::Color a = shot->GetPixel(x, y), b = empty->GetPixel(x, y);
                n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.02f;
            }
        return static_cast<float>(n) / static_cast<float>(total);
    };
    EXPECT_GT(changed(0.95f, 0.99f), 0.9f);  // the bar
    EXPECT_GT(changed(0.40f, 0.90f), 0.9f);  // the list panel
    EXPECT_GT(changed(0.02f, 0.30f), 0.9f);  // the configuration panel
    // Yellow warning text on the list's lowest rows.
    int yellow = 0;
    for (int y = static_cast<int>(0.35f * kHeight); y < static_cast<int>(0.45f * kHeight); ++y)
        for (int x = 0; x < kWidth; ++x) {
            const engine::Color p = shot->GetPixel(x, y);
            yellow += p.r > 0.6f && p.g > 0.6f && p.b < 0.3f;
        }
    EXPECT_GT(yellow, 20);
    EXPECT_EQ(console.logList.back().text->color, kYellow);
}

TEST_F(RvLogTest, ALongLineWrapsWholeAndTheNewestLineStaysInView) {
    ASSERT_NE(ShowMainScene(540, 960), nullptr);
    RvLog& console = OpenConsole();
    std::string reply;
    for (int i = 0; i < 60; ++i) reply += fmt::format("field{} ", i);
    engine::Log::Info(reply);
    for (int i = 0; i < 40; ++i) engine::Log::Info(fmt::format("line {}", i));
    Frames(2);
    engine::Runtime::Get().GetSystem<engine::RenderSystem>().RenderFrame();
    const auto item = std::find_if(console.logList.begin(), console.logList.end(),
                                   [&](const LogItem& i) { return i.log.message == reply; });
    ASSERT_NE(item, console.logList.end());
    ASSERT_TRUE(item->text);
    EXPECT_GT(item->text->lineCount(), 2) << "wrapped onto several lines";
    // Its row is as tall as its lines: nothing is cut off.
    EXPECT_GE(item->text->rectTransform()->rect().height + 0.5f, item->text->preferredHeight());
    // The newest row ends at the list's bottom edge, inside the view.
    auto* list = console.logRoot->GetComponent<engine::RectTransform>();
    auto* newest = console.logList.back().text->rectTransform();
    const auto bottomOf = [](engine::RectTransform* rect) {
        return rect->transform()->TransformPoint({0, rect->rect().yMin(), 0}).y;
    };
    const auto topOf = [](engine::RectTransform* rect) {
        return rect->transform()->TransformPoint({0, rect->rect().yMax(), 0}).y;
    };
    EXPECT_GE(bottomOf(newest), bottomOf(list) - 0.5f);
    EXPECT_LE(topOf(newest), topOf(list) + 0.5f);
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK::test
