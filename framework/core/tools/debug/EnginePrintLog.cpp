/*
 * Forwards each text unchanged to the engine's log at information level.
 */
#include "framework/core/tools/debug/EnginePrintLog.h"

#include "engine/core/Log.h"

namespace Corvane {

void EnginePrintLog::WriteLine(const std::string& text) {
    engine::Log::Info(text);
}

}  // namespace Corvane
