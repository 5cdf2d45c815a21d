#pragma once
// The framework's item store with its filtered query; one process-wide
// instance reached through I().

#include <vector>

#include "framework/core/ItemBase.h"
#include "framework/core/SearchCollection.h"

namespace Corvane {

class ItemMa {
public:
    static ItemMa& I();

    // Appends the sample items and registers the six filters.
    void TestInit();
    // The items that pass every filter named in the condition, in order.
    std::vector<ItemBase> Get(const SearchCollection<ItemBase>::Condition& condition) const {
        return mSC.Get(condition, mItemList);
    }

    std::vector<ItemBase> mItemList;
    SearchCollection<ItemBase> mSC;

    // A fresh instance (test support).
    static void ResetForTests();

private:
    ItemMa() = default;
};

}  // namespace Corvane
