#pragma once
// Sound types, told from the file name's prefix; All only stops sounds.

#include <cstdint>

namespace Corvane {

enum class EAudioType : std::int32_t { Common = 0, SFX = 1, BGM = 2, TK = 3, Theme = 4, All = 5 };

}  // namespace Corvane
