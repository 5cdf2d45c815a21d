/*
 * Cuts text into owned strings and converts or compares it byte by byte. Both Split overloads and
 * SplitAny run through one loop, which they drive with a search callback and the separator's
 * width, so empty parts and the tail are treated alike.
 */
#include "engine/core/TextTools.h"

#include <cctype>

namespace engine {

namespace {

// Splits where find(from) places a separator `width` long.
template <class Find>
std::vector<std::string> SplitWhere(std::string_view text, std::size_t width, SplitEmpty empty, Find find) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = find(start);
        // The tail after the last separator counts as a part: with Keep, "a," gives "a" and "",
        // and an empty text gives one empty string.
        const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!part.empty() || empty == SplitEmpty::Keep) parts.emplace_back(part);
        if (end == std::string_view::npos) break;
        start = end + width;
    }
    return parts;
}

}  // namespace

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitEmpty empty) {
    return SplitWhere(text, 1, empty, [&](std::size_t from) { return text.find_first_of(separators, from); });
}

std::vector<std::string> Split(std::string_view text, char separator, SplitEmpty empty) {
    return SplitAny(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitEmpty empty) {
    return SplitWhere(text, separator.size(), empty, [&](std::size_t from) {
        // An empty separator would be found at `from` itself with width 0, and the loop would
        // never advance. Reporting no match yields the whole text as one part.
        return separator.empty() ? std::string_view::npos : text.find(separator, from);
    });
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    // The cast matters: std::tolower is undefined for negative values other than EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal sizes also keep b[i] in range below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace engine
