#pragma once
// A record of the platform path finder without members.

namespace Corvane {

struct NavData {};

}  // namespace Corvane
