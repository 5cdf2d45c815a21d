#include "framework/core/tools/debug/DebugDataEx.h"

namespace Corvane {

std::string DebugDataEx::ToJson() const {
    nlohmann::ordered_json j;
    j["account"] = account;
    j["playerName"] = playerName;
    j["devices"] = devices;
    j["context"] = context;
    j["stackTrace"] = stackTrace;
    // Invalid UTF-8 in a log line is replaced rather than refused.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Corvane
