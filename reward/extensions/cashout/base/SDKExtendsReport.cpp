/*
 * Logs an extension event and passes it to TrackModel; the invitation helpers are Report calls
 * with a fixed name and no values.
 */
#include "reward/extensions/cashout/base/SDKExtendsReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "reward/core/services/TrackModel.h"
#include "reward/extensions/cashout/base/SDKExtendsReportEvent.h"

namespace Torvik::Bramble::RvSDKExtends {

// The log line and the event use the same map. Strings in it must be valid UTF-8, because dump()
// throws on others, before the event is sent.
void SDKExtendsReport::Report(const std::string& eventName, std::optional<Platform::TextMap> values) {
    const Platform::TextMap map = values.value_or(Platform::TextMap{});
    engine::Log::Infof("SDKExtendsReport: [{} | {}]", eventName, nlohmann::json(map).dump());
    RvSDK::TrackModel::ReportEvent(eventName, map, nullptr, nullptr);
}

void SDKExtendsReport::TrackInviteEntranceShow() {
    Report(SDKExtendsReportEvent::invite_entrance_show);
}

void SDKExtendsReport::TrackInvitePageShow() {
    Report(SDKExtendsReportEvent::invite_page_show);
}

void SDKExtendsReport::TrackInviteClick() {
    Report(SDKExtendsReportEvent::invite_click);
}

void SDKExtendsReport::TrackInviteEntranceClick() {
    Report(SDKExtendsReportEvent::invite_entrance_click);
}

}  // namespace Torvik::Bramble::RvSDKExtends
