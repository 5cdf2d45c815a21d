/*
 * Checks a signed query and answers which of the campaigns it lists the device may be shown. Load
 * must have succeeded before Handle runs, since Handle compares against the app key and signs with
 * the secret that Load sets. Handle splits the target into ordered pairs, then checks presence,
 * app key, signature, time stamp and campaign list in that order, and the first failure decides
 * the answer. It changes no member, so requests share only the two loaded keys.
 */
#include "apps/reward-server/modules/PartnerService.h"

#include <openssl/crypto.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "apps/reward-server/SigningSecret.h"
#include "engine/core/Log.h"
#include "platform/web/PartnerApi.h"
#include "platform/web/PartnerSignature.h"

namespace reward_server {
namespace partner = platform::partner_api;
namespace {

// The unescaped query of a target, pair by pair in its order.
partner::Parameters ParseQuery(std::string_view target) {
    partner::Parameters out;
    const auto mark = target.find('?');
    if (mark == std::string_view::npos) return out;
    std::string_view query = target.substr(mark + 1);
    while (!query.empty()) {
        const auto end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        const auto joiner = pair.find(partner::kJoiner);
        // A pair without a joiner is kept as a name with an empty value, so it still takes part in
        // the signature.
        if (joiner == std::string_view::npos)
            out.emplace_back(std::string(pair), std::string());
        else
            out.emplace_back(std::string(pair.substr(0, joiner)),
                             std::string(pair.substr(joiner + partner::kJoiner.size())));
        // Needed before the step below: npos + 1 wraps to 0, which would remove nothing and repeat
        // the last pair forever.
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return out;
}

std::optional<std::string> Find(const partner::Parameters& parameters, std::string_view name) {
    // With a repeated name the first pair wins. The value is returned as a copy, so it outlives
    // later changes to the list.
    for (const auto& [key, value] : parameters)
        if (key == name) return value;
    return std::nullopt;
}

std::optional<long long> ParseMilliseconds(const std::string& text) {
    // Eighteen digits at most, so the value stays below 10^18 and can't overflow a long long.
    // Signs, blanks and points are refused by the digit check.
    if (text.empty() || text.size() > 18) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// FNV-1a: the same device picks the same campaign on every run.
std::uint32_t StableHash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    // The bytes are taken as unsigned so that non-ASCII text hashes alike whether or not char is
    // signed; the product wraps modulo 2^32, as the hash requires.
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

RewardReply Answer(std::string_view code, std::string_view message, const nlohmann::json& data = nullptr) {
    nlohmann::json body{{partner::kCode, code}, {partner::kMessage, message}};
    if (!data.is_null()) body[std::string(partner::kData)] = data;
    // Refusals carry 200 as well; a caller tells them apart by the code in the body.
    return {200, body.dump()};
}

RewardReply Refuse(std::string_view code, std::string_view message) {
    engine::Log::Infof("reward server: partner request refused: {}", code);
    return Answer(code, message);
}

}  // namespace

PartnerService::PartnerService(const ModuleContext& context)
    : folder_(context.settings.secretFile.parent_path()) {}

bool PartnerService::Load() {
    auto appKey = SigningSecret::LoadOrCreate(folder_ / partner::kAppKeyFileName, "partner app key");
    auto secret = SigningSecret::LoadOrCreate(folder_ / partner::kSecretFileName, "partner secret");
    if (!appKey || !secret) {
        engine::Log::Error("reward server: the partner keys are unavailable");
        return false;
    }
    // Set only once both files have given a value, so a failed load never leaves one key without
    // the other.
    appKey_ = std::move(*appKey);
    secret_ = std::move(*secret);
    return true;
}

std::vector<RawRoute> PartnerService::RawRoutes() {
    return {{partner::kTargetingPath, [this](std::string_view target) { return Handle(target); }}};
}

RewardReply PartnerService::Handle(std::string_view target) const {
    partner::Parameters parameters = ParseQuery(target);
    const auto appKey = Find(parameters, partner::kAppKey);
    const auto timestamp = Find(parameters, partner::kTimestamp);
    const auto sign = Find(parameters, partner::kSign);
    const auto campaigns = Find(parameters, partner::kCampaigns);
    if (!appKey || !timestamp || !sign || !campaigns || sign->empty())
        return Refuse(partner::kMissingParameter, "a required parameter is missing");
    if (*appKey != appKey_) return Refuse(partner::kInvalidAppKey, "unknown app key");
    // The signature can't cover itself, so every pair of that name goes before the rest is signed.
    // The copy in sign was taken earlier and stays valid.
    std::erase_if(parameters, [](const auto& p) { return p.first == partner::kSign; });
    const std::optional<std::string> expected = partner::Sign(parameters, secret_);
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides; its time doesn't depend on where they differ. An absent sign method is an empty
    // optional, which equals no string, so it is refused too.
    if (!expected || expected->size() != sign->size() ||
        CRYPTO_memcmp(expected->data(), sign->data(), sign->size()) != 0 ||
        Find(parameters, partner::kSignMethod) != std::string(partner::kSignMethodValue))
        return Refuse(partner::kInvalidSignature, "the signature does not match");
    const auto sent = ParseMilliseconds(*timestamp);
    const long long now = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    // The window reaches both ways, so a sender's clock may run behind or ahead; a stamp exactly
    // on either edge still passes.
    if (!sent || *sent < now - partner::kTimestampWindowMs || *sent > now + partner::kTimestampWindowMs)
        return Refuse(partner::kExpiredRequest, "the time stamp is too far from the server's clock");
    const nlohmann::json ids = nlohmann::json::parse(*campaigns, nullptr, false);
    if (!ids.is_array() || ids.empty())
        return Refuse(partner::kMissingParameter, "the campaigns are not a list of ids");
    // The alternative name counts only when the first is absent, not when it is present but empty.
    const std::string device = Find(parameters, partner::kDevice)
                                   .value_or(Find(parameters, partner::kAlternativeDevice).value_or(""));
    // Devices without an id are shown nothing; others one campaign of the list.
    const std::size_t chosen = device.empty() ? ids.size() : StableHash(device) % ids.size();
    // An index equal to the list's size is never reached below, so without a device nothing is
    // eligible. The device "a" hashes to 3826002220, which modulo three campaigns is 1: the second
    // is eligible. Changing the list's length or order can change a device's pick.
    nlohmann::json items = nlohmann::json::array();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // One id that is no text refuses the whole request; the items gathered so far are dropped.
        if (!ids[i].is_string()) return Refuse(partner::kMissingParameter, "a campaign id is not a text");
        items.push_back({{partner::kCampaignId, ids[i]},
                         {partner::kAdgroupId, "ag-" + ids[i].get<std::string>()},
                         {partner::kEligible, i == chosen}});
    }
    const auto token = partner::RandomUuid();
    if (!token) return Answer("ServerError", "no random bytes");
    return Answer(partner::kSuccess, "", {{partner::kItems, items}, {partner::kToken, *token}});
}

}  // namespace reward_server
