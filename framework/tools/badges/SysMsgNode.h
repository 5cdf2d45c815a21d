#pragma once
// The payload of one badge tree node: its type and the messages posted to it.

#include <optional>
#include <string>
#include <vector>

#include "framework/tools/badges/SysMsg.h"

namespace Corvane {

class SysMsgNode {
public:
    SysMsgNode() = default;
    explicit SysMsgNode(ESysRedType type) : mType(type) {}

    ESysRedType mType = ESysRedType::None;
    std::optional<std::vector<SysMsg>> mMsgList;  // none until the first message

    int MsgCount() const;
    void AddSysMsg(const SysMsg& msg);
    bool HasMsg(const std::string& guid) const;
    bool HasMsg(const SysMsg& msg) const { return HasMsg(msg.guid); }
    // Removes the first message with the guid; false when there is none.
    bool RemoveMsg(const std::string& guid);
    bool RemoveMsg(const SysMsg& msg) { return RemoveMsg(msg.guid); }
    void RemoveAllMsg();
};

}  // namespace Corvane
