#include "platform/bridge/KpCountryData.h"

#include "platform/web/RecordReader.h"

namespace Halvard {

bool KpCountryData::FromJson(const nlohmann::json& row, KpCountryData& out) {
    return Torvik::Bramble::RvSDK::ReadRecordInto(row, out, "KpCountryData");
}

}  // namespace Halvard
