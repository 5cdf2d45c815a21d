#pragma once
// Small text edits shared by the text table and the look-ups.

#include <string>

namespace game {

// Replaces every occurrence of `what` (not empty) by `with`, left to right.
inline void ReplaceAll(std::string& s, const std::string& what, const std::string& with) {
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

}  // namespace game
