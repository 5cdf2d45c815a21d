#pragma once
// Build side of the asset download: writes the version list of the bundle
// output folder, one "path:md5:2048" line per file, in UTF-16 LE with a
// byte-order mark. A partial build rewrites only the lines of the named
// bundles and their manifests.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Corvane {

class ABPath {
public:
    // The application data folder + "/../Assetbundles/StandaloneWindows/".
    static std::string windowsPath();
    static std::string GetPath() { return windowsPath(); }
};

class ABVersion {
public:
    static inline const std::string versionTxT = "Version.txt";
    static std::string versionFilePath() { return ABPath::GetPath() + versionTxT; }

    static inline std::vector<std::string> versionLines;
    static inline std::optional<std::vector<std::string>> abNameList;  // none: every file

    static void BuildVersion(std::optional<std::vector<std::string>> names);
    static void CreateUpdateTXT();
    static void ReadVersionTXT();
    static void WriteTXT(const std::filesystem::path& path, const std::string& content);
    // 32 lower-case hex digits; empty (with an error line) when unreadable.
    static std::string FileMD5(const std::filesystem::path& file);
};

}  // namespace Corvane
