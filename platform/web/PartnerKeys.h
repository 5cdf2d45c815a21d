#pragma once
// The partner's app key and signing secret, read from their owner-only files
// in the user data folder (PartnerApi.h); never logged.

#include <filesystem>
#include <optional>
#include <string>

namespace Torvik::Bramble::Platform {

struct PartnerKeys {
    std::string appKey;
    std::string secret;

    // Both keys from `folder`; nothing after a warning when a file is
    // missing, or an error line when one is open to others, unreadable or
    // empty.
    static std::optional<PartnerKeys> Read(const std::filesystem::path& folder);
    // The first line of a key file only its owner may read or write, with
    // the same warnings and error lines.
    static std::optional<std::string> ReadKeyFile(const std::filesystem::path& file);
};

}  // namespace Torvik::Bramble::Platform
