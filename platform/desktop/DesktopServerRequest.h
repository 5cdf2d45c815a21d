#pragma once
// One request of the desktop device side to the reward server: a JSON body
// posted to a path under RewardServerAddress, with the login's signed header
// when there is one, and the reply's envelope read. Exactly one of `reply`
// (the envelope's data, code 0) and `failed` (why, fit for the log: never a
// body or a header) runs, on the main thread.

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Torvik::Bramble::Platform {

class DesktopServerRequest {
public:
    static constexpr int kTimeoutSeconds = 20;

    using Reply = std::function<void(const nlohmann::json& data)>;
    using Failed = std::function<void(const std::string& why)>;

    // An empty `adHeader` sends none (the login needs none).
    static void Post(std::string_view path, const nlohmann::json& body, const std::string& adHeader,
                     Reply reply, Failed failed);
};

}  // namespace Torvik::Bramble::Platform
