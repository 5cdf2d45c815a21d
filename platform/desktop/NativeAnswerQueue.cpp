#include "platform/desktop/NativeAnswerQueue.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/bridge/SDKGaming.h"

namespace Torvik::Bramble::Platform {

void NativeAnswerQueue::Post(std::string message) {
    engine::Runtime::Get().GetSystem<NativeAnswerQueue>().pending_.push_back(std::move(message));
}

void NativeAnswerQueue::PostAnswer(const std::string& id, const std::vector<std::string>& parts) {
    std::string message = id;
    for (const auto& part : parts) {
        message += '|';
        for (const char c : part) {
            if (c == '|')
                message += "\\u007c";
            else
                message += c;
        }
    }
    Post(std::move(message));
}

void NativeAnswerQueue::OnFrameStart() {
    // Answers posted while these are delivered wait for the next frame.
    std::vector<std::string> due;
    due.swap(pending_);
    for (const auto& message : due) {
        SDKGaming* host = SDKGaming::instance();
        if (!host) {
            engine::Log::Error("NativeAnswerQueue: no SDK host to deliver a native answer to");
            continue;
        }
        host->SDKCallBack(message);
    }
}

}  // namespace Torvik::Bramble::Platform
