#include "engine/core/TextTools.h"

#include <cctype>

namespace engine {

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitEmpty empty) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of(separators, start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!part.empty() || empty == SplitEmpty::Keep) parts.emplace_back(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> Split(std::string_view text, char separator, SplitEmpty empty) {
    return SplitAny(text, std::string_view(&separator, 1), empty);
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace engine
