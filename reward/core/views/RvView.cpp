#include "reward/core/views/RvView.h"

#include "engine/core/ComponentRegistry.h"

#include "engine/core/Log.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/TrackModel.h"

namespace Torvik::Bramble::RvSDK {
namespace {

ENGINE_REGISTER_COMPONENT(RvView);

constexpr const char* kPageKey = "page";
constexpr const char* kPageQuitEvent = "page_quit_click";
constexpr const char* kCancelClickEvent = "buttom_click_cancel";

void ReportPage(const char* eventName, SceneType scene) {
    const auto& pages = FrameConst::gameStaticMap();
    const auto it = pages.find(scene);
    Platform::TextMap values{{kPageKey, it == pages.end() ? std::string() : it->second}};
    TrackModel::ReportEvent(
        eventName, values,
        [values, eventName] {
            engine::Log::Infof("RvView: reported {} {}", eventName, nlohmann::json(values).dump());
        },
        nullptr);
}

}  // namespace

void RvView::ReportEvent_pageQuitClick() {
    ReportPage(kPageQuitEvent, sceneType);
}

void RvView::ReportEvent_buttomClickCancel() {
    ReportPage(kCancelClickEvent, sceneType);
}

}  // namespace Torvik::Bramble::RvSDK
