#include "framework/core/net/NetWork.h"

#include <algorithm>

#include "framework/core/tools/debug/QvDebug.h"

namespace Corvane {

NetWork::~NetWork() {
    if (!m_Connector) return;
    // The I/O thread never reaches a subclass's parts, so the stop here is
    // sound; but the owner should have stopped it.
    QvDebug::LogError("NetWork destroyed while running; stop it before destroying it");
    StopNetWork();
}

void NetWorkDeleter::operator()(NetWork* net) const {
    net->StopNetWork();
    delete net;
}

void NetWork::StartNetWork(const std::string& address, std::int32_t port) {
    m_sIP = address;
    m_nPort = port;
    if (!m_Protocol) {
        auto protocol = std::make_shared<Protocol>();
        protocol->SetMaxQueuedBytes(maxQueuedBytes_);
        {
            std::lock_guard lock(protocolLock_);
            m_Protocol = protocol;
        }
        InitialProtocol();
    }
    if (m_Connector) return;
    m_Connector = std::make_shared<Connector>(address, port);
    subscriptions_[0] = m_Connector->OnConnected.Add([this](Connector& c) { OnConnected(c); });
    subscriptions_[1] = m_Connector->OnConnectFailed.Add([this](Connector& c) { OnConnectFailed(c); });
    subscriptions_[2] = m_Connector->OnDisconnected.Add([this](Connector& c) { OnDisconnected(c); });
    // On the I/O thread: the table only, never this connection.
    subscriptions_[3] = m_Connector->OnReceived.Add(
        [protocol = CurrentProtocol()](Connector& c, const NetEventArg_Received& e) {
            if (protocol) protocol->ReceiveProtocol(c, e);
        });
    m_Connector->StartConnect();
}

void NetWork::StopNetWork() {
    if (m_Connector) {
        m_Connector->OnConnected.Remove(subscriptions_[0]);
        m_Connector->OnConnectFailed.Remove(subscriptions_[1]);
        m_Connector->OnDisconnected.Remove(subscriptions_[2]);
        m_Connector->OnReceived.Remove(subscriptions_[3]);  // no frame comes in after this
        if (!m_Connector->IsStopped()) m_Connector->CloseConnect();
        m_Connector.reset();  // waits for its I/O thread, unless Step still holds it
    }
    std::shared_ptr<Protocol> protocol;
    {
        std::lock_guard lock(protocolLock_);
        protocol = std::move(m_Protocol);
    }
    // Also ends a drain under way when a message handler stops the connection.
    if (protocol) protocol->ClearMsgs();
}

void NetWork::Step() {
    if (auto protocol = CurrentProtocol()) protocol->ProcessMsg();
    // A report handler may stop the connection: the connector outlives its
    // own Step.
    if (const std::shared_ptr<Connector> connector = m_Connector) connector->Step();
}

bool NetWork::IsWorking() const {
    return m_Connector && m_Connector->IsWorking();
}

namespace {
// A frame's header: the body's length (4 bytes) and the message code (2), little-endian.
constexpr std::size_t kFrameHeader = 6;
}  // namespace

Bytes NetWork::BuildFrame(std::uint16_t code, const Bytes& body) {
    const auto length = static_cast<std::uint32_t>(body.size());
    // Sized once and filled in place: the header, then the body.
    Bytes frame(kFrameHeader + body.size());
    for (int i = 0; i < 4; ++i)
        frame[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
    frame[4] = static_cast<std::uint8_t>(code);
    frame[5] = static_cast<std::uint8_t>(code >> 8);
    std::copy(body.begin(), body.end(), frame.begin() + kFrameHeader);
    return frame;
}

void NetWork::SendRPC(std::uint16_t code) {
    SendData(BuildFrame(code, {}));
}
void NetWork::SendRPC(std::uint16_t code, const Bytes& message) {
    SendData(BuildFrame(code, message));
}

void NetWork::SendData(Bytes frame) {
    if (m_Connector) m_Connector->SendToServer(std::move(frame));
}

std::size_t NetWork::QueuedMessages() const {
    auto protocol = CurrentProtocol();
    return protocol ? protocol->QueuedCount() : 0;
}

std::size_t NetWork::QueuedBytes() const {
    auto protocol = CurrentProtocol();
    return protocol ? protocol->QueuedBytes() : 0;
}

void NetWork::SetMaxQueuedBytes(std::size_t bytes) {
    maxQueuedBytes_ = bytes;
    if (auto protocol = CurrentProtocol()) protocol->SetMaxQueuedBytes(bytes);
}

void NetWork::OnConnected(Connector&) {
    QvDebug::Log("链接成功");
}
void NetWork::OnConnectFailed(Connector&) {
    QvDebug::Log("连接失败");
}
void NetWork::OnDisconnected(Connector&) {
    QvDebug::Log("断开链接");
}

void NetWork::RegisterMsg(std::uint16_t code, const std::string& name, ProtocolHandler handler) {
    if (auto protocol = CurrentProtocol()) protocol->RegisterMsg(code, name, std::move(handler));
}

std::shared_ptr<Protocol> NetWork::CurrentProtocol() const {
    std::lock_guard lock(protocolLock_);
    return m_Protocol;
}

}  // namespace Corvane
