#pragma once
// A message connection to one server: a connector and a protocol table.
// Frames are decoded into queued messages on the I/O thread and run on the
// owner's thread by Step. A stop discards the table with its queue: frames
// of a stopped connection never run.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "framework/core/net/Connector.h"
#include "framework/core/net/Protocol.h"

namespace Corvane {

class NetWork {
public:
    NetWork() = default;
    virtual ~NetWork();
    NetWork(const NetWork&) = delete;
    NetWork& operator=(const NetWork&) = delete;

    void StartNetWork(const std::string& address, std::int32_t port);
    void StopNetWork();
    void Step();
    bool IsWorking() const;
    // A frame with an empty body: 00 00 00 00 then the code, little-endian.
    void SendRPC(std::uint16_t code);
    void SendRPC(std::uint16_t code, const Bytes& message);

    const std::string& IP() const { return m_sIP; }
    std::int32_t Port() const { return m_nPort; }
    // Messages waiting for Step.
    std::size_t QueuedMessages() const;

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

    std::unique_ptr<Connector> m_Connector;
    std::shared_ptr<Protocol> m_Protocol;
    mutable std::mutex protocolLock_;  // m_Protocol is read from the I/O thread
    std::string m_sIP;
    std::int32_t m_nPort = 0;
    int subscriptions_[4] = {};
};

}  // namespace Corvane
