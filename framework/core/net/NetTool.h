#pragma once
// The network layer's log lines, each prefixed "WkNet - ".

#include <string>

namespace Corvane {

class NetTool {
public:
    static void Log(const std::string& message);
    static void LogError(const std::string& message);
    static void LogWarning(const std::string& message);
};

}  // namespace Corvane
