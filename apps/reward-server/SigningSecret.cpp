/*
 * Loads a secret from a file or makes one when there is none. LoadOrCreate lets only a missing
 * file reach Create; an existing one must pass the permission check, the read and the length check
 * in turn. Every failure is logged and gives an empty result, never a replacement secret.
 */
#include "apps/reward-server/SigningSecret.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace reward_server {
namespace {

// Written as two hex digits a byte, so a new secret has 64 characters, well over the minimum
// checked on loading.
constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kMinSecretLength = 16;

std::optional<std::string> Create(const std::filesystem::path& file, const std::string& what) {
    unsigned char bytes[kSecretBytes];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        engine::Log::Errorf("reward server: no random bytes for a {}", what);
        return std::nullopt;
    }
    std::string secret;
    static constexpr char kHex[] = "0123456789abcdef";
    for (unsigned char b : bytes) {
        secret += kHex[b >> 4];
        secret += kHex[b & 15];
    }
    std::error_code ec;
    // An error here is not looked at, because a folder that is still missing makes the open below
    // fail.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // O_EXCL makes this fail if another process created the file after the stat, so an existing
    // secret is never overwritten. Giving the mode at creation leaves no moment when others could
    // open the file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::Log::Errorf("reward server: cannot create the {} {}: {}", what, file.string(),
                            std::strerror(errno));
        return std::nullopt;
    }
    const std::string line = secret + "\n";
    // A short write counts as a failure too.
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!written || !synced) {
        engine::Log::Errorf("reward server: cannot write the {} {}", what, file.string());
        // A partial file left behind would be taken for the secret on the next start, or refused
        // as too short.
        std::filesystem::remove(file, ec);
        return std::nullopt;
    }
    engine::Log::Infof("reward server: made a new {} in {}", what, file.string());
    return secret;
}

}  // namespace

std::optional<std::string> SigningSecret::LoadOrCreate(const std::filesystem::path& file,
                                                       const std::string& what) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT) return Create(file, what);
        engine::Log::Errorf("reward server: cannot read the {} {}: {}", what, file.string(),
                            std::strerror(errno));
        return std::nullopt;
    }
    // Any group or other bit is enough to refuse: 0640 fails, while 0600 and 0400 pass.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        engine::Log::Errorf("reward server: the {} {} is open to others; make it 0600", what, file.string());
        return std::nullopt;
    }
    std::ifstream in(file);
    std::string secret;
    std::getline(in, secret);
    while (!secret.empty() && (secret.back() == '\r' || secret.back() == ' ')) secret.pop_back();
    // Reading an empty file sets both the fail and the end-of-file state, so it passes here and is
    // refused by the length check.
    if (!in && !in.eof()) {
        engine::Log::Errorf("reward server: cannot read the {} {}", what, file.string());
        return std::nullopt;
    }
    if (secret.size() < kMinSecretLength) {
        engine::Log::Errorf("reward server: the {} {} is shorter than {} characters", what, file.string(),
                            kMinSecretLength);
        return std::nullopt;
    }
    return secret;
}

}  // namespace reward_server
