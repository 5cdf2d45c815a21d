/*
 * Stateless predicates over ItemBase, which ItemMa::TestInit registers under the EItemSearch ids.
 * The first three compare one field with the condition's argument; the last three ignore the
 * argument and look at BigType alone, so passing false does not invert them.
 */
#pragma once
// The item store's filters. Values of the wrong kind fail with
// std::bad_any_cast.

#include <any>
#include <cstdint>

#include "framework/core/base/ItemBase.h"
#include "framework/core/base/ItemFun.h"

namespace Corvane {

class ItemExpConfigId : public ItemFun<ItemBase> {
public:
    bool IsSuit(const ItemBase& item, const std::any& v) const override {
        // any_cast wants the exact type: an argument stored as long or unsigned throws even when
        // the number is equal.
        return item.ConfigId == std::any_cast<std::int32_t>(v);
    }
};

class ItemExpBind : public ItemFun<ItemBase> {
public:
    bool IsSuit(const ItemBase& item, const std::any& v) const override {
        return item.Bind == std::any_cast<bool>(v);
    }
};

class ItemExpTimeType : public ItemFun<ItemBase> {
public:
    bool IsSuit(const ItemBase& item, const std::any& v) const override {
        // The argument is the enum's number, such as 0 for PastDue; a TimelimitEnum value itself
        // would throw.
        return static_cast<std::int32_t>(item.TimeType) == std::any_cast<std::int32_t>(v);
    }
};

class ItemExpIsEquip : public ItemFun<ItemBase> {
public:
    bool IsSuit(const ItemBase& item, const std::any&) const override {
        return item.BigType == static_cast<std::int32_t>(ItemType::Equip);
    }
};

class ItemExpIsMaterial : public ItemFun<ItemBase> {
public:
    bool IsSuit(const ItemBase& item, const std::any&) const override {
        const auto t = static_cast<ItemType>(item.BigType);
        return t == ItemType::Material || t == ItemType::Gem || t == ItemType::SkillGoods;
    }
};

class ItemExpIsSpecial : public ItemFun<ItemBase> {
public:
    bool IsSuit(const ItemBase& item, const std::any&) const override {
        const auto t = static_cast<ItemType>(item.BigType);
        // Task, TimeLimit and Currency items match neither this filter nor the equip and material
        // ones.
        return t == ItemType::Consume || t == ItemType::SkillBook || t == ItemType::NumberGoods ||
               t == ItemType::Chest;
    }
};

}  // namespace Corvane
