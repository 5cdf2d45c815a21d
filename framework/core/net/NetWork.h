#pragma once
// A message connection to one server: a connector and a protocol table.
// Frames are decoded into queued messages on the I/O thread and run on the
// owner's thread by Step. A stop discards the table with its queue: frames
// of a stopped connection never run.
//
// Frames go from the I/O thread straight into the protocol table, which the
// connector's handler shares; the I/O thread never calls into the
// connection, so it cannot reach a subclass's parts while they are
// destroyed. A connection is made only by MakeNetWork: the constructor
// takes a NetWork::Key that only MakeNetWork can make (a subclass passes it
// on, e.g. with `using NetWork::NetWork;`), and the NetWorkPtr it returns
// stops the connection before deleting it.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/core/net/Connector.h"
#include "framework/core/net/Protocol.h"

namespace Corvane {

class NetWork;

// Stops a connection, then deletes it.
struct NetWorkDeleter {
    void operator()(NetWork* net) const;
};

template <class T>
using NetWorkPtr = std::unique_ptr<T, NetWorkDeleter>;

template <class T, class... A>
NetWorkPtr<T> MakeNetWork(A&&... args);

class NetWork {
public:
    // Proof that MakeNetWork is the one constructing.
    class Key {
    public:
        Key(const Key&) = delete;
        Key& operator=(const Key&) = delete;

    private:
        Key() = default;
        template <class T, class... A>
        friend NetWorkPtr<T> MakeNetWork(A&&... args);
    };

    explicit NetWork(const Key&) {}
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
    // Expects a stopped connection (logs an error and stops it otherwise).
    virtual ~NetWork();

    virtual void InitialProtocol() {}
    virtual void OnConnected(Connector& sender);
    virtual void OnConnectFailed(Connector& sender);
    virtual void OnDisconnected(Connector& sender);
    void RegisterMsg(std::uint16_t code, const std::string& name, ProtocolHandler handler);

private:
    void SendData(Bytes frame);
    std::shared_ptr<Protocol> CurrentProtocol() const;

    std::shared_ptr<Connector> m_Connector;
    std::shared_ptr<Protocol> m_Protocol;
    mutable std::mutex protocolLock_;  // guards m_Protocol
    std::string m_sIP;
    std::int32_t m_nPort = 0;
    int subscriptions_[4] = {};
    std::size_t maxQueuedBytes_ = NetDefine::MAX_QUEUED_BYTES;

    friend struct NetWorkDeleter;
};

// T's constructor takes the key first, then args.
template <class T, class... A>
NetWorkPtr<T> MakeNetWork(A&&... args) {
    static_assert(std::is_base_of_v<NetWork, T>, "MakeNetWork makes connections only");
    return NetWorkPtr<T>(new T(NetWork::Key{}, std::forward<A>(args)...));
}

}  // namespace Corvane
