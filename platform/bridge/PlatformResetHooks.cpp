// Puts the bridge's process-wide state back at its start when the engine
// resets.

#include "engine/core/Runtime.h"
#include "platform/bridge/BridgeHooks.h"
#include "platform/bridge/CountryLanguageManager.h"
#include "platform/bridge/NativeClass.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/bridge/PlatformUtilDefault.h"
#include "platform/bridge/SDKGaming.h"

namespace Torvik::Bramble::Platform {
namespace {

void ResetPlatform() {
    PlatformUtil::ResetForTests();
    PlatformUtilDefault::ResetForTests();
    SDKGaming::ResetForTests();
    BridgeHooks::ResetForTests();
    Halvard::CountryLanguageManager::ResetForTests();
    NativeClass::ResetForTests();
}

const bool registered = engine::Runtime::AddResetHook(&ResetPlatform);

}  // namespace
}  // namespace Torvik::Bramble::Platform
