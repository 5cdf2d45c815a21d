/*
 * Keeps a node's messages in posting order and treats a list that was never created like an
 * emptied one.
 */
#include "framework/tools/badges/SysMsgNode.h"

#include <algorithm>
#include <string>

namespace Corvane {

int SysMsgNode::MsgCount() const {
    return mMsgList ? static_cast<int>(mMsgList->size()) : 0;
}

void SysMsgNode::AddSysMsg(const SysMsg& msg) {
    if (!mMsgList) mMsgList.emplace();
    // Guids are not checked for duplicates: one posted twice counts as 2 and takes two RemoveMsg
    // calls to disappear.
    mMsgList->push_back(msg);
}

bool SysMsgNode::HasMsg(const std::string& guid) const {
    if (!mMsgList) return false;
    return std::any_of(mMsgList->begin(), mMsgList->end(), [&](const SysMsg& m) { return m.guid == guid; });
}

bool SysMsgNode::RemoveMsg(const std::string& guid) {
    if (!mMsgList) return false;
    auto it =
        std::find_if(mMsgList->begin(), mMsgList->end(), [&](const SysMsg& m) { return m.guid == guid; });
    if (it == mMsgList->end()) return false;
    mMsgList->erase(it);
    return true;
}

void SysMsgNode::RemoveAllMsg() {
    if (mMsgList) mMsgList->clear();
}

}  // namespace Corvane
