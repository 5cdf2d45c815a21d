/*
 * Puts the network layer's prefix before each message and passes it to the QvDebug call of the
 * same level.
 */
#include "framework/core/net/NetTool.h"

#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {

void NetTool::Log(const std::string& message) {
    QvDebug::Log("WkNet - " + message);
}
void NetTool::LogError(const std::string& message) {
    QvDebug::LogError("WkNet - " + message);
}
void NetTool::LogWarning(const std::string& message) {
    QvDebug::LogWarning("WkNet - " + message);
}

}  // namespace Corvane
