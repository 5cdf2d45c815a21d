#pragma once
// How an effect unit moves each frame.

namespace Corvane {

enum class EEffectPlayType { Normal = 0, Bind = 1, BindPosition = 2, Track = 3, Motion = 4 };

}  // namespace Corvane
