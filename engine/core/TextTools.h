#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small text helpers every layer shares: splitting and ASCII case folding.
namespace engine {

enum class SplitEmpty { Keep, Skip };

// Splits at each `separator`; "a,,b" gives "a", "", "b" unless empties are skipped.
std::vector<std::string> Split(std::string_view text, char separator, SplitEmpty empty = SplitEmpty::Keep);
// Splits at each whole `separator` text ("\r\n", say); an empty one does not split.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitEmpty empty = SplitEmpty::Keep);
// Splits at any of the characters in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitEmpty empty = SplitEmpty::Keep);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine
