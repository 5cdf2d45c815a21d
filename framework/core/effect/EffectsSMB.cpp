#include "framework/core/effect/EffectsSMB.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Corvane {

void EffectsSMB::OnStateExit(engine::Animator& animator, const std::string& /*state*/) {
    if (isExitDisabled) animator.gameObject()->SetActive(false);
}

void EffectsSMB::OnStateUpdate(engine::Animator& animator, const std::string& /*state*/) {
    // The animator has one layer: its current state is the state of layer 0.
    const float normalizedTime = animator.normalizedTime();
    if (loopCount > 0 && normalizedTime / static_cast<float>(loopCount) >= 1.0f)
        animator.gameObject()->SetActive(false);
    if (playTime > 0.0f && normalizedTime >= playTime) animator.gameObject()->SetActive(false);
}

}  // namespace Corvane
