#pragma once
// The ad network's report of a rewarded view, signed the way ad networks
// sign their server-to-server callbacks: HMAC-SHA256 over the report's
// fields, keyed with the ad network's own key (RewardFeatureApi.h). Computed
// alike by the desktop ad stand-in and the reward server that checks it.

#include <optional>
#include <string>
#include <string_view>

#include "platform/web/PartnerSignature.h"
#include "platform/web/RewardFeatureApi.h"

namespace platform::reward_api {

// The signed text: the four fields as name=value pairs joined with '&', in
// name order.
inline std::string AdReportText(std::string_view deviceId, std::string_view placement,
                                std::string_view timestamp, std::string_view transactionId) {
    std::string out;
    for (const auto& [name, value] :
         {std::pair{kAdReportDeviceId, deviceId}, std::pair{kAdReportPlacement, placement},
          std::pair{kAdReportTimestamp, timestamp}, std::pair{kAdReportTransactionId, transactionId}}) {
        if (!out.empty()) out += '&';
        out += name;
        out += '=';
        out += value;
    }
    return out;
}

// 64 hexadecimal digits; nothing when the digest is unavailable.
inline std::optional<std::string> AdReportSignature(std::string_view deviceId, std::string_view placement,
                                                    std::string_view timestamp,
                                                    std::string_view transactionId, std::string_view key) {
    return partner_api::HmacSha256Hex(key, AdReportText(deviceId, placement, timestamp, transactionId));
}

}  // namespace platform::reward_api
