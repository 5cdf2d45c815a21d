/*
 * Hides the banner when the page is enabled and shows it again when disabled, giving AdModel the
 * page's scene name both times.
 */
#include "reward/core/views/RvCommonView.h"

#include "engine/core/ComponentRegistry.h"

#include <string>

#include "reward/core/views/AdModel.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvCommonView);

void RvCommonView::OnEnable() {
    AdModel::HideBanner(std::string(SceneCommonTypeName(sceneType)));
}

void RvCommonView::OnDisable() {
    AdModel::ShowBanner(std::string(SceneCommonTypeName(sceneType)));
}

}  // namespace Torvik::Bramble::RvSDK
