#pragma once
// The kinds of game objects that take part in a collision.

#include <cstdint>

namespace Corvane {

enum class ECrashType : std::int32_t {
    None = 0,
    ButtleRay = 1,
    ButtleBlackBall = 2,
    SkillFire = 3,
    SkillIce = 4,
    SuperGun = 5,
    Monster = 6,
    PirateMonster = 7,
    BlowMonster = 8,
    Chain = 9,
    ChainQiTa = 10,
    PirateMonsterAttackAnchor = 11,
};

}  // namespace Corvane
