#pragma once
// The framework's item store with its filtered query; one process-wide
// instance reached through I().

#include <vector>

#include "framework/core/base/ItemBase.h"
#include "framework/core/base/Singleton.h"
#include "framework/core/tools/collections/SearchCollection.h"

namespace Corvane {

class ItemMa : public Singleton<ItemMa> {
public:
    // Appends the sample items and registers the six filters.
    void TestInit();
    // The items that pass every filter named in the condition, in order.
    std::vector<ItemBase> Get(const SearchCollection<ItemBase>::Condition& condition) const {
        return mSC.Get(condition, mItemList);
    }

    std::vector<ItemBase> mItemList;
    SearchCollection<ItemBase> mSC;

private:
    friend class Singleton<ItemMa>;
    ItemMa() = default;
};

}  // namespace Corvane
