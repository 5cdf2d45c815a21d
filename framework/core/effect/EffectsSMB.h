#pragma once
// Attached to animator states of an effect: switches the animator's object
// off when such a state is left (isExitDisabled), or once the state has
// played loopCount loops or playTime of its normalised time.

#include <cstdint>

#include "engine/anim/StateMachineBehaviour.h"

namespace Corvane {

class EffectsSMB : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const std::string& state) override;
    void OnStateUpdate(engine::Animator& animator, const std::string& state) override;

    bool isExitDisabled = false;
    std::int32_t loopCount = 0;
    float playTime = 0.0f;  // in the state's normalised time
};

}  // namespace Corvane
