#include "platform/web/DownloadPathUtil.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Torvik::Bramble::Platform {
namespace {

constexpr const char* kStreamSubPath = "StreamingAssets/rvsdk";
constexpr const char* kPersistentSubPath = "downloads";
constexpr const char* kFileNameFormat = "{:08x}.";
// GetFileName removes every "." followed by the URL's last suffix.
constexpr const char* kFileNameCut = ".";
// The folder and file suffix of a URL whose suffix could name a path.
constexpr const char* kOtherSuffix = "other";

// A suffix that could leave the cache folder (a separator, a rooted or a
// dot name, a control character) is replaced by one fixed folder.
std::string SafeSuffix(const std::string& suffix) {
    const bool unsafe = suffix.empty() || suffix == "." || suffix == ".." ||
                        suffix.find_first_of("/\\:") != std::string::npos ||
                        std::any_of(suffix.begin(), suffix.end(), [](unsigned char c) { return c < 0x20; });
    return unsafe ? kOtherSuffix : suffix;
}

}  // namespace

std::filesystem::path DownloadPathUtil::StreamPath() {
    return engine::Paths::AssetsRoot() / kStreamSubPath;
}

std::filesystem::path DownloadPathUtil::persistentPath() {
    return engine::Paths::UserDataDir() / kPersistentSubPath;
}

std::string DownloadPathUtil::GetSuffix(std::string_view url) {
    const auto dot = url.rfind('.');
    const std::string_view tail = dot == std::string_view::npos ? url : url.substr(dot + 1);
    for (std::string_view known : kSuffixes)
        if (tail.find(known) != std::string_view::npos) return std::string(known);
    return std::string(tail);
}

std::filesystem::path DownloadPathUtil::GetSavePath(std::string_view url) {
    const std::string suffix = SafeSuffix(GetSuffix(url));
    const std::filesystem::path folder = persistentPath() / suffix;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) engine::Log::Errorf("DownloadPathUtil: cannot create {}: {}", folder.string(), ec.message());
    return folder / (fmt::format(kFileNameFormat, UrlHash(url)) + suffix);
}

std::string DownloadPathUtil::GetLoadPath(std::string_view url) {
    return std::string(kLocalPrefix) + GetSavePath(url).string();
}

std::string DownloadPathUtil::GetFileName(std::string_view url) {
    std::string name(url);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) {
        std::string cut = kFileNameCut;
        cut.append(name, dot + 1);
        for (auto at = name.find(cut); at != std::string::npos; at = name.find(cut, at))
            name.erase(at, cut.size());
    }
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::filesystem::path DownloadPathUtil::GetAssetOutPath(int target) {
    switch (target) {
        case 5:
        case 13:
            return StreamPath() / "Android";
        case 9:
            return StreamPath() / "iOS";
        default:
            return "Editor";
    }
}

std::uint32_t DownloadPathUtil::UrlHash(std::string_view url) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

bool DownloadPathUtil::WriteCacheFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temp = file;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            engine::Log::Errorf("DownloadPathUtil: cannot write {}", temp.string());
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        engine::Log::Errorf("DownloadPathUtil: cannot store {}: {}", file.string(), ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace Torvik::Bramble::Platform
