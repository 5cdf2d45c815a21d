#include "reward/core/services/HeaderUtils.h"

#include <chrono>
#include <iterator>
#include <string>

#include <openssl/evp.h>
#include <utf8.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/web/RewardApi.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/SDKConfig.h"

namespace Torvik::Bramble::RvSDK {
namespace {

constexpr std::string_view kReserved = "@&;:<>=?'/!#%+$,{}|^[]\"\\`";
constexpr std::string_view kReplacementEscape = "%EF%BF%BD";

void AppendEscaped(std::string& out, char16_t unit) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string bytes;
    utf8::append(static_cast<char32_t>(unit), std::back_inserter(bytes));
    for (unsigned char b : bytes) {
        out += '%';
        out += hex[b >> 4];
        out += hex[b & 0xF];
    }
}

std::string TextValue(const nlohmann::ordered_json& header, const char* field) {
    const auto& v = header[field];
    return v.is_string() ? v.get<std::string>() : std::string{};
}

}  // namespace

std::string HeaderUtils::UrlEncode(std::string_view text) {
    const std::string valid = utf8::replace_invalid(std::string(text));
    const std::u16string units = utf8::utf8to16(valid);
    std::string out;
    out.reserve(units.size());
    for (char16_t unit : units) {
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            out += kReplacementEscape;
        } else if (unit < 32 || unit > 126 ||
                   kReserved.find(static_cast<char>(unit)) != std::string_view::npos) {
            AppendEscaped(out, unit);
        } else {
            out += static_cast<char>(unit);
        }
    }
    return out;
}

std::string HeaderUtils::ToMD5(std::string_view text) {
    const std::string escaped = UrlEncode(text);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    std::string out(platform::reward_api::kSignPrefix);
    if (EVP_Digest(escaped.data(), escaped.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        engine::Log::Error("HeaderUtils: the MD5 digest failed");
        return out;
    }
    static constexpr char hex[] = "0123456789abcdef";
    for (unsigned int i = 0; i < size; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xF];
    }
    return out;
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
