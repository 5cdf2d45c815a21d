#include "reward/core/views/RvView.h"

#include "engine/core/ComponentRegistry.h"
#include "reward/core/services/SDKReport.h"
#include "reward/core/views/ViewReport.h"

namespace Torvik::Bramble::RvSDK {
namespace {

ENGINE_REGISTER_COMPONENT(RvView);

constexpr const char* kPageQuitEvent = "page_quit_click";

void ReportPage(const char* eventName, SceneType scene) {
    ReportViewEvent(eventName, {{SDKReport::kPageKey, PageName(scene)}});
}

}  // namespace

void RvView::ReportEvent_pageQuitClick() {
    ReportPage(kPageQuitEvent, sceneType);
}

void RvView::ReportEvent_buttomClickCancel() {
    ReportPage(kCancelClickEvent, sceneType);
}

}  // namespace Torvik::Bramble::RvSDK
