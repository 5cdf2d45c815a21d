#pragma once
// One item of the framework's item store.

#include <cstdint>
#include <string>

namespace Corvane {

enum class ItemType : std::int32_t {
    Equip = 0,
    Consume = 1,
    Material = 2,
    Task = 3,
    Gem = 4,
    SkillBook = 5,
    SkillGoods = 6,
    NumberGoods = 7,
    Chest = 8,
    TimeLimit = 9,
    Currency = 999,
};

enum class TimelimitEnum : std::int32_t { None = -1, PastDue = 0, NoPastDue = 1 };

// The ids of the item store's filters.
namespace EItemSearch {
inline constexpr std::int32_t ConfigId = 1;
inline constexpr std::int32_t Bind = 2;
inline constexpr std::int32_t TimeType = 3;
inline constexpr std::int32_t IsEquip = 4;
inline constexpr std::int32_t IsMaterial = 5;
inline constexpr std::int32_t IsSpecial = 6;
}  // namespace EItemSearch

struct ItemBase {
    std::string Name;
    std::int32_t Pos = 0;
    std::int32_t ConfigId = 0;
    bool Bind = false;
    std::int32_t BigType = 0;  // an ItemType value
    std::int32_t SubType = 0;
    TimelimitEnum TimeType = TimelimitEnum::None;
};

}  // namespace Corvane
