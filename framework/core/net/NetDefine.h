#pragma once
// Constants and states of the TCP message layer. A frame is a 4-byte
// little-endian body length L, a 2-byte little-endian message id, then L
// body bytes; id plus body stays below BUFFER_LENGTH.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Corvane {

struct NetDefine {
    static constexpr std::int32_t HEAD_LEN_SIZE = 4;
    static constexpr std::int32_t HEAD_OP_SIZE = 2;
    static constexpr std::int32_t BUFFER_LENGTH = 8388607;  // 0x7FFFFF
    // Default bound on the bytes of received messages waiting for Step.
    static constexpr std::size_t MAX_QUEUED_BYTES = std::size_t{64} << 20;
};

enum class eNetState : std::int32_t {
    NS_None = 1,
    NS_Connecting = 2,
    NS_ConnectFailed = 3,
    NS_ConnectSuccessed = 4,
    NS_Working = 5,
    NS_ConnectDropped = 6,
    NS_AgaionConnect = 7,
};

enum class eNetError : std::int32_t {
    NE_None = 0,
    NE_ReadBufferOverflow = 1,
    NE_WriteBufferOverflow = 2,
    NE_OutOfWorking = 3,
    NE_WriteException = 4,
    NE_ReadEnd = 5,               // the server closed the connection or a read failed
    NE_ReceiveQueueOverflow = 6,  // received messages would exceed their bound
};

// The state's name ("NS_Working").
std::string ToString(eNetState state);
// The warning line of a drop reason; empty for NE_None.
std::string DropWarning(eNetError reason);

struct BufferInfo {
    std::int32_t nBufferSize = 0;
    std::int32_t nReadSize = 0;
};

}  // namespace Corvane
