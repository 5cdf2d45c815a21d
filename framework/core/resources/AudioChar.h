/*
 * Holds sound names as compile-time string constants, so that a misspelt name fails to build
 * instead of asking for another sound.
 */
#pragma once
// Sound names whose values equal their names.

namespace Corvane {

class AudioChar {
public:
    // Static constexpr members are implicitly inline, so no source file has to define them.
    static constexpr const char* Back02 = "Back02";
    static constexpr const char* Back03 = "Back03";
    static constexpr const char* Back04 = "Back04";
    static constexpr const char* Back05 = "Back05";
    static constexpr const char* FireStorm = "FireStorm";
    static constexpr const char* IceStorm = "IceStorm";
    static constexpr const char* GetCopper = "GetCopper";
    static constexpr const char* InCopper = "InCopper";
    static constexpr const char* OutTicket = "OutTicket";
    static constexpr const char* PKBOSS1 = "PKBOSS1";
    static constexpr const char* PKBOSS2 = "PKBOSS2";
    static constexpr const char* SuperGun = "SuperGun";
};

}  // namespace Corvane
