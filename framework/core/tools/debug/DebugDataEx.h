#pragma once
// The error record that QvDebug's reporter posts.

#include <string>

#include <nlohmann/json.hpp>

namespace Corvane {

struct DebugDataEx {
    std::string account;
    std::string playerName;
    std::string devices;
    std::string context;
    std::string stackTrace;

    // One JSON object, the five members in this order.
    std::string ToJson() const;
};

}  // namespace Corvane
