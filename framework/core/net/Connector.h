#pragma once
// TCP client for one server address: connects asynchronously, reads
// length-prefixed frames on its I/O thread, writes frames one at a time in
// order, and reports connection outcomes on the owner's thread from Step.
//
// State changes are compare-and-set against the attempt they belong to, so
// a drop is never overwritten and completions of a closed attempt are
// ignored.

#include <asio.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/net/ConnectorEvent.h"
#include "framework/core/net/NetDefine.h"
#include "framework/core/net/NetEventArg_Received.h"
#include "framework/core/text/EncodingTool.h"

namespace Corvane {

class Connector {
public:
    // std::invalid_argument when the address is not a numeric IPv4 or IPv6
    // address.
    Connector(const std::string& address, std::int32_t port);
    // On the owner's thread, outside the connector's own calls.
    ~Connector();
    Connector(const Connector&) = delete;
    Connector& operator=(const Connector&) = delete;

    eNetState NetState() const;
    bool IsStopped() const { return NetState() == eNetState::NS_None; }
    bool IsWorking() const { return NetState() == eNetState::NS_Working; }

    void StartConnect();
    void CloseConnect();
    // Advances the state machine; the owner calls it once per frame.
    void Step();
    // Queues one complete frame; frames go out whole and in order.
    void SendToServer(Bytes frame);
    // Drops a live connection (connecting or connected) with the reason's
    // warning; does nothing otherwise. Safe from a receive handler.
    void Drop(eNetError reason);

    // Raised from Step, on the owner's thread.
    ConnectorEvent<Connector&> OnConnected;
    ConnectorEvent<Connector&> OnConnectFailed;
    ConnectorEvent<Connector&> OnDisconnected;
    // Raised on the I/O thread; the frame's buffer is valid only during the
    // call, and frames arrive one at a time in order. Once CloseConnect
    // returns, no call starts and none is still running.
    ConnectorEvent<Connector&, const NetEventArg_Received&> OnReceived;

    std::string Address() const { return m_ServerIpAdd.to_string(); }
    std::int32_t Port() const { return m_nServerPort; }

private:
    struct Impl;
    friend struct Impl;

    // State and attempt number in one word.
    static std::uint64_t Word(std::uint64_t attempt, eNetState s) {
        return (attempt << 8) | static_cast<std::uint64_t>(s);
    }
    static eNetState StateOf(std::uint64_t w) { return static_cast<eNetState>(w & 0xFF); }
    static std::uint64_t AttemptOf(std::uint64_t w) { return w >> 8; }
    bool Transition(std::uint64_t attempt, eNetState from, eNetState to);
    void BeginConnect(std::uint64_t attempt);
    void _NetDrop(eNetError reason, std::uint64_t attempt);

    // The I/O context and thread; declared first, so it outlives the socket.
    std::unique_ptr<Impl> impl_;
    // The rest is used on the I/O thread, but for the state word.
    std::optional<asio::ip::tcp::socket> m_TcpClient;  // the current attempt or connection
    asio::ip::tcp::socket* m_NetStream = nullptr;      // the connection's stream once connected
    asio::ip::address m_ServerIpAdd;
    std::int32_t m_nServerPort;
    std::atomic<std::uint64_t> m_eCurNetState;  // attempt number and eNetState, one word
    BufferInfo m_BufferInfo;                    // the read in progress
    std::uint8_t m_byHead[NetDefine::HEAD_LEN_SIZE] = {};
    std::vector<std::uint8_t> m_byReceiveBuf;  // made once, reused for every frame
};

}  // namespace Corvane
