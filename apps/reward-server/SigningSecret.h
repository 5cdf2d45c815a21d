#pragma once
// The signing secret shared by the server and the game: one line in an
// owner-only file, made on first use.

#include <filesystem>
#include <optional>
#include <string>

namespace reward_server {

class SigningSecret {
public:
    // Reads the secret from `file`, first writing a fresh random one (mode
    // 0600) when the file is missing. Nothing, after an error line, when the
    // file cannot be made or read, is open to others, or holds no secret.
    // `what` names the secret in the log lines.
    static std::optional<std::string> LoadOrCreate(const std::filesystem::path& file,
                                                   const std::string& what = "signing secret");
};

}  // namespace reward_server
