#include "platform/web/ConfigModel.h"

namespace Torvik::Bramble::RvSDK {

std::optional<ConfigModel> ConfigModel::FromJson(const nlohmann::json& json) {
    if (json.is_null()) return ConfigModel{};
    return ReadRecord<ConfigModel>(json, "ConfigModel");
}

}  // namespace Torvik::Bramble::RvSDK
