/*
 * Ties the banner to the page's enabled state, hidden on enable and shown on disable, both under
 * the name of the extension scene.
 */
#include "reward/core/views/RvExtendsView.h"

#include "engine/core/ComponentRegistry.h"

#include <string>

#include "reward/core/views/AdModel.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvExtendsView);

void RvExtendsView::OnEnable() {
    AdModel::HideBanner(std::string(ExtendsSceneTypeName(sceneType)));
}

void RvExtendsView::OnDisable() {
    AdModel::ShowBanner(std::string(ExtendsSceneTypeName(sceneType)));
}

}  // namespace Torvik::Bramble::RvSDK
