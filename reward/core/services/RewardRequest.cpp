#include "reward/core/services/RewardRequest.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/web/SdkWebUtil.h"

namespace Torvik::Bramble::RvSDK {
namespace {

using Platform::SdkWebUtil;

// The request client's success text read as an envelope.
SdkWebUtil::TextCallback OnText(RewardRequest::Reply reply) {
    return [reply = std::move(reply)](const std::string& text) {
        if (reply) reply(Platform::ReplyEnvelope::Read(text));
    };
}

Platform::SDKGaming* Host(const RewardRequest::Fail& fail) {
    auto* host = Platform::SDKGaming::instance();
    if (!host) {
        engine::Log::Error("RewardRequest: no SDK host to send the request on");
        if (fail) fail("no SDK host");
    }
    return host;
}

}  // namespace

void RewardRequest::Post(const std::string& url, const std::string& body, Reply reply, Fail fail) {
    if (auto* host = Host(fail))
        host->StartCoroutine(
            SdkWebUtil::SendPostRequest(url, body, OnText(std::move(reply)), std::move(fail)));
}

void RewardRequest::Get(const std::string& url, Reply reply, Fail fail) {
    if (auto* host = Host(fail))
        host->StartCoroutine(
            SdkWebUtil::SendGetRequest(url, std::nullopt, OnText(std::move(reply)), std::move(fail)));
}

}  // namespace Torvik::Bramble::RvSDK
