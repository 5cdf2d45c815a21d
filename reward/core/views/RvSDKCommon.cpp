/*
 * Shows and hides the Loading scene through the view manager, keeping no count of nested calls
 * here.
 */
#include "reward/core/views/RvSDKCommon.h"

#include "reward/core/views/SDKUIManager.h"

namespace Torvik::Bramble::RvSDK {

void RvSDKCommon::ShowLoading() {
    SDKUIManager::Instance().ShowView(SceneType::Loading);
}

void RvSDKCommon::HideLoading() {
    SDKUIManager::Instance().HideView(SceneType::Loading);
}

}  // namespace Torvik::Bramble::RvSDK
