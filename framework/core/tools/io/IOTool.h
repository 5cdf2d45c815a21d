#pragma once
// Key-value text files, folder copy and clean-up, path joining.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/core/text/EncodingTool.h"

namespace Corvane {

class IOTool {
public:
    // Lines split at CR LF, each at the separator; "key sep value" lines
    // (a third piece dropped). A repeated key fails with std::runtime_error,
    // a missing file with std::filesystem::filesystem_error.
    static std::map<std::string, std::string> AnalyzeTxtToDic(const std::filesystem::path& path,
                                                              TextEncoding encoding, char separator);
    static std::map<std::string, std::string> AnalyzeTxtToDic(const std::filesystem::path& path,
                                                              TextEncoding encoding) {
        return AnalyzeTxtToDic(path, encoding, ':');
    }
    static std::map<std::string, std::string> AnalyzeTxtToDic(const std::filesystem::path& path) {
        return AnalyzeTxtToDic(path, TextEncoding::Unicode, ':');
    }

    // Copies the files and sub-folders of `source` into `destination`. An
    // existing file is replaced only with `overwrite`; otherwise it is an
    // error. Any error ends the copy, is logged, and gives false.
    static bool CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& destination,
                              bool overwrite);
    // Deletes everything inside the folder; the folder stays.
    static bool DeleteAllFile(const std::filesystem::path& path);
    // Joins the parts with the platform's separator.
    static std::string CombinePath(const std::vector<std::string>& parts);

    static Bytes ReadAllBytes(const std::filesystem::path& path);
};

}  // namespace Corvane
