#include "framework/tools/badges/SysMsgMgr.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "framework/tools/badges/SysMsgReciever.h"

namespace Corvane {

namespace {

using Node = SysMsgMgr::Node;

// The first node, from start itself then breadth-first over its descendants
// (children in order), that satisfies match; null when none does.
Node FindBreadthFirst(const Node& start, const std::function<bool(const Node&)>& match) {
    std::deque<Node> open{start};
    while (!open.empty()) {
        Node n = open.front();
        open.pop_front();
        if (match(n)) return n;
        for (const Node& c : n->Children()) open.push_back(c);
    }
    return nullptr;
}

// The first leaf met breadth-first below an inner node, or the node itself
// when it is a leaf.
Node FirstLeaf(const Node& node) {
    return FindBreadthFirst(node, [](const Node& n) { return n->IsChildrenNull(); });
}

SysMsgNode& Payload(const Node& node) {
    return *node->Value();
}

void ClearAll(const Node& node) {
    Payload(node).RemoveAllMsg();
    for (const Node& c : node->Children()) ClearAll(c);
}

}  // namespace

void SysMsgMgr::Init() {
    if (mbInited) return;
    InitTree(ESysRedType::None, ESysRedType::BagLv1);
    InitTree(ESysRedType::BagLv1, ESysRedType::BagForgeLv2);
    InitTree(ESysRedType::BagLv1, ESysRedType::BagStarLv2);
    InitTree(ESysRedType::BagStarLv2, ESysRedType::BagStarLv3);
    InitTree(ESysRedType::BagForgeLv2, ESysRedType::BagForgeLv3);
    mbInited = true;
}

void SysMsgMgr::InitTree(ESysRedType parent, ESysRedType child) {
    auto node =
        std::make_shared<TreeStruct<std::shared_ptr<SysMsgNode>>>(std::make_shared<SysMsgNode>(child));
    if (parent == ESysRedType::None) {
        mDicMsg[child] = node;
    } else {
        auto it = mDicMsgTemp.find(parent);
        if (it == mDicMsgTemp.end()) {
            engine::Log::Error(std::string("不包含:") + ToString(parent));
            return;
        }
        it->second->AddChild(node);
    }
    mDicMsgTemp[child] = node;
}

const Node& SysMsgMgr::NodeOf(ESysRedType type) const {
    auto it = mDicMsgTemp.find(type);
    if (it == mDicMsgTemp.end())
        throw std::invalid_argument(std::string("no badge node for type ") + ToString(type));
    return it->second;
}

std::vector<SysMsgReciever*> SysMsgMgr::Receivers() const {
    // A copy, so that a badge may register or leave while it is told.
    std::vector<SysMsgReciever*> live;
    for (const auto& h : mListReceivers)
        if (SysMsgReciever* r = h.get()) live.push_back(r);
    return live;
}

void SysMsgMgr::OperationTreeChild(const Node& tree, const SysMsg& msg, bool add) {
    Node target = FindBreadthFirst(tree, [&](const Node& n) { return Payload(n).mType == msg.mType; });
    if (!target) return;
    if (add)
        Payload(target).AddSysMsg(msg);
    else
        Payload(target).RemoveMsg(msg.guid);
}

void SysMsgMgr::Notify(ESysRedType type, const SysMsg& sm) {
    auto root = mDicMsg.find(type);
    if (root != mDicMsg.end()) OperationTreeChild(root->second, sm, true);
    for (SysMsgReciever* rec : Receivers()) rec->Notify(sm.mType, true);
}

bool SysMsgMgr::HasNew(ESysRedType type, const std::string& guid) {
    const Node& node = NodeOf(type);
    if (node->IsChildrenNull())
        return guid.empty() ? Payload(node).MsgCount() > 0 : Payload(node).HasMsg(guid);
    // An inner node answers for a guid from its own list, otherwise from its
    // first leaf only.
    if (!guid.empty()) return Payload(node).HasMsg(guid);
    return Payload(FirstLeaf(node)).MsgCount() > 0;
}

bool SysMsgMgr::RemoveMsg(ESysRedType type, const std::string& guid, bool isNotify) {
    const Node& node = NodeOf(type);
    if (node->IsChildrenNull()) {
        // A leaf is never emptied here: it only reports whether it is empty.
        if (Payload(node).MsgCount() > 0) return false;
    } else if (guid.empty()) {
        ClearAll(node);
    } else if (!Payload(FirstLeaf(node)).RemoveMsg(guid)) {
        return false;
    }
    if (!isNotify) return true;
    for (SysMsgReciever* rec : Receivers()) {
        if (!guid.empty()) {
            rec->Notify(type, false);
            continue;
        }
        for (ESysRedType listed : rec->ListType()) {
            if (!HasNode(listed)) continue;
            if (IsParent(type, listed)) {
                rec->Notify(false);
                break;
            }
            // Only the parent of type's node, not a further ancestor.
            if (node->Parent() == NodeOf(listed)) {
                rec->Refresh(listed);
                break;
            }
        }
    }
    return true;
}

void SysMsgMgr::AddReciever(SysMsgReciever* rec) {
    if (!rec) return;
    if (std::any_of(mListReceivers.begin(), mListReceivers.end(),
                    [&](const auto& h) { return h.get() == rec; }))
        return;
    mListReceivers.emplace_back(rec);
}

void SysMsgMgr::RemoveReceiver(SysMsgReciever* rec) {
    std::erase_if(mListReceivers, [&](const auto& h) { return !h || h.get() == rec; });
}

bool SysMsgMgr::IsParent(ESysRedType parent, ESysRedType child) {
    const Node& ancestor = NodeOf(parent);
    for (Node n = NodeOf(child); n; n = n->Parent())
        if (n == ancestor) return true;
    return false;
}

}  // namespace Corvane
