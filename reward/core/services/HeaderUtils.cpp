#include "reward/core/services/HeaderUtils.h"

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/web/RequestSignature.h"
#include "platform/web/RewardApi.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/SDKConfig.h"

namespace Torvik::Bramble::RvSDK {
namespace {

std::string TextValue(const nlohmann::ordered_json& header, const char* field) {
    const auto& v = header[field];
    return v.is_string() ? v.get<std::string>() : std::string{};
}

}  // namespace

std::string HeaderUtils::UrlEncode(std::string_view text) {
    return platform::reward_api::UrlEncode(text);
}

std::string HeaderUtils::ToMD5(std::string_view text) {
    auto digest = platform::reward_api::ToMD5(text);
    if (!digest) {
        engine::Log::Error("HeaderUtils: the MD5 digest failed");
        return std::string(platform::reward_api::kSignPrefix);
    }
    return std::move(*digest);
}

std::string HeaderUtils::SignedText(std::string_view firstId, std::string_view secondId,
                                    std::string_view timestamp, std::string_view secret) {
    return platform::reward_api::SignedText(firstId, secondId, timestamp, secret);
}

std::optional<std::string> HeaderUtils::SignHeader(std::string_view header, std::int64_t seconds,
                                                   std::string_view secret) {
    auto j = nlohmann::ordered_json::parse(header, nullptr, false);
    if (!j.is_object() || !j.contains(kFirstIdField) || !j.contains(kSecondIdField)) return std::nullopt;
    const std::string timestamp = std::to_string(seconds);
    j[kTimestampField] = timestamp;
    j[kSignField] =
        ToMD5(SignedText(TextValue(j, kFirstIdField), TextValue(j, kSecondIdField), timestamp, secret));
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void HeaderUtils::ChangeHeader() {
    const auto& header = FrameConst::AdHeader();
    if (!header || header->empty()) {
        engine::Log::Warning("HeaderUtils: no request header to sign yet");
        return;
    }
    auto config = SDKConfig::Instance();
    const std::string secret = config ? config->signSecret : std::string{};
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    auto signedHeader = SignHeader(*header, seconds, secret);
    if (!signedHeader) {
        engine::Log::Warning("HeaderUtils: the request header lacks its identity fields; left unsigned");
        return;
    }
    FrameConst::AdHeader(std::move(*signedHeader));
}

}  // namespace Torvik::Bramble::RvSDK
