/*
 * Checks how PlatformUtil turns calls into native calls on Android's side of the bridge, with the
 * desktop device standing in for the phone. The device records each call's method and arguments,
 * and the tests compare that record. A parameterised test runs one rule over the operations that
 * take a callback: the callback is registered with the SDK host and its id travels as the last
 * argument. The other tests cover calls without a callback, native errors, a missing host and the
 * choice of the invitation text.
 */
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlatformTest.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/bridge/PlatformUtilAndroid.h"
#include "platform/desktop/DesktopDevice.h"
#include "tests/support/CaseNames.h"

namespace Torvik::Bramble::Platform::test {
namespace {

using test_support::operator<<;

// `name` serves twice: it is the native method expected in the device's record and the name of the
// generated test, so it has to match the method exactly.
struct CallbackCase {
    const char* name;
    std::function<void(PlatformUtil&, Callback)> call;
};

const TextMap kValues = {{"level", "3"}};

const std::vector<CallbackCase> kCallbackCases = {
    {"GetCoinConfigList", [](PlatformUtil& p, Callback c) { p.GetCoinConfigList(c); }},
    {"ReportUserProfile", [](PlatformUtil& p, Callback c) { p.ReportUserProfile(kValues, c); }},
    {"GetLanguagesAndCountry", [](PlatformUtil& p, Callback c) { p.GetLanguagesAndCountry(c); }},
    {"GetUserCoinInfo", [](PlatformUtil& p, Callback c) { p.GetUserCoinInfo("sys", c); }},
    {"Invite", [](PlatformUtil& p, Callback c) { p.Invite(c); }},
    {"LoginAgain", [](PlatformUtil& p, Callback c) { p.LoginAgain(c); }},
    {"SubUserScore", [](PlatformUtil& p, Callback c) { p.SubUserScore("sys", "coin", "b", "10", c); }},
    {"GenerateCoinSysCode", [](PlatformUtil& p, Callback c) { p.GenerateCoinSysCode("sys", c); }},
    {"GetUserCoinInfoSysCode",
     [](PlatformUtil& p, Callback c) { p.GetUserCoinInfoSysCode("sys", "coin", c); }},
    {"SDKInit", [](PlatformUtil& p, Callback c) { p.SDKInit(c); }},
    {"AddUserScore", [](PlatformUtil& p, Callback c) { p.AddUserScore("sys", "coin", "b", "10", c); }},
    {"OpenGame", [](PlatformUtil& p, Callback c) { p.OpenGame("pkg", "cls", "https://x", c); }},
    {"ReportEvent", [](PlatformUtil& p, Callback c) { p.ReportEvent("start", kValues, c); }},
    {"OpenWithdraw", [](PlatformUtil& p, Callback c) { p.OpenWithdraw("sys", c); }},
    // A scripted answer: an ad on screen would make the second round's ad fail.
    {"PlayAd",
     [](PlatformUtil& p, Callback c) {
         // The script is set inside the call because each round plays an ad and needs an answer of
         // its own.
         DesktopDevice::Get()->ScriptAd({adCallbackType::close});
         p.PlayAd("home", "0", "size_smart", c);
     }},
};

class CallbackOperationTest : public PlatformTest, public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(CallbackOperationTest, RegistersOneCallbackAndPassesItsIdLast) {
    SDKGaming& host = CreateHost();
    PlatformUtil& bridge = PlatformUtil::GetInstance();
    const DesktopDevice& device = *DesktopDevice::Get();
    // The country and language manager's first use (an invitation's) may ask
    // for the device's locale: not a call of the operation under test.
    Halvard::CountryLanguageManager::Ins();
    // The second round shows that each call registers a new callback and does not reuse the id of
    // the first.
    for (int round = 0; round < 2; ++round) {
        // Registering an empty callback uses up an id and returns it, which reveals where the
        // counter stands. If this gives 5, the operation must get 6 and the probe at the end of
        // the round 7; an operation that registered twice would push that probe to 8.
        const int before = std::stoi(host.bindCallBack(nullptr));
        const std::size_t calls = device.calls().size();
        GetParam().call(bridge, [](const std::string&) {});
        // Asserted before `back()` is read, so the record looked at is the one this call made.
        ASSERT_EQ(device.calls().size(), calls + 1);
        const auto& call = device.calls().back();
        EXPECT_EQ(call.method, GetParam().name);
        EXPECT_EQ(std::get<std::string>(call.args.back()), std::to_string(before + 1));
        EXPECT_EQ(host.bindCallBack(nullptr), std::to_string(before + 2));
    }
    // Notices about a missing login or share configuration are expected here, as the test sets
    // neither. Taking them off the number of warnings must leave 0.
    EXPECT_EQ(log().Count(engine::LogType::Warning) - log().Count("no login configuration") -
                  log().Count("no share configuration"),
              0);
}

// GoogleTest allows just letters, digits and underscores in such names, so a new case's name must
// keep to them.
INSTANTIATE_TEST_SUITE_P(Operations, CallbackOperationTest, ::testing::ValuesIn(kCallbackCases),
                         [](const auto& info) { return std::string(info.param.name); });

class PlatformUtilAndroidTest : public PlatformTest {};

TEST_F(PlatformUtilAndroidTest, SomeOperationsMakeNoNativeCall) {
    // With a host present, a callback that stays silent cannot be put down to a missing host.
    CreateHost();
    PlatformUtil& bridge = PlatformUtil::GetInstance();
    int rated = 0;
    BridgeHooks::openRateView = [&] { ++rated; };
    const std::size_t calls = DesktopDevice::Get()->calls().size();
    bool called = false;
    bridge.RequestIDFA([&](const std::string&) { called = true; });
    bridge.OpenRateGuide();
    // Frames are run before the checks so that a late callback or a late native call would be
    // noticed.
    Frames(2);
    EXPECT_EQ(DesktopDevice::Get()->calls().size(), calls);
    EXPECT_FALSE(called);
    EXPECT_EQ(rated, 1);
}

TEST_F(PlatformUtilAndroidTest, BannersPassAnEmptyArgumentList) {
    // No host is created: banners take no callback, so there is no id to pass and the argument
    // list stays empty.
    PlatformUtil& bridge = PlatformUtil::GetInstance();
    bridge.ShowBanner();
    bridge.HideBanner();
    const auto& calls = DesktopDevice::Get()->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].args.empty());
    EXPECT_TRUE(calls[1].args.empty());
}

TEST_F(PlatformUtilAndroidTest, TheNoIdMarkerBecomesTheDefaultPayload) {
    PlatformUtil& bridge = PlatformUtil::GetInstance();
    // The device's `adId` is still as installed here, and the bridge gives the default payload in
    // place of the device's marker. A real id, set next, passes through unchanged.
    EXPECT_EQ(bridge.GetAdId(), std::string(SDKGaming::kDefaultPayload));
    DesktopDevice::Get()->adId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    EXPECT_EQ(bridge.GetAdId(), std::string("38400000-8cf0-11bd-b23e-10b96e40000d"));
}

TEST_F(PlatformUtilAndroidTest, ANativeErrorYieldsTheDefaultAndNoCallback) {
    // These classes replace the desktop device side's.
    CreateHost();
    // The activity has to be defined again along with the utilities class, so that calls get as
    // far as the method that throws.
    NativeClass::Define(PlatformUtilAndroid::kActivityClass)
        ->SetStaticField(PlatformUtilAndroid::kCurrentActivityField, "activity");
    auto utils = NativeClass::Define(PlatformUtilAndroid::kUtilsClass);
    // The four methods have different kinds of result, so each default is seen: false, 0, an empty
    // optional, and for PlayAd no callback at all.
    for (const char* method : {"IsInstalled", "GetVersionCode", "GetLazadaMacro", "PlayAd"})
        utils->SetStaticMethod(method, [](const NativeArgs&) -> NativeResult { throw NativeError("boom"); });
    PlatformUtilAndroid bridge;
    bool called = false;
    EXPECT_FALSE(bridge.IsInstalled("com.example"));
    EXPECT_EQ(bridge.GetVersionCode(), 0);
    EXPECT_EQ(bridge.GetLazadaMacro("t", "e"), std::nullopt);
    bridge.PlayAd("home", "0", "size_smart", [&](const std::string&) { called = true; });
    Frames(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(Logged("PlatformUtil call IsInstalled failed: boom"));
    EXPECT_TRUE(Logged("PlatformUtil call PlayAd failed: boom"));
    // A method of another result type is an error too.
    utils->SetStaticMethod("IsInstalled",
                           [](const NativeArgs&) -> NativeResult { return std::string("yes"); });
    // The text "yes" is not converted to true; a result of the wrong type is handled like a thrown
    // error.
    EXPECT_FALSE(bridge.IsInstalled("com.example"));
    EXPECT_TRUE(Logged("PlatformUtil call IsInstalled failed: the answer is of another type"));
}

TEST_F(PlatformUtilAndroidTest, AMissingNativeClassFailsAtEachCall) {
    // This removes the classes the fixture's set-up installed. The bridge is built after that and
    // its construction still succeeds; the error comes with the call.
    NativeClass::ResetForTests();  // no native side
    PlatformUtilAndroid bridge;
    EXPECT_EQ(bridge.GetVersionCode(), 0);
    EXPECT_TRUE(Logged("PlatformUtil call GetVersionCode failed: no native class DeviceUtils"));
}

TEST_F(PlatformUtilAndroidTest, WithoutAHostNothingIsRegisteredOrCalled) {
    PlatformUtil& bridge = PlatformUtil::GetInstance();
    bridge.PlayAd("home", "0", "size_smart", [](const std::string&) {});
    // Without a host there is no id to pass on, so the native call is left out too and the
    // caller's callback is not run.
    EXPECT_TRUE(DesktopDevice::Get()->calls().empty());
    EXPECT_TRUE(Logged("PlatformUtil PlayAd: no SDK host to register the callback with"));
}

TEST_F(PlatformUtilAndroidTest, InviteChoosesTheCountrysShareText) {
    using enum Halvard::ECountryCode;
    struct Case {
        std::vector<ShareContentEntry> entries;
        std::string sent;
    };
    // The last entry for the current country that is not blank wins, so "second" beats "first",
    // and an entry of mere spaces, tabs or line breaks is passed over: "first" followed by a blank
    // one still gives "first". With no usable entry the `default` from the share configuration is
    // sent.
    const std::vector<Case> cases = {
        {{{Portuguese, "olá"}}, "default"},
        {{{Thai, "first"}, {Portuguese, "olá"}, {Thai, "second"}}, "second"},
        {{{Thai, "first"}, {Thai, "  \t"}}, "first"},
        {{{Thai, "one"}, {Thai, "two"}, {Thai, "three"}}, "three"},
        {{{Thai, ""}, {Thai, " "}, {Thai, "\n"}}, "default"},
    };
    CreateHost();
    // Sets the country the entries are matched against; the Portuguese ones must then be ignored.
    Halvard::CountryLanguageManager::Ins().ChangeLanguages(Thai);
    for (const auto& c : cases) {
        // The hook is replaced for each case and captures `c` by reference, which holds because
        // Invite is called within the same pass of the loop.
        BridgeHooks::inviteShare = [&] {
            InviteShare share;
            share.shareConfig = {"a1", "o1", "default", "", ""};
            share.ShareContents = c.entries;
            share.inviteCode = "INV42";
            return share;
        };
        PlatformUtil::GetInstance().Invite([](const std::string&) {});
        const auto& args = DesktopDevice::Get()->calls().back().args;
        // The share data is the JSON text at index 1, and the callback's id comes last, at index
        // 2.
        ASSERT_EQ(args.size(), 3u);
        const auto json = nlohmann::json::parse(std::get<std::string>(args[1]));
        EXPECT_EQ(json["ShareContent"], c.sent) << c.sent;
        EXPECT_EQ(json["inviteCode"], "INV42");
        EXPECT_EQ(json["OneLinkId_Android"], "a1");
    }
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
