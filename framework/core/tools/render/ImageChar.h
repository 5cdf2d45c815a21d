/*
 * Gathers sprite and atlas names as compile-time string constants, so that their users share one
 * spelling. It holds no changing state, and no object of the class is needed to read them.
 */
#pragma once
// Names of sprites and atlases of the older game modes.

namespace Corvane {

// Each constant points to a literal that lives as long as the program, so nobody frees it.
// Comparing two of them with == compares addresses; compare the characters instead. Sprite and
// atlas names have the same type, so the compiler does not notice when one is passed for the
// other.
class ImageChar {
public:
    // The text can differ from the constant's name, as here; code that uses the constant gets the
    // text.
    static constexpr const char* SpAue = "Bo5";
    static constexpr const char* SpExplax1 = "explax1";
    static constexpr const char* SpExplax2 = "explax2";
    static constexpr const char* SpExplax3 = "explax3";
    static constexpr const char* SpExplax4 = "explax4";
    static constexpr const char* SpExplax5 = "explax5";
    static constexpr const char* SpShipLogo = "ShipLogo";
    static constexpr const char* SpShipExplain = "ShipExplain";
    static constexpr const char* SpShipBoss01 = "ShipBoss01";
    static constexpr const char* SpShipBoss02 = "ShipBoss02";
    static constexpr const char* SpShipBoss03 = "ShipBoss03";
    static constexpr const char* SpBlowExplain = "BlowExplain";
    static constexpr const char* SpBlowLogo = "BlowLogo";
    static constexpr const char* SpMonsterAnchor1 = "MonsterAnchor1";
    // The numbers do not match here: this constant is "MonsterAnchor3", while "MonsterAnchor2"
    // belongs to SpSlay1 and "MonsterAnchor4" to SpSlay2.
    static constexpr const char* SpMonsterAnchor2 = "MonsterAnchor3";
    static constexpr const char* SpSlay1 = "MonsterAnchor2";
    static constexpr const char* SpSlay2 = "MonsterAnchor4";
    static constexpr const char* AtlasNumber1 = "Number1";
    static constexpr const char* AtlasNumber2 = "Number2";
    static constexpr const char* AtlasMain = "Main";
    static constexpr const char* AtlasPirate = "PirateShip";
    static constexpr const char* AtlasGhostCaptain = "GhostCaptain";
    static constexpr const char* AtlasRope1 = "Rope1";
    static constexpr const char* AtlasRope2 = "Rope2";
    static constexpr const char* AtlasRope3 = "Rope3";
    static constexpr const char* AtlasSuperGun = "SuperGun";
    static constexpr const char* AtlasSuperGunStart = "SuperGunStart";
    static constexpr const char* AtlasScratch = "Scratch";
    static constexpr const char* AtlasZoom = "Zoom";
    static constexpr const char* AtlasHead = "Head";
    static constexpr const char* AtlasExplain = "Explain";
    // A search for the text "MonsterPlate" does not find this entry; its value is "Defeat".
    static constexpr const char* AtlasMonsterPlate = "Defeat";
    static constexpr const char* AtlasMonsterAnchor = "MonsterAnchor";
    static constexpr const char* AtlasFireStorm = "FireStorm";
    static constexpr const char* AtlasIceStorm = "FengBao";
    static constexpr const char* AtlasUniqueSkillText = "UniqueSkillText";
    // The numbering resumes at 5: no constant exists for 3 or 4, so the series cannot be treated
    // as unbroken from AtlasNumber1.
    static constexpr const char* AtlasNumber5 = "Number5";
    static constexpr const char* AtlasNumber6 = "Number6";
    static constexpr const char* AtlasNumber7 = "Number7";
    static constexpr const char* AtlasNumber8 = "Number8";
    static constexpr const char* AtlasNumber9 = "Number9";
    static constexpr const char* AtlasNumber10 = "Number10";
    static constexpr const char* AtlasNumber11 = "Number11";
    static constexpr const char* AtlasNumber12 = "Number12";
    static constexpr const char* AtlasNumber13 = "Number13";
    static constexpr const char* AtlasNumber14 = "Number14";
    static constexpr const char* AtlasNumber15 = "Number15";
    static constexpr const char* AtlasNumber16 = "Number16";
    static constexpr const char* AtlasNumber17 = "Number17";
    static constexpr const char* AtlasNumber18 = "Number18";
    static constexpr const char* AtlasNumber19 = "Number19";
};

}  // namespace Corvane
