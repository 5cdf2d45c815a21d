/*
 * Sends the reward layer's web requests and turns each outcome into a callback. Both senders fetch
 * the login's ad header first and give up through fail without it; then they choose headers by
 * destination, wait, and judge the finished request by one shared test. GetConfig builds on the
 * POST sender and adds the reading of the envelope and the record, while a ping bypasses login and
 * headers. The hooks and settings are static and read when a request is made, so the reward layer
 * must set them beforehand.
 */
#include "platform/web/SdkWebUtil.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "framework/core/text/SecretMask.h"
#include "platform/bridge/SDKGaming.h"
#include "platform/web/ReplyEnvelope.h"
#include "platform/web/RewardApi.h"

namespace Torvik::Bramble::Platform {
namespace api = platform::reward_api;
namespace {

// The log masks the protocol's secret members by these names.
static_assert(api::kHeaderSign == Corvane::SecretMask::kSignKey);
static_assert(api::kAdHeader == Corvane::SecretMask::kAdHeaderKey);
static_assert(api::kHeaderToken == Corvane::SecretMask::kTokenPart);

// An unset hook and a login that has not succeeded look the same here: both give no value, which
// the senders turn into their not-logged-in failure.
std::optional<std::string> AdHeader() {
    return SdkWebUtil::loginAdHeader ? SdkWebUtil::loginAdHeader() : std::nullopt;
}

// The signed header carries the login's token: it goes to the reward
// server's origin only, never to an outside service (while no server is
// known, it goes along).
engine::WebRequest::Headers RequestHeaders(const std::string& url, const std::string& adHeader) {
    engine::WebRequest::Headers headers{
        {std::string(api::kClientHeaderName), std::string(api::kClientHeaderValue)},
        {"Content-Type", "application/json"}};
    // An address without a readable origin gives no value. Two missing values would compare equal,
    // so the origin must exist before the comparison counts.
    const auto origin = engine::WebRequest::OriginOf(url);
    if (!SdkWebUtil::serverHost ||
        (origin && origin == engine::WebRequest::OriginOf(SdkWebUtil::serverHost())))
        headers[std::string(api::kAdHeaderName)] = adHeader;
    return headers;
}

// Exactly 200 is a success: a 201 or 204 takes the failure path although the server answered.
bool Succeeded(const engine::WebRequest& r) {
    return !r.isNetworkError() && r.responseCode() == 200;
}

// Callbacks are optional, and invoking an empty std::function would throw.
void Call(const SdkWebUtil::TextCallback& callback, const std::string& text) {
    if (callback) callback(text);
}

}  // namespace

// The strings and callbacks are taken by value because the routine is still using them after the
// call that created it has returned; references could dangle across the wait.
engine::Routine SdkWebUtil::SendPostRequest(std::string url, std::string bodyStr, TextCallback success,
                                            TextCallback fail) {
    const std::optional<std::string> adHeader = AdHeader();
    if (!adHeader) {
        Call(fail, kPostNotLoggedIn);
        co_return;
    }
    // An empty body text sends no body.
    std::shared_ptr<engine::WebRequest> request =
        engine::WebRequest::Post(url, bodyStr, RequestHeaders(url, *adHeader), settings.postTimeoutSeconds);
    // Capturing by reference works because `request` lives in the suspended routine's frame for
    // the whole wait.
    co_await engine::WaitUntil{[&] { return request->isDone(); }};
    if (Succeeded(*request)) {
        engine::Log::Infof("SdkWebUtil POST {} body {} reply {} status {}", url, ForLog(bodyStr),
                           ForLog(request->text()), request->responseCode());
        Call(success, request->text());
    } else {
        // An HTTP failure still hands its reply text to fail, so a 500 with a JSON body arrives
        // there as that JSON.
        engine::Log::Infof("SdkWebUtil POST {} body {} failed: {} reply {} status {}", url, ForLog(bodyStr),
                           request->error(), ForLog(request->text()), request->responseCode());
        // A transport failure hands on no text, even of a partial reply.
        Call(fail, request->isNetworkError() ? std::string() : request->text());
    }
}

// Differs from the POST in what the callbacks receive: success gets the reply after CleanReply,
// and fail gets an error text instead of the server's body.
engine::Routine SdkWebUtil::SendGetRequest(std::string url, std::optional<Query> data, TextCallback success,
                                           TextCallback fail) {
    const std::optional<std::string> adHeader = AdHeader();
    if (!adHeader) {
        engine::Log::Error(kGetNotLoggedIn);
        Call(fail, kGetNotLoggedIn);
        co_return;
    }
    const std::string finalUrl = BuildUrl(url, data);
    std::shared_ptr<engine::WebRequest> request =
        engine::WebRequest::Get(finalUrl, settings.getTimeoutSeconds, RequestHeaders(finalUrl, *adHeader));
    co_await engine::WaitUntil{[&] { return request->isDone(); }};
    AnswerGet(*request, "SdkWebUtil", finalUrl, success, fail);
}

// Reads the result at once without waiting, so the request must already be done.
void SdkWebUtil::AnswerGet(const engine::WebRequest& request, const std::string& who,
                           const std::string& logUrl, const TextCallback& success, const TextCallback& fail) {
    if (Succeeded(request)) {
        const std::string text = CleanReply(request.text());
        engine::Log::Infof("{} GET {} reply {} status {}", who, logUrl, ForLog(text), request.responseCode());
        Call(success, text);
        return;
    }
    // A reply body is not handed on; the error names the failure.
    const std::string error =
        request.error().empty() ? fmt::format("HTTP status {}", request.responseCode()) : request.error();
    // When the request has no error text the status stands in: a 404 reaches fail as "HTTP status
    // 404".
    engine::Log::Infof("{} GET {} failed: {} status {}", who, logUrl, error, request.responseCode());
    Call(fail, error);
}

namespace {

engine::Routine PingRoutine(std::string fullUrl, int timeoutSeconds) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(fullUrl, timeoutSeconds);
    co_await engine::WaitUntil{[&] { return request->isDone(); }};
    engine::Log::Infof("SdkWebUtil ping {} {} status {}", fullUrl,
                       request->isNetworkError()
                           ? request->error()
                           : SdkWebUtil::ForLog(SdkWebUtil::CleanReply(request->text())),
                       request->responseCode());
}

}  // namespace

// Each failure, from a missing host to a malformed record, goes through `failed`, which adds the
// log prefix before calling fail. The lambdas copy the callbacks because they run after this
// method has returned.
void SdkWebUtil::GetConfig(ConfigCallback success, TextCallback fail) {
    auto failed = [fail](const std::string& text) {
        engine::Log::Warningf("{}{}", kConfigFailPrefix, text);
        Call(fail, text);
    };
    SDKGaming* host = SDKGaming::instance();
    if (!host) return failed("no SDK host");
    if (!serverHost) return failed("no server host");
    auto replied = [success, failed](const std::string& text) {
        const ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        if (!envelope.ok) return failed(envelope.message);
        // Data that is not an object, or lacks the key, is passed on as JSON null. Calling value()
        // on a non-object would throw inside the reply callback.
        const std::string key(api::kConfig);
        const std::optional<RvSDK::ConfigModel> model = RvSDK::ConfigModel::FromJson(
            envelope.data.is_object() ? envelope.data.value(key, nlohmann::json()) : nlohmann::json());
        if (!model) return failed("malformed configuration record");
        if (success) success(*model);
    };
    // A transport failure reaches `failed` as an empty text, so the warning then ends after its
    // prefix; the POST's own log line names the cause.
    host->StartCoroutine(SendPostRequest(serverHost() + std::string(api::kConfigPath),
                                         std::string(api::kConfigBody), replied, failed));
}

void SdkWebUtil::PingUrl(const std::string& fullUrl) {
    SDKGaming* host = SDKGaming::instance();
    if (!host) {
        engine::Log::Errorf("SdkWebUtil: no SDK host to ping {}", fullUrl);
        return;
    }
    host->StartCoroutine(PingRoutine(fullUrl, settings.getTimeoutSeconds));
}

// The search resumes behind the inserted slash, so replaced text is not scanned again and the loop
// ends. For example, a\/b\/c becomes a/b/c.
std::string SdkWebUtil::CleanReply(std::string text) {
    const std::string from = kCleanFrom;
    const std::string to = kCleanTo;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// With url "u" and the pairs a, 1 and b, 2 the result is "u?a=1&b=2"; an empty list gives "u?" and
// no list gives "u".
std::string SdkWebUtil::BuildUrl(const std::string& url, const std::optional<Query>& data) {
    if (!data) return url;
    std::string query;
    for (std::size_t i = 0; i < data->size(); ++i) {
        if (i > 0) query += kPairSeparator;
        query += fmt::format(kPairFormat, (*data)[i].first, (*data)[i].second);
    }
    return fmt::format(kJoinFormat, url, query);
}

std::string SdkWebUtil::ForLog(const std::string& text) {
    return Corvane::SecretMask::ForLog(text);
}

// Leaves currencyIcons alone; the engine's reset hook clears that one separately.
void SdkWebUtil::ResetForTests() {
    loginAdHeader = nullptr;
    serverHost = nullptr;
    settings = {};
}

}  // namespace Torvik::Bramble::Platform
