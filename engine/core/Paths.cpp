/*
 * Works out the assets and user data folders afresh on each call: a path set in code wins, then
 * environment variables, then a fallback. Only the overrides are stored, so a setter affects later
 * calls, not paths already handed out.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
// An empty path means no override, so setting one brings back the environment lookup.
std::filesystem::path& AssetsOverride() {
    static std::filesystem::path p;
    return p;
}
std::filesystem::path& UserDataOverride() {
    static std::filesystem::path p;
    return p;
}
}  // namespace

std::filesystem::path Paths::AssetsRoot() {
    if (!AssetsOverride().empty()) return AssetsOverride();
    if (const char* env = std::getenv("SLICE_ASSETS"); env && *env) return env;
    return std::filesystem::path(SLICE_SOURCE_DIR) / "assets";
}

std::filesystem::path Paths::UserDataDir() {
    std::filesystem::path dir;
    if (!UserDataOverride().empty()) {
        dir = UserDataOverride();
    } else if (const char* env = std::getenv("SLICE_USER_DATA"); env && *env) {
        dir = env;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = std::filesystem::path(xdg) / "slicegame";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".local" / "share" / "slicegame";
    } else {
        dir = std::filesystem::temp_directory_path() / "slicegame";
    }
    std::error_code ec;
    // Runs on each call, since an existing folder is no error. The error_code form reports failure
    // without throwing, and the path is returned even then.
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Errorf("cannot create the user data folder {}: {}", dir.string(), ec.message());
    return dir;
}

void Paths::SetAssetsRoot(const std::filesystem::path& p) {
    AssetsOverride() = p;
}
void Paths::SetUserDataDir(const std::filesystem::path& p) {
    UserDataOverride() = p;
}

}  // namespace engine
