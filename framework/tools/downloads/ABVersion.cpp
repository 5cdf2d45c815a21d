#include "framework/tools/downloads/ABVersion.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextTools.h"
#include "framework/core/text/EncodingTool.h"

namespace Corvane {

namespace {

bool TakesPart(const std::string& relative) {
    if (!ABVersion::abNameList) return true;
    for (const std::string& name : *ABVersion::abNameList) {
        const std::string lower = engine::ToLower(name);
        if (relative == lower || relative == lower + ".manifest") return true;
    }
    return false;
}

}  // namespace

std::string ABPath::windowsPath() {
    return engine::Paths::AssetsRoot().string() + "/../Assetbundles/StandaloneWindows/";
}

std::string ABVersion::FileMD5(const std::filesystem::path& file) {
    std::string data;
    if (!engine::ReadFile(file, data)) {
        engine::Log::Errorf("无法计算文件的MD5: {}", file.string());
        return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        engine::Log::Errorf("无法计算文件的MD5: {}", file.string());
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

void ABVersion::BuildVersion(std::optional<std::vector<std::string>> names) {
    abNameList = std::move(names);
    CreateUpdateTXT();
}

void ABVersion::ReadVersionTXT() {
    std::error_code ec;
    std::filesystem::create_directories(ABPath::GetPath(), ec);
    versionLines.clear();
    std::string raw;
    if (!engine::ReadFile(versionFilePath(), raw)) return;
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size());
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) bytes = bytes.subspan(2);
    const std::string text = EncodingTool::UnicodeString(bytes);
    versionLines = engine::Split(text, '\n');
    // The last line ends with its break; an empty text has no lines.
    if (versionLines.back().empty()) versionLines.pop_back();
    for (std::string& line : versionLines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
}

void ABVersion::CreateUpdateTXT() {
    const std::string root = ABPath::GetPath();
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path().string());
    if (ec) engine::Log::Errorf("无法列出资源包目录: {}: {}", root, ec.message());
    std::sort(files.begin(), files.end());

    std::vector<std::string> output;
    if (abNameList) {
        ReadVersionTXT();
        output = versionLines;
    }
    for (const std::string& file : files) {
        const std::string relative = file.substr(root.size());
        if (!TakesPart(relative)) continue;
        const std::string line = relative + ":" + FileMD5(file) + ":2048";
        auto same = std::find_if(output.begin(), output.end(), [&](const std::string& old) {
            return abNameList && old.substr(0, old.find(':')) == relative;
        });
        if (same != output.end()) {
            *same = line;
        } else {
            output.push_back(line);
        }
    }
    if (abNameList) versionLines = output;
    std::string content;
    for (const std::string& line : output) content += line + "\n";
    WriteTXT(versionFilePath(), content);
}

void ABVersion::WriteTXT(const std::filesystem::path& path, const std::string& content) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::remove(path, ec);
    Bytes bytes = EncodingTool::Preamble(TextEncoding::Unicode);
    const Bytes text = EncodingTool::Unicode(content);
    bytes.insert(bytes.end(), text.begin(), text.end());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (out) out.close();
    if (!out) engine::Log::Infof("版本文件写入失败: {}", path.string());
}

}  // namespace Corvane
