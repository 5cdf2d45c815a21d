#pragma once
// The settings of one sound, by its file name (no folder, no extension).
// A new record has every number 0: one whose volume is not set plays silently.

#include <string>

namespace Corvane {

struct AudioConfig {
    std::string fileName;
    std::string fileNameAry;
    std::string type;
    float volume = 0.0f;
    bool isLoop = false;      // replaces the caller's loop flag
    float ignoreTime = 0.0f;  // repeat guard in seconds; 0 or less is off
    // Clip names separated by ':': while a pooled source holds one, this sound does not play.
    std::string mutexAudioNoPlay;
    // Clip names separated by ':': sources holding them stop when this sound plays.
    std::string mutexAudioPlay;
    float delay = 0.0f;  // replaces the caller's delay
};

}  // namespace Corvane
