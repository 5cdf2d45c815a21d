#include "framework/tools/dialogue/DialogMa.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Corvane {

void DialogMa::Init(const std::vector<DialogMeta>& data) {
    if (!mDic.empty()) {
        engine::Log::Error("DialogMa.Init: the manager holds conversations already; the entries are ignored");
        return;
    }
    for (const DialogMeta& entry : data) {
        auto [it, added] = mDic.try_emplace(entry.GroupId);
        std::vector<DialogData>& nodes = it->second;
        if (!added) {
            auto node = std::find_if(nodes.begin(), nodes.end(), [&](const DialogData& d) {
                return !d.DialogList.empty() && d.DialogList.front().Id == entry.Id;
            });
            if (node != nodes.end()) {
                node->DialogList.push_back(entry);
                continue;
            }
        }
        nodes.push_back(DialogData{entry.Id, {entry}});
    }
}

const std::vector<DialogData>* DialogMa::GetAll(std::int32_t guidId) const {
    const auto it = mDic.find(guidId);
    return it == mDic.end() ? nullptr : &it->second;
}

const DialogData* DialogMa::StartDialog(std::int32_t guidId) {
    mCurId = nullptr;
    const auto it = mDic.find(guidId);
    if (it == mDic.end()) throw std::out_of_range("no dialogue conversation " + std::to_string(guidId));
    mCurDialogList = &it->second;
    return NextDialog(0);
}

const DialogData* DialogMa::NextDialog(int select) {
    if (!mCurDialogList || mCurDialogList->empty()) return nullptr;
    if (!mCurId) return mCurId = &mCurDialogList->front();
    const auto& options = mCurId->DialogList;
    if (select < 0 || static_cast<std::size_t>(select) >= options.size())
        throw std::out_of_range("dialogue node " + std::to_string(mCurId->Id) + " has no option " +
                                std::to_string(select));
    const std::int32_t nextId = options[static_cast<std::size_t>(select)].NextId;
    if (nextId == 0) return nullptr;
    for (const DialogData& node : *mCurDialogList)
        if (node.Id == nextId) return mCurId = &node;
    return nullptr;
}

}  // namespace Corvane
