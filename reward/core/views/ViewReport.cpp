/*
 * Looks up page names and sends view events through TrackModel, logging each event from its
 * success callback.
 */
#include "reward/core/views/ViewReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/TrackModel.h"

namespace Torvik::Bramble::RvSDK {

std::string PageName(SceneType scene) {
    const auto& pages = FrameConst::gameStaticMap();
    const auto it = pages.find(scene);
    return it == pages.end() ? std::string() : it->second;
}

void ReportViewEvent(const char* eventName, const Platform::TextMap& values) {
    // The values are copied into the callback, but eventName is kept as a bare pointer and must
    // outlive it, as string literals do.
    TrackModel::ReportEvent(
        eventName, values,
        [eventName, values] {
            engine::Log::Infof("reported {} {}", eventName, nlohmann::json(values).dump());
        },
        nullptr);
}

}  // namespace Torvik::Bramble::RvSDK
