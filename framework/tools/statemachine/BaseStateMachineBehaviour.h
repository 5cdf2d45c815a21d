#pragma once
// The framework's base for behaviours of the animator's states; games
// derive their state callbacks from it.

#include "engine/anim/StateMachineBehaviour.h"

namespace Corvane {

class BaseStateMachineBehaviour : public engine::StateMachineBehaviour {};

}  // namespace Corvane
