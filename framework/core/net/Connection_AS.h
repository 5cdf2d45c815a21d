#pragma once
// The account server connection.

#include <cstdint>

#include "framework/core/net/NetWork.h"

namespace Corvane {

enum class AsOpCode : std::int32_t { Error = 0, Login = 1, Chose_game_server = 2 };

class Connection_AS : public NetWork {
public:
    using NetWork::NetWork;
    // Made on first use; first reach it from one thread.
    static Connection_AS& Instance();
    static void ResetForTests();

    void SendRPC(AsOpCode code) { NetWork::SendRPC(static_cast<std::uint16_t>(code)); }
    void SendRPC(AsOpCode code, const Bytes& message) {
        NetWork::SendRPC(static_cast<std::uint16_t>(code), message);
    }

protected:
    void OnConnected(Connector& sender) override;
    void OnConnectFailed(Connector& sender) override;
    void OnDisconnected(Connector& sender) override;
};

}  // namespace Corvane
