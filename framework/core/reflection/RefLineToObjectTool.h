#pragma once
// Builds a declared record from "name<sep>value" lines and writes it back.

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/core/reflection/RecordRegistry.h"

namespace Corvane {

class RefLineToObjectTool {
public:
    // Lines end at CR LF only; names match fields without regard to case;
    // a number field whose value is not a number fails with FormatError.
    template <class T>
    static T AnalyzeTxt(std::string_view text, char separator) {
        T out{};
        AnalyzeTxt(ObjectOf(out), text, separator);
        return out;
    }
    static void AnalyzeTxt(RecordObject target, std::string_view text, char separator);

    // One line per field: an existing file gets UTF-16 LE with a byte-order
    // mark, a new one UTF-8 without.
    template <class T>
    static void WriteAnalyzeTxt(const std::filesystem::path& path, T& obj, char separator) {
        WriteAnalyzeTxt(path, ObjectOf(obj), separator);
    }
    static void WriteAnalyzeTxt(const std::filesystem::path& path, RecordObject obj, char separator);
};

}  // namespace Corvane
