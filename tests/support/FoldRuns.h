#pragma once
// A list of recorded events with each run of one event folded into one, so
// a test reads "Enter, Stay, Exit" however many steps a contact stayed.

#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::string> FoldRuns(const std::vector<std::string>& events) {
    std::vector<std::string> out;
    for (const auto& e : events)
        if (out.empty() || out.back() != e) out.push_back(e);
    return out;
}

}  // namespace test_support
