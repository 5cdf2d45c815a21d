#pragma once
// Groups a flat list of dialogue entries into conversations of nodes and
// walks one conversation from node to node by the option picked.
//
// The cursor points into mDic: Init and any change to mDic's lists leave
// it dangling, so Init is for an empty manager only.

#include <cstdint>
#include <map>
#include <vector>

#include "framework/tools/dialogue/DialogData.h"
#include "framework/tools/dialogue/DialogMeta.h"

namespace Corvane {

class DialogMa {
public:
    // Conversation id -> its nodes, in the order they first appear.
    std::map<std::int32_t, std::vector<DialogData>> mDic;
    // The current node; null before the first step.
    const DialogData* mCurId = nullptr;
    // The nodes of the running conversation; null before StartDialog.
    const std::vector<DialogData>* mCurDialogList = nullptr;

    // Builds mDic from the entries; on a manager that holds conversations
    // already it logs an error and changes nothing.
    void Init(const std::vector<DialogMeta>& data);
    // The nodes of conversation guidId; null when it is unknown.
    const std::vector<DialogData>* GetAll(std::int32_t guidId) const;
    // Begins conversation guidId and returns its first node (null when it
    // has none). std::out_of_range for an unknown conversation.
    const DialogData* StartDialog(std::int32_t guidId);
    // Picks option `select` of the current node and returns the node that
    // follows; null at the end, or when no node has the option's NextId
    // (the current node then stays). std::out_of_range for an option the
    // current node does not have.
    const DialogData* NextDialog(int select);
};

}  // namespace Corvane
