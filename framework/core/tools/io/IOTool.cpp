/*
 * Reads key-value text and copies, empties and joins file paths. AnalyzeTxtToDic loads the bytes
 * with ReadAllBytes, decodes them and fills a sorted map; CopyDirectory wraps the recursive
 * CopyInto and turns its exceptions into a logged false. The other methods let filesystem
 * exceptions reach the caller.
 */
#include "framework/core/tools/io/IOTool.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TextTools.h"

namespace Corvane {
namespace {

namespace fs = std::filesystem;

std::string Trim(const std::string& s) {
    const char* blanks = " \t\r\n\f\v";
    const auto b = s.find_first_not_of(blanks);
    // Text made only of blanks ends here, since substr would throw on a start of npos.
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

void CopyInto(const fs::path& source, const fs::path& destination, bool overwrite) {
    // A missing source is not an error: nothing is created and CopyDirectory still gives true.
    if (!fs::exists(source)) return;
    fs::create_directories(destination);
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path());
            continue;
        }
        // With none, copy_file throws if the target exists, which ends the whole copy; files
        // copied before that stay in place.
        const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
        fs::copy_file(entry.path(), destination / entry.path().filename(), options);
    }
    // Sub-folders follow once this level's files are done, each creating its own destination
    // folder.
    for (const auto& folder : folders) CopyInto(folder, destination / folder.filename(), overwrite);
}

}  // namespace

Bytes IOTool::ReadAllBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw fs::filesystem_error("cannot read file", path,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::map<std::string, std::string> IOTool::AnalyzeTxtToDic(const fs::path& path, TextEncoding encoding,
                                                           char separator) {
    const std::string text = EncodingTool::Decode(encoding, ReadAllBytes(path));
    std::map<std::string, std::string> out;
    for (const std::string& line : engine::Split(text, "\r\n")) {
        const auto pieces = engine::Split(line, separator);
        // With ':' as separator, "a:b:c" stores b under a, while "a" and "a:b:c:d" are skipped
        // without a message.
        if (pieces.size() < 2 || pieces.size() > 3) continue;
        const std::string key = Trim(pieces[0]);
        // Keys are compared after trimming, so "a" and "a " count as the same key.
        if (!out.emplace(key, Trim(pieces[1])).second)
            throw std::runtime_error("the key " + key + " occurs twice in " + path.string());
    }
    return out;
}

bool IOTool::CopyDirectory(const fs::path& source, const fs::path& destination, bool overwrite) {
    try {
        CopyInto(source, destination, overwrite);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CopyDirectory failed: ") + e.what());
        return false;
    }
}

bool IOTool::DeleteAllFile(const fs::path& path) {
    std::vector<fs::path> entries;
    // The paths are collected first so that the folder is not changed while it is being iterated.
    for (const auto& entry : fs::directory_iterator(path)) entries.push_back(entry.path());
    for (const auto& entry : entries) fs::remove_all(entry);
    // Failure never shows as false: a missing folder or a failed removal throws.
    return true;
}

std::string IOTool::CombinePath(const std::vector<std::string>& parts) {
    fs::path out;
    // An absolute part replaces what was joined before it: on POSIX, "a" then "b" gives "a/b", but
    // "a" then "/b" gives "/b".
    for (const auto& part : parts) out /= part;
    return out.string();
}

}  // namespace Corvane
