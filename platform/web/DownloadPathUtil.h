#pragma once
// Where downloaded files are cached and under which names: one folder per
// suffix under the user data folder, each file named by a stable hash of
// its URL. Cached files never expire.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Torvik::Bramble::Platform {

class DownloadPathUtil {
public:
    // A URL is remote when its first four characters are these.
    static constexpr std::string_view kRemotePrefix = "http";
    // The form in which a cached file is requested again.
    static constexpr std::string_view kLocalPrefix = "file://";
    // Known suffixes in the order they are looked for; the fifth marks Ogg
    // Vorbis audio.
    static constexpr std::string_view kSuffixes[7] = {"png", "jpg", "jpeg", "mp3", "ogg", "wav", "txt"};
    static constexpr std::string_view kOggSuffix = kSuffixes[4];

    static bool IsRemote(std::string_view url) {
        return url.size() >= 4 && url.substr(0, 4) == kRemotePrefix;
    }

    static std::filesystem::path StreamPath();
    // The download cache's root.
    static std::filesystem::path persistentPath();

    static std::string GetSuffix(std::string_view url);
    // Creates the suffix's folder when missing.
    static std::filesystem::path GetSavePath(std::string_view url);
    static std::string GetLoadPath(std::string_view url);
    static std::string GetFileName(std::string_view url);
    static std::filesystem::path GetAssetOutPath(int target);

    // FNV-1a over the URL's bytes: the same on every run and machine.
    static std::uint32_t UrlHash(std::string_view url);
    // Writes through a temporary file and a rename, so a cached file is
    // never left half written.
    static bool WriteCacheFile(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace Torvik::Bramble::Platform
