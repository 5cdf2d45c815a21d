/*
 * Received frames become handler calls in two steps joined by a locked queue. ReceiveProtocol
 * picks the handler by the code that leads the frame and queues it together with the body;
 * ProcessMsg later takes messages out and runs them. queueLock_ covers the queue and its byte
 * count but not the handler table, so registrations have to be complete before frames arrive.
 */
#include "framework/core/net/Protocol.h"

#include "framework/core/net/Connector.h"
#include "framework/core/net/NetTool.h"
#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {

void Protocol::RegisterMsg(std::uint16_t code, const std::string& name, ProtocolHandler handler) {
    mProtocolHandlers[code] = ProtocolInfo{name, std::move(handler)};
}

bool Protocol::HasMsg(std::uint16_t code) const {
    return mProtocolHandlers.count(code) > 0;
}

void Protocol::ReceiveProtocol(Connector& sender, const NetEventArg_Received& e) {
    const std::int32_t size = e.BufferSize();
    if (size < NetDefine::HEAD_OP_SIZE || size > NetDefine::BUFFER_LENGTH) return;
    const std::uint8_t* buf = e.Buffer();
    // Low byte first: the bytes 0x34 0x12 give the code 0x1234.
    const auto code = static_cast<std::uint16_t>(buf[0] | (buf[1] << 8));
    const auto it = mProtocolHandlers.find(code);
    if (it == mProtocolHandlers.end()) {
        QvDebug::LogWarning("unknown protocol type:" + std::to_string(code));
        return;
    }
    try {
        // The message gets its own copy of the handler and the body, so registering the code again
        // does not change messages already queued. A frame of just the head queues an empty body.
        if (!EnqueueProtocolMsg(it->second.handler, Bytes(buf + NetDefine::HEAD_OP_SIZE, buf + size)))
            sender.Drop(eNetError::NE_ReceiveQueueOverflow);
    } catch (const std::exception& ex) {
        NetTool::LogError("ProtoBuf Deserialize Failed: Type[" + std::to_string(code) + "],Name[" +
                          it->second.name + "]\n" + ex.what());
    }
}

bool Protocol::EnqueueProtocolMsg(ProtocolHandler handler, Bytes msg) {
    ProtocolMsg m{std::move(handler), std::move(msg)};
    // Taken before the message is moved into the queue, because the move may empty the body. A
    // body of 10 bytes costs 10 + 64 = 74.
    const std::size_t cost = Cost(m);
    std::lock_guard lock(queueLock_);
    if (queuedBytes_ + cost > maxQueuedBytes_) return false;
    ProtocolMsgs.push_back(std::move(m));
    queuedBytes_ += cost;
    return true;
}

std::optional<ProtocolMsg> Protocol::DequeueProtocolMsg() {
    std::lock_guard lock(queueLock_);
    if (ProtocolMsgs.empty()) return std::nullopt;
    ProtocolMsg m = std::move(ProtocolMsgs.front());
    ProtocolMsgs.pop_front();
    queuedBytes_ -= Cost(m);
    return m;
}

void Protocol::ProcessMsg() {
    for (int i = 0; i < kMessagesPerStep; ++i) {
        auto m = DequeueProtocolMsg();
        if (!m) return;
        // Runs after DequeueProtocolMsg has released the lock, so a slow handler does not hold up
        // the receiving thread, and a handler may itself call methods that take the lock.
        if (m->handler) m->handler(m->msg);
    }
}

void Protocol::ClearMsgs() {
    // Declared before the lock so that it is destroyed after the unlock: the old handlers and
    // bodies are freed without holding up other threads.
    std::deque<ProtocolMsg> dropped;
    std::lock_guard lock(queueLock_);
    dropped.swap(ProtocolMsgs);
    queuedBytes_ = 0;
}

std::size_t Protocol::QueuedCount() const {
    std::lock_guard lock(queueLock_);
    return ProtocolMsgs.size();
}

// Messages already queued stay when the bound is lowered below their total; new ones are refused
// until enough have been taken out.
void Protocol::SetMaxQueuedBytes(std::size_t bytes) {
    std::lock_guard lock(queueLock_);
    maxQueuedBytes_ = bytes;
}

std::size_t Protocol::QueuedBytes() const {
    std::lock_guard lock(queueLock_);
    return queuedBytes_;
}

}  // namespace Corvane
