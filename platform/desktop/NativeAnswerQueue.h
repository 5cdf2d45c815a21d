#pragma once
// The native side's answers on their way to the SDK host: posted at any
// time, delivered on the main thread at the start of the next frame, in the
// order they were posted.

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace Torvik::Bramble::Platform {

class NativeAnswerQueue : public engine::EngineSystem {
public:
    // Queues one callback message ("id|part|...") for the host.
    static void Post(std::string message);

    void OnFrameStart() override;

private:
    std::vector<std::string> pending_;
};

}  // namespace Torvik::Bramble::Platform
