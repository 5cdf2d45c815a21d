#pragma once
// A message connection to one server: a connector and a protocol table.
// Frames are decoded into queued messages on the I/O thread and run on the
// owner's thread by Step. A stop discards the table with its queue: frames
// of a stopped connection never run.
//
// The I/O thread calls the virtual ReceiveProtocol, so a connection must be
// stopped before any part of it is destroyed: the base destructor runs after
// the subclass's parts are gone. Whoever destroys a running connection stops
// it first; a NetWorkPtr (from MakeNetWork) does so.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "framework/core/net/Connector.h"
#include "framework/core/net/Protocol.h"

namespace Corvane {

class NetWork {
public:
    NetWork() = default;
    // Expects a stopped connection (logs an error otherwise).
    virtual ~NetWork();
    NetWork(const NetWork&) = delete;
    NetWork& operator=(const NetWork&) = delete;

    void StartNetWork(const std::string& address, std::int32_t port);
    // On the owner's thread, also from a handler that Step runs; once it
    // returns, no handler of this connection is called.
    void StopNetWork();
    void Step();
    bool IsWorking() const;
    // A frame with an empty body: 00 00 00 00 then the code, little-endian.
    void SendRPC(std::uint16_t code);
    void SendRPC(std::uint16_t code, const Bytes& message);

    const std::string& IP() const { return m_sIP; }
    std::int32_t Port() const { return m_nPort; }
    // Messages waiting for Step, and what they count against the bound.
    std::size_t QueuedMessages() const;
    std::size_t QueuedBytes() const;
    // Bound on QueuedBytes; a peer that would pass it is dropped.
    void SetMaxQueuedBytes(std::size_t bytes);

    static Bytes BuildFrame(std::uint16_t code, const Bytes& body);

protected:
    virtual void InitialProtocol() {}
    virtual void OnConnected(Connector& sender);
    virtual void OnConnectFailed(Connector& sender);
    virtual void OnDisconnected(Connector& sender);
    virtual void ReceiveProtocol(Connector& sender, const NetEventArg_Received& e);
    void RegisterMsg(std::uint16_t code, const std::string& name, ProtocolHandler handler);

private:
    void SendData(Bytes frame);
    std::shared_ptr<Protocol> CurrentProtocol() const;

    std::shared_ptr<Connector> m_Connector;
    std::shared_ptr<Protocol> m_Protocol;
    mutable std::mutex protocolLock_;  // m_Protocol is read from the I/O thread
    std::string m_sIP;
    std::int32_t m_nPort = 0;
    int subscriptions_[4] = {};
    std::size_t maxQueuedBytes_ = NetDefine::MAX_QUEUED_BYTES;
};

// Stops a connection, then deletes it.
struct NetWorkDeleter {
    void operator()(NetWork* net) const;
};

template <class T>
using NetWorkPtr = std::unique_ptr<T, NetWorkDeleter>;

template <class T, class... A>
NetWorkPtr<T> MakeNetWork(A&&... args) {
    return NetWorkPtr<T>(new T(std::forward<A>(args)...));
}

}  // namespace Corvane
