#include "reward/core/services/LoginInfo.h"

namespace Torvik::Bramble::RvSDK {

std::optional<std::int32_t> GameScenesMap::Flag(std::string_view name) const {
    // The declared flags, by their keys.
    const nlohmann::ordered_json flags = WriteRecord(*this);
    const auto it = flags.find(std::string(name));
    if (it == flags.end()) return std::nullopt;
    return it->get<std::int32_t>();
}

std::optional<LoginInfo> LoginInfo::FromJson(const nlohmann::json& json) {
    return ReadRecord<LoginInfo>(json, "LoginInfo");
}

nlohmann::ordered_json LoginInfo::ToJson() const {
    return WriteRecord(*this);
}

}  // namespace Torvik::Bramble::RvSDK
