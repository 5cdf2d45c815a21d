#pragma once
// Where the game's data lives: the assets folder (read-only content) and
// the user's data folder (stored settings, saved files).

#include <filesystem>

namespace engine {

class Paths {
public:
    // SLICE_ASSETS if set, else the source tree's assets/ folder.
    static std::filesystem::path AssetsRoot();
    // SLICE_USER_DATA if set, else $XDG_DATA_HOME/slicegame or
    // ~/.local/share/slicegame; created on first use.
    static std::filesystem::path UserDataDir();
    static void SetAssetsRoot(const std::filesystem::path& p);
    static void SetUserDataDir(const std::filesystem::path& p);
};

}  // namespace engine
