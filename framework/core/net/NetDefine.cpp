/*
 * Turns connection states and drop reasons into log text for Connector; neither function fails on
 * a value outside its enum.
 */
#include "framework/core/net/NetDefine.h"

namespace Corvane {

std::string ToString(eNetState state) {
    switch (state) {
        case eNetState::NS_None:
            return "NS_None";
        case eNetState::NS_Connecting:
            return "NS_Connecting";
        case eNetState::NS_ConnectFailed:
            return "NS_ConnectFailed";
        case eNetState::NS_ConnectSuccessed:
            return "NS_ConnectSuccessed";
        case eNetState::NS_Working:
            return "NS_Working";
        case eNetState::NS_ConnectDropped:
            return "NS_ConnectDropped";
        case eNetState::NS_AgaionConnect:
            return "NS_AgaionConnect";
    }
    // Reached by values with no enumerator, which StateOf's plain cast could yield; 9 becomes "9".
    return std::to_string(static_cast<std::int32_t>(state));
}

// The texts say why the connection is being cut. For NE_None or an unknown reason the result is
// empty, and _NetDrop then drops the connection without logging a warning.
std::string DropWarning(eNetError reason) {
    switch (reason) {
        case eNetError::NE_ReadBufferOverflow:
            return "读取数据包长度不合法（不大于0或者超出缓冲区长度）, 自动断开连接";
        case eNetError::NE_WriteBufferOverflow:
            return "写入数据包长度不合法（不大于0或者超出缓冲区长度）, 自动断开连接";
        case eNetError::NE_OutOfWorking:
            return "网络无法工作, 自动断开连接";
        case eNetError::NE_WriteException:
            return "网络写入异常, 自动断开连接";
        case eNetError::NE_ReadEnd:
            return "网络读取结束, 自动断开连接";
        case eNetError::NE_ReceiveQueueOverflow:
            return "接收消息队列超出上限, 自动断开连接";
        case eNetError::NE_None:
            break;
    }
    return {};
}

}  // namespace Corvane
