#include "platform/desktop/DesktopServerRequest.h"

#include <memory>

#include <fmt/format.h>

#include "engine/net/WebRequest.h"
#include "platform/web/ReplyEnvelope.h"
#include "platform/web/RewardApi.h"
#include "platform/web/RewardServerAddress.h"

namespace Torvik::Bramble::Platform {
namespace api = platform::reward_api;

void DesktopServerRequest::Post(std::string_view path, const nlohmann::json& body,
                                const std::string& adHeader, Reply reply, Failed failed) {
    const std::string& base = RewardServerAddress::Get();
    if (base.empty()) return failed("no reward server address is set");
    engine::WebRequest::Headers headers = {
        {"Content-Type", "application/json"},
        {std::string(api::kClientHeaderName), std::string(api::kClientHeaderValue)}};
    if (!adHeader.empty()) headers[std::string(api::kAdHeaderName)] = adHeader;
    const std::string url = base + std::string(path);
    auto done = [url, reply = std::move(reply), failed = std::move(failed)](const engine::WebRequest& r) {
        if (r.isNetworkError()) return failed(fmt::format("{}: {}", url, r.error()));
        if (r.responseCode() != 200) return failed(fmt::format("{}: HTTP status {}", url, r.responseCode()));
        const ReplyEnvelope envelope = ReplyEnvelope::Read(r.text());
        if (envelope.ok) return reply(envelope.data);
        if (envelope.code < 0) return failed(fmt::format("{}: the reply is not an envelope", url));
        failed(fmt::format("{}: refused with code {}: {}", url, envelope.code, envelope.message));
    };
    auto request = engine::WebRequest::Post(url, body.dump(), std::move(headers), kTimeoutSeconds);
    // A request that could not start has ended already.
    if (request->isDone())
        done(*request);
    else
        request->completed = std::move(done);
}

}  // namespace Torvik::Bramble::Platform
