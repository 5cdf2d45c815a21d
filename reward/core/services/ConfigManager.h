#pragma once
// The remote configuration fetched after a login that asks for it: the home
// screen's promotional banner and the offer wall's placements.

#include <functional>
#include <string>

namespace Torvik::Bramble::RvSDK {

struct ConfigModel;

class ConfigManager {
public:
    static ConfigManager& Instance();

    // Fetches the record from the server; either callback may be empty.
    void GetConfig(std::function<void(const ConfigModel&)> success,
                   std::function<void(const std::string&)> fail);
};

}  // namespace Torvik::Bramble::RvSDK
