#include "reward/core/services/LoginInfo.h"

namespace Torvik::Bramble::RvSDK {

std::optional<std::int32_t> GameScenesMap::Flag(std::string_view name) const {
    std::optional<std::int32_t> flag;
    std::apply(
        [&](const auto&... member) {
            ((name == member.key ? (void)(flag = this->*member.field) : void()), ...);
        },
        Members());
    return flag;
}

std::optional<LoginInfo> LoginInfo::FromJson(const nlohmann::json& json) {
    return ReadRecord<LoginInfo>(json, "LoginInfo");
}

nlohmann::ordered_json LoginInfo::ToJson() const {
    return WriteRecord(*this);
}

}  // namespace Torvik::Bramble::RvSDK
