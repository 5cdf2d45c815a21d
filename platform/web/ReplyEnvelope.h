#pragma once
// The reward server's reply envelope: a code (0 for success), an optional
// message and the data. A reply that is not a JSON object with an integer
// code reads as a failure with an empty message.

#include <string>

#include <nlohmann/json.hpp>

namespace Torvik::Bramble::Platform {

struct ReplyEnvelope {
    bool ok = false;  // code 0
    int code = -1;
    std::string message;
    nlohmann::json data;  // the data member, null when absent

    static ReplyEnvelope Read(const std::string& replyText);
};

}  // namespace Torvik::Bramble::Platform
