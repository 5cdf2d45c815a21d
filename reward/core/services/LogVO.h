#pragma once
// One line the debug console captured.

#include <string>

namespace Torvik::Bramble::RvSDK {

// Log types as the console keeps them.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogVO {
    std::string message;     // secrets masked
    std::string stackTrace;  // kept for errors and exceptions only
    LogType type = LogType::Log;
};

}  // namespace Torvik::Bramble::RvSDK
