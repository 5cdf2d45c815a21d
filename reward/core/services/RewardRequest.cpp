#include "reward/core/services/RewardRequest.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "platform/bridge/PlatformUtil.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/web/RewardApi.h"
#include "platform/web/SdkWebUtil.h"
#include "reward/core/services/FrameConst.h"
#include "reward/core/services/StatusReply.h"

namespace Torvik::Bramble::RvSDK {
namespace {

using Platform::SdkWebUtil;

// One send of a request: a POST of `body`, or a GET of `query` when there
// is no body.
struct Send {
    std::string url;
    std::optional<std::string> body;
    std::optional<SdkWebUtil::Query> query;
    RewardRequest::Text reply;
    RewardRequest::Fail fail;
};

Platform::SDKGaming* Host(const RewardRequest::Fail& fail) {
    auto* host = Platform::SDKGaming::instance();
    if (!host) {
        engine::Log::Error("RewardRequest: no SDK host to send the request on");
        if (fail) fail("no SDK host");
    }
    return host;
}

void Start(Send send, bool retried);

// The request client's success text read as an envelope. Expired credentials
// log in again once and send the request once more; a failed login hands the
// refusal on.
SdkWebUtil::TextCallback OnText(Send send, bool retried) {
    return [send = std::move(send), retried](const std::string& text) {
        if (retried || Platform::ReplyEnvelope::Read(text).code != platform::reward_api::kExpired) {
            if (send.reply) send.reply(text);
            return;
        }
        engine::Log::Info("RewardRequest: the login has expired; logging in again");
        // The new login's header signs the requests from now on; the login
        // record the SDK keeps stays the first one.
        Platform::PlatformUtil::GetInstance().LoginAgain([send, text](const std::string& answer) {
            const StatusReply login = StatusReply::Parse(answer);
            if (login.status == StatusReply::Status::Other) return;
            if (login.status == StatusReply::Status::Success && login.parts.size() > 2 &&
                !login.parts[2].empty()) {
                FrameConst::AdHeader(login.parts[2]);
                return Start(send, true);
            }
            engine::Log::Warning("RewardRequest: logging in again failed");
            if (send.reply) send.reply(text);
        });
    };
}

void Start(Send send, bool retried) {
    auto* host = Host(send.fail);
    if (!host) return;
    auto fail = send.fail;
    const std::string url = send.url;
    if (send.body) {
        const std::string body = *send.body;
        host->StartCoroutine(SdkWebUtil::SendPostRequest(url, body, OnText(std::move(send), retried), fail));
    } else {
        auto query = send.query;
        host->StartCoroutine(
            SdkWebUtil::SendGetRequest(url, std::move(query), OnText(std::move(send), retried), fail));
    }
}

}  // namespace

namespace {

RewardRequest::Text ReadEnvelope(RewardRequest::Reply reply) {
    return [reply = std::move(reply)](const std::string& text) {
        if (reply) reply(Platform::ReplyEnvelope::Read(text));
    };
}

}  // namespace

void RewardRequest::Post(const std::string& url, const std::string& body, Reply reply, Fail fail) {
    Start({url, body, std::nullopt, ReadEnvelope(std::move(reply)), std::move(fail)}, false);
}

void RewardRequest::PostText(const std::string& url, const std::string& body, Text reply, Fail fail) {
    Start({url, body, std::nullopt, std::move(reply), std::move(fail)}, false);
}

void RewardRequest::Get(const std::string& url, Reply reply, Fail fail,
                        std::optional<SdkWebUtil::Query> query) {
    Start({url, std::nullopt, std::move(query), ReadEnvelope(std::move(reply)), std::move(fail)}, false);
}

}  // namespace Torvik::Bramble::RvSDK
