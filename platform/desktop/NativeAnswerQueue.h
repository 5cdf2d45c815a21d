#pragma once
// The native side's answers on their way to the SDK host: posted at any
// time, delivered on the main thread at the start of the next frame, in the
// order they were posted. An answer's parts are joined by '|'; a '|' inside
// a part (a JSON text's own) is written as \u007c so the parts stay apart.

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace Torvik::Bramble::Platform {

class NativeAnswerQueue : public engine::EngineSystem {
public:
    // Queues one callback message ("id|part|...") for the host.
    static void Post(std::string message);
    // Queues the answer "id|part|..." of the callback `id`.
    static void PostAnswer(const std::string& id, const std::vector<std::string>& parts);

    void OnFrameStart() override;

private:
    std::vector<std::string> pending_;
};

}  // namespace Torvik::Bramble::Platform
