#pragma once
// One request of the reward layer or the game to a server, started on the
// SDK host: the reply's envelope, or the request client's fail text. Without
// a host the request fails at once (after an error line). Every request to
// the reward server goes this way; its address is a service host of
// FrameConst followed by the endpoint's path in that service
// (platform::reward_api::InService).

#include <functional>
#include <optional>
#include <string>

#include "platform/web/ReplyEnvelope.h"
#include "platform/web/SdkWebUtil.h"

namespace Torvik::Bramble::RvSDK {

class RewardRequest {
public:
    using Reply = std::function<void(const Platform::ReplyEnvelope& reply)>;
    using Fail = std::function<void(const std::string& error)>;
    using Text = std::function<void(const std::string& reply)>;

    static void Post(const std::string& url, const std::string& body, Reply reply, Fail fail);
    // As Post, the reply's text handed on as it came.
    static void PostText(const std::string& url, const std::string& body, Text reply, Fail fail);
    // A GET; no query leaves the URL as it is.
    static void Get(const std::string& url, Reply reply, Fail fail,
                    std::optional<Platform::SdkWebUtil::Query> query = std::nullopt);
};

}  // namespace Torvik::Bramble::RvSDK
