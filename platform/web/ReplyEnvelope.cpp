/*
 * Turns a reply's text into an envelope whose defaults already mean failure, so an early return
 * needs no further setup.
 */
#include "platform/web/ReplyEnvelope.h"

#include "engine/core/Log.h"
#include "platform/web/RewardApi.h"

namespace Torvik::Bramble::Platform {
namespace api = platform::reward_api;

ReplyEnvelope ReplyEnvelope::Read(const std::string& replyText) {
    ReplyEnvelope envelope;
    // The false turns exceptions off: broken JSON gives a discarded value, which fails the
    // is_object test below.
    const nlohmann::json reply = nlohmann::json::parse(replyText, nullptr, false);
    const std::string codeKey(api::kCode);
    // contains must come before the lookup, since operator[] on a const object requires the key to
    // exist.
    if (!reply.is_object() || !reply.contains(codeKey) || !reply[codeKey].is_number_integer()) {
        engine::Log::Errorf("ReplyEnvelope: a reply of {} characters is not an envelope", replyText.size());
        return envelope;
    }
    envelope.code = reply[codeKey].get<int>();
    envelope.ok = envelope.code == api::kOk;
    const std::string messageKey(api::kMessage);
    if (reply.contains(messageKey) && reply[messageKey].is_string())
        envelope.message = reply[messageKey].get<std::string>();
    const std::string dataKey(api::kData);
    if (reply.contains(dataKey)) envelope.data = reply[dataKey];
    return envelope;
}

}  // namespace Torvik::Bramble::Platform
