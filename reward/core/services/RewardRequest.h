#pragma once
// One request of a reward model to the reward server, started on the SDK
// host: the reply's envelope, or the request client's fail text. Without a
// host the request fails at once (after an error line).

#include <functional>
#include <string>

#include "platform/web/ReplyEnvelope.h"

namespace Torvik::Bramble::RvSDK {

class RewardRequest {
public:
    using Reply = std::function<void(const Platform::ReplyEnvelope& reply)>;
    using Fail = std::function<void(const std::string& error)>;
    using Text = std::function<void(const std::string& reply)>;

    static void Post(const std::string& url, const std::string& body, Reply reply, Fail fail);
    // As Post, the reply's text handed on as it came.
    static void PostText(const std::string& url, const std::string& body, Text reply, Fail fail);
    // A GET without a query.
    static void Get(const std::string& url, Reply reply, Fail fail);
};

}  // namespace Torvik::Bramble::RvSDK
