/*
 * Holds fixed names as compile-time constants, and tuning numbers and texts as writable statics
 * shared by the whole program. There are no methods: readers take the values directly, and an
 * assignment to one of the writable fields is seen by all later readers. Names are plain character
 * pointers, so they must be compared by content, because == between two pointers compares
 * addresses.
 */
#pragma once
// The framework's older game-mode constants. The scene names are the ones
// other code reads (the scene manager maps them to levels 0 to 5).

#include <cstdint>

namespace Corvane {

class DefineChar {
public:
    // Scenes.
    static constexpr const char* scenes_01 = "scenes_01";
    static constexpr const char* scenes_02 = "scenes_02";
    static constexpr const char* scenes_03 = "scenes_03";
    static constexpr const char* scenes_04 = "scenes_04";
    static constexpr const char* scenes_05 = "scenes_05";
    // This value does not follow the numbered form of the other scenes, so a name put together
    // from "scenes_" and a number never matches it.
    static constexpr const char* scenes_system = "System";
    // Animations.
    static constexpr const char* AnimWalk = "walk";
    static constexpr const char* AnimAttack = "attack";
    static constexpr const char* AnimInjure = "injure";
    static constexpr const char* AnimInjure2 = "injure2";
    static constexpr const char* AnimDead = "dead";
    // The numbered names are separate from plain "attack". Compare whole texts, since a prefix
    // test for "attack" would accept all four.
    static constexpr const char* AnimAttack1 = "attack1";
    static constexpr const char* AnimAttack2 = "attack2";
    static constexpr const char* AnimAttack3 = "attack3";
    static constexpr const char* AnimJump = "jump";
    static constexpr const char* AnimDefense = "defense";
    // Kinds.
    static constexpr const char* Monster = "Monster";
    // This and the three kinds below end in "Monster", the full value of the constant above, so a
    // substring search for that one would match them as well.
    static constexpr const char* BlowMonster = "BlowMonster";
    static constexpr const char* PirateMonster = "PirateMonster";
    static constexpr const char* ChestMonster = "ChestMonster";
    static constexpr const char* ChainMonster = "ChainMonster";
    // Sounds.
    static constexpr const char* AdShoot1 = "Shoot1";
    static constexpr const char* AdShoot2 = "Shoot2";
    // The value is "back", not the constant's name; anything that looks a sound up by text has to
    // use the value.
    static constexpr const char* AdBackground = "back";
    static constexpr const char* AdGetCopper = "GetCopper";
    // States.
    static constexpr const char* MSWalk = "MSWalk";
    // In this group each value repeats its constant's name, so renaming a constant alone leaves
    // the text that is compared or stored unchanged.
    static constexpr const char* MSInjure = "MSInjure";
    static constexpr const char* MSAttack = "MSAttack";
    static constexpr const char* MSDeath = "MSDeath";
    static constexpr const char* MSNull = "MSNull";
    static constexpr const char* MSJump = "MSJump";
    static constexpr const char* MSDefense = "MSDefense";
    static constexpr const char* BBlackBall = "BBlackBall";
    // Sprites.
    static constexpr const char* SpBoss1 = "Boss1";
    static constexpr const char* SpBoss2 = "Boss2";
    // Head names run from 1 to 5 but boss names only to 2, so one number range does not fit both
    // sets.
    static constexpr const char* SpHeadBoss1 = "head1";
    static constexpr const char* SpHeadBoss2 = "head2";
    static constexpr const char* SpHeadBoss3 = "head3";
    static constexpr const char* SpHeadBoss4 = "head4";
    static constexpr const char* SpHeadBoss5 = "head5";
    // Effects.
    static constexpr const char* TxFire = "TX_attack_dianqiang01";
    static constexpr const char* TxLightning = "TX_attack_dianqiang02";
    // These two values repeat their constant's names, while the other effects use the "TX_" form.
    // No common prefix rule covers the group.
    static constexpr const char* TxSkillFire = "TxSkillFire";
    static constexpr const char* TxSkillIce = "TxSkillIce";
    static constexpr const char* TxBossDead = "TX_death_boss";
    static constexpr const char* TxTicketFalls = "TX_caipiao";
    // Objects.
    static constexpr const char* GoAttackWall = "AttackWall";
    static constexpr const char* GoPlayerWall = "PlayerWall";

    // These two are compile-time constants and can serve as case labels or template arguments,
    // which the writable numbers below cannot.
    static constexpr std::int32_t LayerDefault = 1;
    static constexpr std::int32_t TagDefault = 1;

    // From here on the fields can be changed at run time. Being inline, each is a single object
    // across all source files, and an assigned value lasts until the next write or the end of the
    // process. Nothing here locks them, so writing on one thread while another reads is a data
    // race. Their start values are constants, so they are ready before any static constructor
    // runs.
    static inline std::int32_t PutCopperTimer = 10;
    static inline std::int32_t CopperConvertTimer = 10;
    static inline std::int32_t MaxLaserEnergy = 100;
    static inline std::int32_t ChangeSceneTimer = 60;
    static inline std::int32_t BlowMonsterScore = 300;
    static inline std::int32_t PirateMonsterScore = 600;
    static inline std::int32_t BackBallPower = 10;
    static inline std::int32_t BulletPower = 1;
    static inline std::int32_t BulletPower2 = 1;
    static inline std::int32_t BulletPower3 = 1;
    static inline std::int32_t SkillFirePower = 10;
    static inline std::int32_t SkillIcePower = 10;
    static inline std::int32_t ASNonePower = 0;
    static inline std::int32_t ASFirePower = 10;
    static inline std::int32_t ASIcePower = 10;
    static inline std::int32_t ASFireTimer = 5;
    static inline std::int32_t ASIceTimer = 5;
    static inline std::int32_t ScreenScore = 100;
    static inline std::int32_t OperationType = 1;
    static inline std::int32_t ChangeSceneChainTimer = 60;
    static inline std::int32_t ChangeSceneGoldTimer = 60;
    static inline std::int32_t PirateShipScore1 = 60;
    static inline std::int32_t PirateShipScore2 = 60;
    static inline std::int32_t PirateShipScore3 = 60;
    // The nine values are separate fields, not an array. Code that goes by number has to map each
    // number to its field, and a tenth would need a new field.
    static inline std::int32_t PirateShipAnchorBlood1 = 1;
    static inline std::int32_t PirateShipAnchorBlood2 = 1;
    static inline std::int32_t PirateShipAnchorBlood3 = 1;
    static inline std::int32_t PirateShipAnchorBlood4 = 1;
    static inline std::int32_t PirateShipAnchorBlood5 = 1;
    static inline std::int32_t PirateShipAnchorBlood6 = 1;
    static inline std::int32_t PirateShipAnchorBlood7 = 1;
    static inline std::int32_t PirateShipAnchorBlood8 = 1;
    static inline std::int32_t PirateShipAnchorBlood9 = 1;
    static inline std::int32_t PirateShipInjure = 50;
    static inline std::int32_t PirateShipSlay = 1000;
    static inline std::int32_t ButtleSubTimer1 = 1;
    static inline std::int32_t ButtleSubTimer2 = 2;
    static inline std::int32_t ButtleSubTimer3 = 3;
    static inline std::int32_t NotOperationTimer = 20;
    static inline std::int32_t SuperGunPower = 10;
    static inline std::int32_t SumStone = 8;
    // This one and the next start at 0 and, being static, keep their amount across scene changes
    // until something writes them again.
    static inline std::int32_t CopperByPlayer = 0;
    static inline std::int32_t Ticket = 0;

    static inline float MCreateWaveSpeed = 3.0f;
    static inline float MCreateInterval = 2.0f;
    // This and the next are floats although they start as whole numbers. Converting them to an
    // integer cuts any fraction, so 5.5 would count as 5.
    static inline float MWaveCount = 5.0f;
    static inline float MAdcanceCount = 20.0f;
    static inline float CCreateWaveSpeed = 3.5f;
    static inline float MCreateBirdInterval = 2.0f;
    static inline float PirateShipTimer = 60.0f;
    static inline float PirateShipTimer1 = 10.0f;
    static inline float PirateShipTimer2 = 10.0f;
    static inline float PirateShipTimer3 = 10.0f;
    static inline float BlowTimer = 60.0f;

    // Only the pointer can be changed here, never the characters. A replacement text has to
    // outlive all its readers, so a string literal works but the c_str() of a temporary does not.
    // Splitting this value at '_' gives the nine entries "1" to "9".
    static inline const char* CMonsterList = "1_2_3_4_5_6_7_8_9";
    // This text and the two below are not ASCII, so their length in bytes is greater than their
    // number of characters; cutting at a byte count can split a character.
    static inline const char* ExplainFlyBox = "击中飞来的宝箱，它会掉落道具。";
    static inline const char* ExplainGold = "黄金模式下，每击败一个怪物得分更多。";
    static inline const char* ExplainBoss = "趁首领准备攻击时向它发起进攻。";
};

}  // namespace Corvane
