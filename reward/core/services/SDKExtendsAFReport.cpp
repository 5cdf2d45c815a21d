#include "reward/core/services/SDKExtendsAFReport.h"

#include "reward/core/services/TrackModel.h"

namespace Torvik::Bramble::RvSDK {

void SDKExtendsAFReport::Report(const std::string& eventName, std::optional<Platform::TextMap> values) {
    TrackModel::ReportAFEvent(eventName, values.value_or(Platform::TextMap{}), nullptr, nullptr);
}

}  // namespace Torvik::Bramble::RvSDK
