#include "reward/core/services/ConfigManager.h"

#include "engine/core/Log.h"

namespace Torvik::Bramble::RvSDK {

ConfigManager& ConfigManager::Instance() {
    static ConfigManager instance;
    return instance;
}

void ConfigManager::GetConfig(std::function<void(const ConfigModel&)>,
                              std::function<void(const std::string& error)> fail) {
    engine::Log::Warning("ConfigManager: the remote configuration is not available yet");
    if (fail) fail("not available");
}

}  // namespace Torvik::Bramble::RvSDK
