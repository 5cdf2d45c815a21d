/*
 * Gives extension pages their shared behaviour: the banner is hidden while the page is enabled,
 * quit and cancel clicks are reported under the page's scene, and late callbacks are tied to the
 * page's life.
 */
#include "reward/extensions/cashout/base/RvExtendsView.h"

#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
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

// Passes the same scene name as OnEnable, so sceneType should not change while the page is
// enabled.
void RvExtendsView::OnDisable() {
    RvSDK::AdModel::ShowBanner(std::string(RvSDK::ExtendsSceneTypeName(sceneType)));
}

void RvExtendsView::ReportEvent_pageQuitClick() {
    RvSDKExtends::ExtendsPageReport::Send(RvSDKExtends::ExtendsPageReport::kPageQuitEvent, sceneType);
}

void RvExtendsView::ReportEvent_buttomClickCancel() {
    RvSDKExtends::ExtendsPageReport::Send(RvSDKExtends::ExtendsPageReport::kCancelClickEvent, sceneType);
}

std::function<void()> RvExtendsView::WhileAlive(std::function<void()> action) {
    // The view is tested when the callback runs, not when it is bound. IsDestroying also stops a
    // call between Destroy and the actual removal, and an empty action is ignored.
    return [view = engine::Handle<RvExtendsView>(this), action = std::move(action)] {
        const RvExtendsView* alive = view.get();
        if (!alive || alive->IsDestroying() || !action) return;
        action();
    };
}

}  // namespace Torvik::Bramble::RvExtends
