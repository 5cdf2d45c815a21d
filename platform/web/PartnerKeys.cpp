#include "platform/web/PartnerKeys.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/web/PartnerApi.h"

namespace Torvik::Bramble::Platform {
std::optional<std::string> PartnerKeys::ReadKeyFile(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (ec || !fs::is_regular_file(st)) {
        engine::Log::Warningf("PartnerKeys: no key file at {}", file.string());
        return std::nullopt;
    }
    if ((st.permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
        engine::Log::Errorf("PartnerKeys: {} may be read by others than its owner; make it 0600",
                            file.string());
        return std::nullopt;
    }
    std::string text;
    if (!engine::ReadFile(file, text)) {
        engine::Log::Errorf("PartnerKeys: cannot read {}", file.string());
        return std::nullopt;
    }
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    if (line.empty()) {
        engine::Log::Errorf("PartnerKeys: {} holds no key", file.string());
        return std::nullopt;
    }
    return line;
}

std::optional<PartnerKeys> PartnerKeys::Read(const std::filesystem::path& folder) {
    namespace api = platform::partner_api;
    auto appKey = ReadKeyFile(folder / api::kAppKeyFileName);
    auto secret = ReadKeyFile(folder / api::kSecretFileName);
    if (!appKey || !secret) return std::nullopt;
    return PartnerKeys{std::move(*appKey), std::move(*secret)};
}

}  // namespace Torvik::Bramble::Platform
