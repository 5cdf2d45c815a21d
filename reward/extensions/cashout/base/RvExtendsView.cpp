#include "reward/extensions/cashout/base/RvExtendsView.h"

#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "reward/core/views/AdModel.h"
#include "reward/core/views/SDKUIManager.h"
#include "reward/extensions/cashout/base/ExtendsPageReport.h"

namespace Torvik::Bramble::RvExtends {

// The view manager gives this component by name to a template without one.
static_assert(std::string_view(RvExtendsView::kTypeName) == RvSDK::SDKUIManager::kExtendsViewName);

ENGINE_REGISTER_COMPONENT(RvExtendsView);

void RvExtendsView::OnEnable() {
    RvSDK::AdModel::HideBanner(std::string(RvSDK::ExtendsSceneTypeName(sceneType)));
}

void RvExtendsView::OnDisable() {
    RvSDK::AdModel::ShowBanner(std::string(RvSDK::ExtendsSceneTypeName(sceneType)));
}

void RvExtendsView::ReportEvent_pageQuitClick() {
    RvSDKExtends::ExtendsPageReport::Send(RvSDKExtends::ExtendsPageReport::kPageQuitEvent, sceneType);
}

void RvExtendsView::ReportEvent_buttomClickCancel() {
    RvSDKExtends::ExtendsPageReport::Send(RvSDKExtends::ExtendsPageReport::kCancelClickEvent, sceneType);
}

}  // namespace Torvik::Bramble::RvExtends
