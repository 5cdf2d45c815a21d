#pragma once
// The game server connection.

#include <cstdint>

#include "framework/core/net/NetWork.h"

namespace Corvane {

enum class GSOpCode : std::int32_t {};

class Connection_GS : public NetWork {
public:
    using NetWork::NetWork;
    // Made on first use; first reach it from one thread.
    static Connection_GS& Instance();
    static void ResetForTests();

    void SendRPC(GSOpCode code) { NetWork::SendRPC(static_cast<std::uint16_t>(code)); }
    void SendRPC(GSOpCode code, const Bytes& message) {
        NetWork::SendRPC(static_cast<std::uint16_t>(code), message);
    }

protected:
    void OnConnected(Connector& sender) override { NetWork::OnConnected(sender); }
    void OnConnectFailed(Connector&) override {}
    void OnDisconnected(Connector& sender) override;
};

}  // namespace Corvane
