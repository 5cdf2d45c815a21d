/*
 * Drives the simulated desktop device through the same bridge that the game uses, and checks the
 * payloads that come back. A test may first queue scripted answers on the device; it then calls
 * the bridge, runs frames so that the callbacks are delivered, and compares the collected payloads
 * with the expected text. What the device records, such as played ads, clipboard and tracking
 * lines, is read from it directly. The locale tests also change an environment variable of the
 * process and put it back.
 */
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlatformTest.h"
#include "platform/bridge/PlatformUtilAndroid.h"
#include "platform/desktop/DesktopDevice.h"
#include "tests/support/CaseNames.h"

namespace Torvik::Bramble::Platform::test {
namespace {

using test_support::operator<<;

class DesktopDeviceTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        CreateHost();
    }
    PlatformUtil& bridge() { return PlatformUtil::GetInstance(); }
    DesktopDevice& device() { return *DesktopDevice::Get(); }
    // Collects every payload the callback receives.
    Callback Into(std::vector<std::string>& payloads) {
        // The callback refers to the caller's vector, so that vector has to outlive the frames in
        // which answers arrive.
        return [&payloads](const std::string& p) { payloads.push_back(p); };
    }
};

TEST_F(DesktopDeviceTest, ScriptedAdsAnswerOnALaterFrameWithoutAPanel) {
    using E = adCallbackType;
    struct Case {
        AdType type;
        std::vector<adCallbackType> script;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {AdType::reward,
         {E::loadShow, E::willShow, E::playFinish, E::rewardFinish, E::close},
         {"loadShow", "willShow", "playFinish", "rewardFinish", "close"}},
        {AdType::Interstitial, {E::loadFail}, {"loadFail"}},
    };
    for (const auto& c : cases) {
        // The script must be queued before the ad is played, since PlayAd takes it up in place of
        // showing a panel.
        device().ScriptAd(c.script);
        std::vector<std::string> payloads;
        bridge().PlayAd("level_end", ToText(c.type), std::string(Name(BannerType::size_smart)),
                        Into(payloads));
        EXPECT_EQ(device().adPanel(), nullptr);
        // Nothing may arrive inside the PlayAd call itself: game code can rely on its callback
        // running later. One frame then delivers the whole script in order.
        EXPECT_TRUE(payloads.empty());
        Frames(1);
        EXPECT_EQ(payloads, c.events) << ToText(c.type);
    }
    ASSERT_EQ(device().playedAds().size(), 2u);
    EXPECT_EQ(device().playedAds()[0].adPlacement, "level_end");
    // The device records the type as the bridge passed it, as text; an interstitial is "1".
    EXPECT_EQ(device().playedAds()[1].adType, "1");
    EXPECT_EQ(device().playedAds()[1].bannerType, "size_smart");
}

TEST_F(DesktopDeviceTest, AScriptServesOneAdAndTheNextShowsItsPanel) {
    device().ScriptAd({adCallbackType::loadFail});
    std::vector<std::string> first, second;
    bridge().PlayAd("revive", ToText(AdType::reward), "size_smart", Into(first));
    // Both ads are played in the same frame. The first uses up the script and opens no panel, so
    // the second is not refused as an ad beside another.
    bridge().PlayAd("revive", ToText(AdType::reward), "size_smart", Into(second));
    Frames(1);
    EXPECT_EQ(first, std::vector<std::string>{"loadFail"});
    EXPECT_EQ(second, (std::vector<std::string>{"loadShow", "willShow"}));
    ASSERT_NE(device().adPanel(), nullptr);
    EXPECT_EQ(device().adPanel()->adType(), AdType::reward);
}

TEST_F(DesktopDeviceTest, AnUnknownAdTypeIsANativeError) {
    std::vector<std::string> payloads;
    bridge().PlayAd("home", "7", "size_smart", Into(payloads));
    Frames(1);
    // The error ends in the log and the callback hears nothing, not even loadFail.
    EXPECT_TRUE(payloads.empty());
    EXPECT_TRUE(Logged("PlatformUtil call PlayAd failed: PlayAd: unknown ad type 7"));
}

TEST_F(DesktopDeviceTest, ScriptedRepliesComeOnceOrNever) {
    // Replies queue up per method and are used in order. An empty optional is a reply too: it uses
    // up one call and leaves its callback without an answer. The third call finds the queue empty
    // and takes the unscripted path.
    device().ScriptReply("SDKInit", std::nullopt);
    device().ScriptReply("SDKInit", std::vector<std::string>{"success", R"({"name":"a|b"})", "header-1"});
    std::vector<std::string> never, reply, unscripted;
    bridge().SDKInit(Into(never));
    bridge().SDKInit(Into(reply));
    bridge().SDKInit(Into(unscripted));
    Frames(2);
    EXPECT_TRUE(never.empty());
    ASSERT_EQ(reply.size(), 1u);
    // The bar inside the JSON arrives escaped, so the two bare bars are separators. "success|" is
    // 8 characters long, which is why the slice below starts at 8 and ends at the last bar.
    EXPECT_EQ(reply[0], R"(success|{"name":"a\u007cb"}|header-1)");
    // The reader splits on '|' and still reads the JSON's own bar.
    const std::string json = reply[0].substr(8, reply[0].rfind('|') - 8);
    EXPECT_EQ(nlohmann::json::parse(json)["name"], "a|b");
    EXPECT_EQ(unscripted, std::vector<std::string>{PlatformUtil::kFailMarker});
}

TEST_F(DesktopDeviceTest, TrackingEventsAreAppendedToTheTrackingFile) {
    std::vector<std::string> payloads;
    bridge().ReportEvent("level_start", {{"level", "3"}, {"note", "a|b"}}, Into(payloads));
    bridge().ReportAFEvent("af_purchase", {});
    Frames(1);
    EXPECT_EQ(payloads, std::vector<std::string>{PlatformUtil::kSuccessMarker});
    std::ifstream file(DesktopDevice::TrackingFile());
    std::vector<nlohmann::json> lines;
    // Each event is one JSON object on a line of its own; a broken line would make parse throw and
    // fail the test.
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    // The note keeps its bar in the file, where bars separate nothing.
    EXPECT_EQ(lines[0], (nlohmann::json{{"kind", "ReportEvent"},
                                        {"event", "level_start"},
                                        {"values", {{"level", "3"}, {"note", "a|b"}}}}));
    // An event without values is written with an empty object, not with null or an array.
    EXPECT_EQ(lines[1], (nlohmann::json{{"kind", "ReportAFEvent"},
                                        {"event", "af_purchase"},
                                        {"values", nlohmann::json::object()}}));
}

TEST_F(DesktopDeviceTest, DeviceAnswersAndRecordedState) {
    EXPECT_EQ(bridge().GetVersionCode(), 1);
    device().versionCode = 42;
    EXPECT_EQ(bridge().GetVersionCode(), 42);
    EXPECT_FALSE(bridge().IsInstalled("com.example.game"));
    bridge().CopyToClipBoard("INV42");
    EXPECT_EQ(device().clipboard(), "INV42");
    bridge().ShowBanner();
    EXPECT_TRUE(device().bannerShown());
    bridge().HideBanner();
    EXPECT_FALSE(device().bannerShown());
}

// Calls the utils class directly, because the bridge's typed methods would not build such lists.
// Each case breaks one thing: the number of arguments, the activity in front, the callback id, or
// the type of an argument.
TEST_F(DesktopDeviceTest, MethodsRejectOtherArgumentLists) {
    const auto utils = NativeClass::Find(PlatformUtilAndroid::kUtilsClass);
    const std::string activity = DesktopDevice::kActivity;
    struct Case {
        const char* name;
        const char* method;
        NativeArgs args;
    };
    const std::vector<Case> cases = {
        {"tooFew", "PlayAd", {activity, "home", "0", "size_smart"}},
        {"noActivity", "CopyToClipBoard", {"someone", "text"}},
        {"idNotANumber", "LoginAgain", {"abc"}},
        {"textForArray", "InitOKSpin", {activity, "key", "ids"}},
        {"argumentsForBanner", "ShowBanner", {activity}},
    };
    for (const auto& c : cases) EXPECT_THROW(utils->CallStatic(c.method, c.args), NativeError) << c.name;
    // The counterpart to textForArray: the same call with a real list is accepted, so the type of
    // the last argument is what caused that rejection.
    EXPECT_NO_THROW(utils->CallStatic("InitOKSpin", {activity, "key", std::vector<std::string>{"a"}}));
}

struct LocaleCase {
    const char* name;
    const char* locale;
    const char* answer;
};

class DesktopLocaleTest : public DesktopDeviceTest, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void SetUp() override {
        DesktopDeviceTest::SetUp();
        // The value is copied, because the pointer from getenv may no longer hold it after setenv.
        // An empty optional means that the variable was not set, which differs from being set to
        // an empty text.
        if (const char* old = std::getenv("LC_ALL")) saved_ = old;
    }
    // The environment belongs to the whole process, so a locale left behind would reach the tests
    // that run after this one.
    void TearDown() override {
        if (saved_)
            setenv("LC_ALL", saved_->c_str(), 1);
        else
            unsetenv("LC_ALL");
        DesktopDeviceTest::TearDown();
    }
    std::optional<std::string> saved_;
};

TEST_P(DesktopLocaleTest, LanguageAndCountryComeFromTheProcessLocale) {
    setenv("LC_ALL", GetParam().locale, 1);
    std::vector<std::string> payloads;
    bridge().GetLanguagesAndCountry(Into(payloads));
    Frames(1);
    EXPECT_EQ(payloads, std::vector<std::string>{GetParam().answer});
}

// The encoding after the dot and the modifier after @ are dropped, and the underscore becomes a
// hyphen: pt_BR.UTF-8 gives pt-BR. A locale without a country falls back to en-US as a whole, so
// "fr" does not keep its language.
INSTANTIATE_TEST_SUITE_P(Locales, DesktopLocaleTest,
                         ::testing::Values(LocaleCase{"full", "pt_BR.UTF-8", "pt-BR"},
                                           LocaleCase{"modifier", "de_DE@euro", "de-DE"},
                                           LocaleCase{"plainC", "C", "en-US"},
                                           LocaleCase{"noCountry", "fr", "en-US"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
