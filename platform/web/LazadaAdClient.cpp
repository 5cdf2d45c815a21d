#include "platform/web/LazadaAdClient.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/web/PartnerApi.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardServerAddress.h"

namespace Torvik::Bramble::Platform {
namespace partner = platform::partner_api;
namespace {

constexpr const char* kMasked = "***";
constexpr const char* kTimestampFormat = "{}";

LazadaCampaign Row(const std::string& id, const char* type) {
    return {id,
            type,
            "lazada://th/campaign?id=" + id,
            "https://c.lazada.co.th/t/c." + id,
            "https://ad.lazada.co.th/imp?cid=" + id,
            "https://ad.lazada.co.th/clk?cid=" + id};
}

std::vector<LazadaCampaign> MakeCampaigns() {
    std::vector<LazadaCampaign> rows{Row("LZD-CPN-0001", "voucher")};
    for (int i = 2; i <= 12; ++i) rows.push_back(Row(fmt::format("LZD-CPN-{:04}", i), "coupon"));
    return rows;
}

std::string NowMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return fmt::format(kTimestampFormat, std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void Call(const LazadaAdClient::TextCallback& callback, const std::string& text) {
    if (callback) callback(text);
}

// A text member of an object, empty when missing or not a text.
std::string TextOf(const nlohmann::json& object, std::string_view key) {
    const auto it = object.find(std::string(key));
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

LazadaRatData ReadData(const nlohmann::json& data) {
    LazadaRatData out;
    if (!data.is_object()) return out;
    out.token = TextOf(data, partner::kToken);
    const auto items = data.find(std::string(partner::kItems));
    if (items == data.end() || !items->is_array()) return out;
    for (const auto& item : *items) {
        if (!item.is_object()) continue;
        const auto eligible = item.find(std::string(partner::kEligible));
        out.items.push_back({TextOf(item, partner::kCampaignId), TextOf(item, partner::kAdgroupId),
                             eligible != item.end() && eligible->is_boolean() && eligible->get<bool>()});
    }
    return out;
}

}  // namespace

const std::vector<LazadaCampaign>& LazadaAdClient::Campaigns() {
    static const std::vector<LazadaCampaign> table = MakeCampaigns();
    return table;
}

std::string LazadaAdClient::CampaignIds() {
    nlohmann::json ids = nlohmann::json::array();
    for (const auto& campaign : Campaigns()) ids.push_back(campaign.campaignId);
    return ids.dump();
}

LazadaAdClient::Parameters LazadaAdClient::RequestParameters(const PartnerKeys& keys,
                                                             const std::string& timestamp,
                                                             const std::string& countryCode,
                                                             const std::string& gaid,
                                                             const std::string& alternativeId) {
    Parameters p{{std::string(partner::kAppKey), keys.appKey},
                 {std::string(partner::kTimestamp), timestamp},
                 {std::string(partner::kSignMethod), std::string(partner::kSignMethodValue)},
                 {std::string(partner::kCountry), countryCode},
                 {std::string(partner::kAccount), kAccount}};
    if (!gaid.empty())
        p.emplace_back(partner::kDevice, gaid);
    else if (!alternativeId.empty())
        p.emplace_back(partner::kAlternativeDevice, alternativeId);
    p.emplace_back(partner::kCampaigns, CampaignIds());
    return p;
}

std::optional<std::string> LazadaAdClient::SignedUrl(const std::string& baseUrl, Parameters parameters,
                                                     const std::string& secret) {
    const std::optional<std::string> sign = partner::Sign(parameters, secret);
    if (!sign) return std::nullopt;
    parameters.emplace_back(partner::kSign, *sign);
    return SdkWebUtil::BuildUrl(baseUrl, parameters);
}

std::string LazadaAdClient::UrlForLog(const std::string& url) {
    std::string out = url;
    for (std::string_view name : {partner::kAppKey, partner::kSign}) {
        for (const char* before : {"?", SdkWebUtil::kPairSeparator}) {
            const std::string lead = before + std::string(name) + std::string(partner::kJoiner);
            const auto at = out.find(lead);
            if (at == std::string::npos) continue;
            const auto start = at + lead.size();
            const auto end = out.find(SdkWebUtil::kPairSeparator, start);
            out.replace(start, end == std::string::npos ? std::string::npos : end - start, kMasked);
        }
    }
    return out;
}

std::shared_ptr<engine::WebRequest> LazadaAdClient::Send(const std::string& finalUrl) {
    namespace api = platform::reward_api;
    return engine::WebRequest::Get(
        finalUrl, kTimeoutSeconds,
        {{std::string(api::kClientHeaderName), std::string(api::kClientHeaderValue)}});
}

engine::Routine LazadaAdClient::SignedRequestRoutine(std::string countryCode, std::string gaid,
                                                     std::string alternativeId, TextCallback success,
                                                     TextCallback fail) {
    const std::string& server = RewardServerAddress::Get();
    if (server.empty()) {
        engine::Log::Error(kNoServer);
        Call(fail, kNoServer);
        co_return;
    }
    const std::optional<PartnerKeys> keys = PartnerKeys::Read(engine::Paths::UserDataDir());
    if (!keys) {
        engine::Log::Warning(kNoKeys);
        Call(fail, kNoKeys);
        co_return;
    }
    const std::optional<std::string> finalUrl = SignedUrl(
        server + std::string(partner::kTargetingPath),
        RequestParameters(*keys, NowMilliseconds(), countryCode, gaid, alternativeId), keys->secret);
    if (!finalUrl) {
        engine::Log::Error(kNoSignature);
        Call(fail, kNoSignature);
        co_return;
    }
    std::shared_ptr<engine::WebRequest> request = Send(*finalUrl);
    co_await engine::WaitUntil{[&] { return request->isDone(); }};
    SdkWebUtil::AnswerGet(*request, "LazadaAdClient", UrlForLog(*finalUrl), success, fail);
}

LazadaBean LazadaAdClient::ReadAnswer(const std::string& text) {
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (!answer.is_object()) {
        engine::Log::Warning("LazadaAdClient: the answer is not a JSON object");
        return {};
    }
    const auto code = answer.find(std::string(partner::kCode));
    if (code == answer.end() || !code->is_string() || code->get<std::string>() != partner::kSuccess) {
        engine::Log::Infof("LazadaAdClient: refused with code {} {}",
                           code == answer.end() ? std::string("(none)") : code->dump(),
                           TextOf(answer, partner::kMessage));
        return {};
    }
    const auto data = answer.find(std::string(partner::kData));
    const LazadaRatData rat = ReadData(data == answer.end() ? nlohmann::json() : *data);
    for (const LazadaRatItem& item : rat.items) {
        if (!item.eligible) continue;
        const auto& table = Campaigns();
        const auto row = std::find_if(table.begin(), table.end(), [&](const LazadaCampaign& c) {
            return c.campaignId == item.campaignId;
        });
        if (row == table.end()) continue;
        std::optional<std::string> uuid = partner::RandomUuid();
        if (!uuid) {
            engine::Log::Error("LazadaAdClient: no random bytes for an event id");
            return {};
        }
        std::string eventId = *uuid;
        const std::string from = kEventIdFrom;
        for (auto at = eventId.find(from); at != std::string::npos;
             at = eventId.find(from, at + std::string_view(kEventIdTo).size()))
            eventId.replace(at, from.size(), kEventIdTo);
        return LazadaBean{.show = true,
                          .token = rat.token,
                          .eventId = std::move(eventId),
                          .campaignId = item.campaignId,
                          .campaignType = row->campaignType,
                          .deeplink = row->deeplink,
                          .clickUrl = row->clickUrl,
                          .impressionTrackingUrl = row->impressionTrackingUrl,
                          .clickTrackingUrl = row->clickTrackingUrl};
    }
    return {};
}

void LazadaAdClient::RatRequest(const std::string& gaid, const std::string& countryCode,
                                BeanCallback finish) {
    auto done = [finish](const LazadaBean& bean) {
        if (finish) finish(bean);
    };
    SDKGaming* host = SDKGaming::instance();
    if (!host) {
        engine::Log::Error("LazadaAdClient: no SDK host to ask the partner");
        return done({});
    }
    host->StartCoroutine(SignedRequestRoutine(
        countryCode, gaid, kAlternativeId, [done](const std::string& text) { done(ReadAnswer(text)); },
        [done](const std::string&) { done({}); }));
}

}  // namespace Torvik::Bramble::Platform
