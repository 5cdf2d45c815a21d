/*
 * Checks that an engine reset undoes the static state of the bridge. Each row names a piece of
 * state and gives one function that changes it and one that is true when the change is gone.
 * ExpectResetRestores works through the rows, so new static state in the bridge is covered by
 * adding a row.
 */
#include <gtest/gtest.h>

#include "PlatformTest.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/bridge/PlatformUtilAndroid.h"
#include "platform/bridge/PlatformUtilDefault.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/web/RewardServerAddress.h"
#include "tests/support/ResetChecks.h"

namespace Torvik::Bramble::Platform::test {
namespace {

class PlatformResetTest : public PlatformTest {};

// Find throws when no class of that name is defined, so the exception is turned into a plain
// answer.
bool HasUtilsClass() {
    try {
        NativeClass::Find(PlatformUtilAndroid::kUtilsClass);
        return true;
    } catch (const NativeError&) {
        return false;
    }
}

TEST_F(PlatformResetTest, TheEnginesResetPutsTheBridgeBack) {
    test_support::ExpectResetRestores({
        {"device side", [] { DesktopDevice::EnsureInstalled(); },
         [] { return DesktopDevice::Get() == nullptr; }},
        {"native classes", [] { NativeClass::Define(PlatformUtilAndroid::kUtilsClass); },
         [] { return !HasUtilsClass(); }},
        {"host", [this] { CreateHost(); }, [] { return SDKGaming::instance() == nullptr; }},
        {"host hooks", [] { SDKGaming::timerTick = [] {}; }, [] { return !SDKGaming::timerTick; }},
        {"bridge hooks", [] { BridgeHooks::openUrl = [](const std::string&) {}; },
         [] { return !BridgeHooks::openUrl; }},
        {"reward server address", [] { RewardServerAddress::Set("http://127.0.0.1:1"); },
         [] { return RewardServerAddress::Get().empty(); }},
        {"country code, unstored",
         [] { Halvard::CountryLanguageManager::Ins().OnLanguagesAndCountry("ms-MY"); },
         [] {
             // The change above selects Malay through the locale, so any other code shows that the
             // choice was dropped.
             return Halvard::CountryLanguageManager::Ins().GetCountryCode() != Halvard::ECountryCode::Malay;
         }},
        {"new user flag", [] { PlatformUtilDefault::IsNewUser = true; },
         [] { return !PlatformUtilDefault::IsNewUser; }},
    });
}

}  // namespace
}  // namespace Torvik::Bramble::Platform::test
