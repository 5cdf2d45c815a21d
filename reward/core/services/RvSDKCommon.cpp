#include "reward/core/services/RvSDKCommon.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Torvik::Bramble::RvSDK {
namespace {

const bool registered = engine::Runtime::AddResetHook(&RvSDKCommon::ResetForTests);

void Call(const std::function<void(SceneType)>& hook, const char* what) {
    if (hook)
        hook(SceneType::Loading);
    else
        engine::Log::Warningf("RvSDKCommon: no view manager to {} the loading view", what);
}

}  // namespace

void RvSDKCommon::ShowLoading() {
    Call(showView, "show");
}

void RvSDKCommon::HideLoading() {
    Call(hideView, "hide");
}

void RvSDKCommon::ResetForTests() {
    showView = nullptr;
    hideView = nullptr;
}

}  // namespace Torvik::Bramble::RvSDK
