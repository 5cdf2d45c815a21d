#pragma once
// The protocol table of a connection: operation codes to registered
// handlers. Received frames become queued messages under one lock on the
// I/O thread; ProcessMsg runs at most five of them on the owner's thread.
// The queue holds a bounded number of bytes: a frame that would pass the
// bound drops the connection.
//
// The body codec: a message is the frame's body bytes, handed over as they
// arrived.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "framework/core/net/NetDefine.h"
#include "framework/core/net/NetEventArg_Received.h"
#include "framework/core/text/EncodingTool.h"

namespace Corvane {

class Connector;

using ProtocolHandler = std::function<void(const Bytes& msg)>;

struct ProtocolInfo {
    std::string name;
    ProtocolHandler handler;
};

struct ProtocolMsg {
    ProtocolHandler handler;
    Bytes msg;
};

class Protocol {
public:
    static constexpr int kMessagesPerStep = 5;
    // What a queued message costs beyond its body (record, queue slot,
    // allocation), so that empty messages count too.
    static constexpr std::size_t kMessageOverhead = 64;

    // Replaces an earlier registration of the code.
    void RegisterMsg(std::uint16_t code, const std::string& name, ProtocolHandler handler);
    bool HasMsg(std::uint16_t code) const;
    // On the I/O thread: one frame (id and body) to one queued message.
    void ReceiveProtocol(Connector& sender, const NetEventArg_Received& e);
    // On the owner's thread: runs up to five queued messages, oldest first.
    void ProcessMsg();
    // Drops every queued message.
    void ClearMsgs();
    std::size_t QueuedCount() const;
    // Body bytes plus kMessageOverhead per message.
    std::size_t QueuedBytes() const;
    void SetMaxQueuedBytes(std::size_t bytes);

private:
    static std::size_t Cost(const ProtocolMsg& m) { return m.msg.size() + kMessageOverhead; }
    // False, queueing nothing, when the message would pass the bound.
    bool EnqueueProtocolMsg(ProtocolHandler handler, Bytes msg);
    std::optional<ProtocolMsg> DequeueProtocolMsg();

    std::map<std::uint16_t, ProtocolInfo> mProtocolHandlers;  // written before connecting
    std::deque<ProtocolMsg> ProtocolMsgs;
    mutable std::mutex queueLock_;
    std::size_t queuedBytes_ = 0;  // these two under queueLock_
    std::size_t maxQueuedBytes_ = NetDefine::MAX_QUEUED_BYTES;
};

}  // namespace Corvane
