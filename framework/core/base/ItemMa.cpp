/*
 * Fills the item store with four sample items and binds each EItemSearch id to its filter object,
 * so that ItemMa::Get can answer conditions that name those ids.
 */
#include "framework/core/base/ItemMa.h"

#include <memory>

#include "framework/core/base/ItemExp.h"

namespace Corvane {
namespace {

ItemBase Sample(const char* name, std::int32_t configId, bool bind, TimelimitEnum timeType) {
    ItemBase item;
    item.Name = name;
    item.ConfigId = configId;
    // 1 is ItemType::Consume, so each sample passes ItemExpIsSpecial and fails the equip and
    // material filters.
    item.BigType = 1;
    item.SubType = 1;
    item.Bind = bind;
    item.TimeType = timeType;
    return item;
}

}  // namespace

void ItemMa::TestInit() {
    // The list is not emptied first, so a second call appends the four again. ConfigId 101 with
    // Bind true matches the first and third.
    mItemList.push_back(Sample("Sample item A", 101, true, TimelimitEnum::None));
    mItemList.push_back(Sample("Sample item A", 101, false, TimelimitEnum::None));
    mItemList.push_back(Sample("Sample item A", 101, true, TimelimitEnum::None));
    mItemList.push_back(Sample("Sample item B", 102, true, TimelimitEnum::PastDue));
    mSC.Init();
    mSC.AddFilter(EItemSearch::ConfigId, std::make_shared<ItemExpConfigId>());
    mSC.AddFilter(EItemSearch::Bind, std::make_shared<ItemExpBind>());
    mSC.AddFilter(EItemSearch::IsEquip, std::make_shared<ItemExpIsEquip>());
    mSC.AddFilter(EItemSearch::IsMaterial, std::make_shared<ItemExpIsMaterial>());
    mSC.AddFilter(EItemSearch::IsSpecial, std::make_shared<ItemExpIsSpecial>());
    mSC.AddFilter(EItemSearch::TimeType, std::make_shared<ItemExpTimeType>());
}

}  // namespace Corvane
