#include "framework/tools/downloads/DownMaMono.h"

#include <charconv>
#include <fstream>
#include <system_error>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextTools.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/UIEvent.h"
#include "framework/core/reflection/RefLineToObjectTool.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(DownMaMono);

namespace {

engine::UIEvent<> onCheckLocalVersion;
engine::UIEvent<const std::string&, const std::shared_ptr<AssetBundle>&> onFileComplete;

std::filesystem::path StreamingAssetsDir() {
    return engine::Paths::AssetsRoot() / "StreamingAssets";
}

// A request's error text: the transport error, or the status when not 2xx.
std::string ErrorOf(const engine::WebRequest& r) {
    if (r.isNetworkError()) return r.error();
    if (!r.ok()) return "HTTP " + std::to_string(r.responseCode());
    return {};
}

}  // namespace

const std::string* AssetMap::Find(const std::string& name) const {
    for (const auto& [n, d] : entries_)
        if (n == name) return &d;
    return nullptr;
}

bool AssetMap::Add(const std::string& name, const std::string& digest) {
    if (Find(name)) return false;
    entries_.emplace_back(name, digest);
    return true;
}

void AssetMap::Set(const std::string& name, const std::string& digest) {
    for (auto& [n, d] : entries_)
        if (n == name) {
            d = digest;
            return;
        }
    entries_.emplace_back(name, digest);
}

int DownMaMono::AddOnCheckLocalVersion(CheckHandler handler) {
    return onCheckLocalVersion.AddListener(std::move(handler));
}
void DownMaMono::RemoveOnCheckLocalVersion(int id) {
    onCheckLocalVersion.RemoveListener(id);
}
int DownMaMono::AddOnFileComplete(FileHandler handler) {
    return onFileComplete.AddListener(std::move(handler));
}
void DownMaMono::RemoveOnFileComplete(int id) {
    onFileComplete.RemoveListener(id);
}

void DownMaMono::ResetState() {
    serverUrl = kDefaultServerUrl;
    serverBundleUrl = kDefaultServerBundleUrl;
    versionFile = kDefaultVersionFile;
    mapAssetFile = kDefaultMapAssetFile;
    localVersion.reset();
    localAssetMap = {};
    serverAssetMap = {};
    downFileList = {};
    onCheckLocalVersion = {};
    onFileComplete = {};
}

void DownMaMono::Awake() {
    MaMono<DownMaMono>::Awake();
    std::string text;
    if (!engine::ReadFile(engine::Paths::AssetsRoot() / "version.txt", text)) return;
    try {
        localVersion = RefLineToObjectTool::AnalyzeTxt<ServerVersion>(text, ':');
    } catch (const std::exception& e) {
        engine::Log::Errorf("内置版本读取失败: {}", e.what());
    }
}

std::optional<std::filesystem::path> DownMaMono::PersistentFile(const std::string& name) {
    const std::filesystem::path root = engine::Paths::UserDataDir().lexically_normal();
    const std::filesystem::path relative(name);
    if (!name.empty() && !relative.has_root_path()) {
        const auto inside = (root / relative).lexically_normal().lexically_relative(root);
        if (!inside.empty() && *inside.begin() != ".." && inside != ".") return root / inside;
    }
    engine::Log::Errorf("文件名越出持久目录, 不下载: \"{}\"", name);
    return std::nullopt;
}

std::string DownMaMono::VersionFolderName(float version) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, version);
    return ec == std::errc{} ? std::string(buffer, end) : std::string{};
}

bool DownMaMono::AddMapLines(const std::string& text, AssetMap& map) {
    for (std::string& line : engine::Split(text, '\n', engine::SplitEmpty::Skip)) {
        if (line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> parts = engine::Split(line, ':');
        if (parts.size() < 2) {
            engine::Log::Errorf("文件表的行缺少 ':': \"{}\"", line);
            return false;
        }
        const std::string& name = parts[0];
        if (name.empty()) continue;
        if (!map.Add(name, parts[1])) {
            engine::Log::Errorf("文件表中名字重复: \"{}\"", name);
            return false;
        }
    }
    return true;
}

AssetMap DownMaMono::Difference(const AssetMap& local, const AssetMap& server) {
    AssetMap out;
    for (const auto& [name, digest] : server.entries()) {
        const std::string* mine = local.Find(name);
        if (!mine || *mine != digest) out.Set(name, digest);
    }
    return out;
}

bool DownMaMono::SaveFile(const std::string& data, const std::string& fileName) {
    const auto target = PersistentFile(fileName);
    if (!target) return false;
    std::filesystem::path part = *target;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (out) out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (out) out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            engine::Log::Errorf("无法写入文件: {}", target->string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, *target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        engine::Log::Errorf("无法写入文件: {}: {}", target->string(), ec.message());
        return false;
    }
    return true;
}

bool DownMaMono::SaveMapFile(const AssetMap& map) {
    std::string text;
    for (const auto& [name, digest] : map.entries()) {
        for (const char c : name + ':' + digest) text += static_cast<unsigned char>(c) < 0x80 ? c : '?';
        text += "\r\n";
    }
    return SaveFile(text, mapAssetFile);
}

engine::Routine DownMaMono::CheckVersion() {
    const std::filesystem::path dir = engine::Paths::UserDataDir();
    std::string text;
    if (engine::ReadFile(dir / versionFile, text))
        engine::Log::Infof("读取本地: {}", text);
    else if (!engine::ReadFile(StreamingAssetsDir() / versionFile, text))  // read, and not used
        engine::Log::Warningf("没有内置版本文件: {}", (StreamingAssetsDir() / versionFile).string());
    text.clear();
    if (engine::ReadFile(dir / mapAssetFile, text)) {
        engine::Log::Infof("读取本地Map: {}", text);
    } else if (!engine::ReadFile(StreamingAssetsDir() / mapAssetFile, text)) {
        engine::Log::Warningf("没有内置文件表: {}", (StreamingAssetsDir() / mapAssetFile).string());
    }
    if (!AddMapLines(text, localAssetMap)) co_return;
    co_await engine::NextFrame{};
    onCheckLocalVersion.Invoke();
}

engine::Routine DownMaMono::Down() {
    auto request = engine::WebRequest::Get(serverUrl);
    co_await engine::WaitUntil{[&] { return request->isDone(); }};
    ServerVersion version;
    try {
        version = RefLineToObjectTool::AnalyzeTxt<ServerVersion>(request->text(), ':');
    } catch (const std::exception& e) {
        engine::Log::Errorf("服务器版本读取失败: {}", e.what());
        co_return;
    }
    const std::string folder = serverBundleUrl + "/" + VersionFolderName(version.Version);
    request = engine::WebRequest::Get(folder + "/" + mapAssetFile);
    co_await engine::WaitUntil{[&] { return request->isDone(); }};
    if (!AddMapLines(request->text(), serverAssetMap)) co_return;

    const AssetMap changed = Difference(localAssetMap, serverAssetMap);
    for (const auto& [name, digest] : changed.entries()) downFileList.Set(name, digest);

    const auto files = downFileList.entries();
    for (const auto& [name, digest] : files) {
        if (!PersistentFile(name)) continue;
        const std::string url = folder + "/" + name;
        request = engine::WebRequest::Get(url);
        co_await engine::WaitUntil{[&] { return request->isDone(); }};
        if (const std::string error = ErrorOf(*request); !error.empty()) {
            engine::Log::Errorf("文件下载出错:{} {}", url, error);
        } else {
            if (!SaveFile(request->text(), name)) co_return;
            localAssetMap.Set(name, digest);
            SaveMapFile(localAssetMap);  // an error line when it fails; the next files still come
            onFileComplete.Invoke(name, AssetBundle::LoadFromDownloadedFile(*PersistentFile(name), name));
        }
        co_await engine::WaitForEndOfFrame{};
    }
    engine::Log::Infof("下载完毕 {}", (engine::Paths::UserDataDir() / mapAssetFile).string());
}

}  // namespace Corvane
