#pragma once
// The badge tree: a fixed tree of badge types, the messages posted to its
// nodes, and the badges on screen that show when a message arrives for one
// of their listed types or a type below it.
//
// Asking, removing or testing ancestry for a type without a node (None
// included) throws std::invalid_argument.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/base/Singleton.h"
#include "framework/core/tools/collections/TreeStruct.h"
#include "framework/tools/badges/SysMsgNode.h"

namespace Corvane {

class SysMsgReciever;

class SysMsgMgr : public Singleton<SysMsgMgr> {
    friend class Singleton<SysMsgMgr>;

public:
    using Node = TreeStruct<std::shared_ptr<SysMsgNode>>::Node;

    // Posts sm into the tree of the root type, then shows the badges that
    // stand for sm's type or an ancestor of it.
    void Notify(ESysRedType type, const SysMsg& sm);
    // Whether type's node (for an inner node: its first leaf) has a message.
    bool HasNew(ESysRedType type, const std::string& guid = "");
    // Removes messages below type; isNotify updates the badges on success.
    bool RemoveMsg(ESysRedType type, const std::string& guid = "", bool isNotify = true);

    void AddReciever(SysMsgReciever* rec);
    void RemoveReceiver(SysMsgReciever* rec);

    // Whether parent is child's node or one of its ancestors.
    bool IsParent(ESysRedType parent, ESysRedType child);
    // Whether type has a node in the tree.
    bool HasNode(ESysRedType type) const { return mDicMsgTemp.count(type) > 0; }

    std::map<ESysRedType, Node> mDicMsg;                         // root type -> root node
    std::map<ESysRedType, Node> mDicMsgTemp;                     // type -> node, for every node
    std::vector<engine::Handle<SysMsgReciever>> mListReceivers;  // registration order
    bool mbInited = false;

private:
    SysMsgMgr() { Init(); }

    void Init();
    void InitTree(ESysRedType parent, ESysRedType child);
    // Appends msg to (add) or removes msg's guid from the node of msg's type
    // in tree; a type outside tree changes nothing.
    void OperationTreeChild(const Node& tree, const SysMsg& msg, bool add);
    const Node& NodeOf(ESysRedType type) const;
    std::vector<SysMsgReciever*> Receivers() const;
};

}  // namespace Corvane
