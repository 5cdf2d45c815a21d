#pragma once
// Downloads the asset files whose digest differs from the device's file map
// into the persistent folder (the user data folder), rewriting the local map
// after each stored file. A file map is "name:digest" lines ended by CR LF
// (a bare LF also ends a line when read).
// Without a version file or a file map in the persistent folder the built-in
// copies (assets/StreamingAssets/) are read; a local map that cannot be
// written is an error line, and the downloads go on.
//
//   downloader->StartCoroutine(downloader->CheckVersion());   // local map
//   downloader->StartCoroutine(downloader->Down());           // then server
//
// A server name whose normalized path would leave the persistent folder
// ("../x", "/etc/x", "a/../../x") is refused with an error line and never
// requested; the other files still download.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/core/base/MaMono.h"
#include "framework/core/reflection/RecordRegistry.h"
#include "framework/core/resources/AssetBundle.h"

namespace Corvane {

// A name -> digest map that keeps insertion order; each name once.
class AssetMap {
public:
    using Entry = std::pair<std::string, std::string>;
    const std::string* Find(const std::string& name) const;
    // False when the name is already present.
    bool Add(const std::string& name, const std::string& digest);
    void Set(const std::string& name, const std::string& digest);
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// A version file: "Version:1.5" and "AssetPath:..." lines.
struct DownServerVersion {
    float Version = 0.0f;
    std::string AssetPath;  // read, never used
    void Fields(engine::FieldVisitor& f) {
        f.Field("Version", Version);
        f.Field("AssetPath", AssetPath);
    }
};
CORVANE_RECORD(DownServerVersion)

class DownMaMono : public MaMono<DownMaMono> {
    ENGINE_COMPONENT(DownMaMono)
public:
    using ServerVersion = DownServerVersion;

    static constexpr const char* kDefaultServerUrl = "http://127.0.0.1:8080/server.txt";
    static constexpr const char* kDefaultServerBundleUrl = "http://127.0.0.1:8080";
    static constexpr const char* kDefaultVersionFile = "server.txt";
    static constexpr const char* kDefaultMapAssetFile = "mapAsset.txt";
    static inline std::string serverUrl = kDefaultServerUrl;
    static inline std::string serverBundleUrl = kDefaultServerBundleUrl;
    static inline std::optional<ServerVersion> localVersion;
    static inline std::string versionFile = kDefaultVersionFile;
    static inline std::string mapAssetFile = kDefaultMapAssetFile;
    static inline AssetMap localAssetMap;
    static inline AssetMap serverAssetMap;
    static inline AssetMap downFileList;

    using CheckHandler = std::function<void()>;
    // The file name and the stored file opened as an asset bundle (null
    // when it cannot be opened).
    using FileHandler = std::function<void(const std::string&, const std::shared_ptr<AssetBundle>&)>;
    // Each returns an id for the matching Remove.
    static int AddOnCheckLocalVersion(CheckHandler handler);
    static void RemoveOnCheckLocalVersion(int id);
    static int AddOnFileComplete(FileHandler handler);
    static void RemoveOnFileComplete(int id);

    void Awake() override;

    engine::Routine CheckVersion();
    engine::Routine Down();

    // Creates or replaces persistent folder / fileName; folders are not
    // created. A failed write leaves no file behind. False on refusal or error.
    static bool SaveFile(const std::string& data, const std::string& fileName);
    static bool SaveMapFile(const AssetMap& map);

    // persistent folder / name, or nullopt (with an error line) when the
    // name is empty, rooted or normalizes to a path outside the folder.
    static std::optional<std::filesystem::path> PersistentFile(const std::string& name);
    // "1" for 1.0, "1.25" for 1.25.
    static std::string VersionFolderName(float version);
    // Adds the map's lines to `map`; false (with an error line) on a line
    // without ':' or a repeated name, which ends the caller's routine.
    static bool AddMapLines(const std::string& text, AssetMap& map);
    // The server entries missing from `local` or with another digest, in order.
    static AssetMap Difference(const AssetMap& local, const AssetMap& server);

    // Puts the server settings back at their defaults and forgets maps,
    // handlers and the built-in version (engine resets).
    static void ResetState();
};

}  // namespace Corvane
