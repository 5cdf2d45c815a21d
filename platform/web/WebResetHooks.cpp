// Puts the server request client's settings and hooks, and the server's
// address, back at their start when the engine resets.

#include "engine/core/Runtime.h"
#include "platform/tools/ServerTimeUtil.h"
#include "platform/web/RewardServerAddress.h"
#include "platform/web/SdkWebUtil.h"

namespace Torvik::Bramble::Platform {
namespace {

void ResetWeb() {
    SdkWebUtil::ResetForTests();
    SdkWebUtil::currencyIcons = nullptr;
    ServerTimeUtil::ResetForTests();
    RewardServerAddress::ResetForTests();
}

const bool registered = engine::Runtime::AddResetHook(&ResetWeb);

}  // namespace
}  // namespace Torvik::Bramble::Platform
