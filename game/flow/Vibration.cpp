#include "game/flow/Vibration.h"

#include "engine/core/Runtime.h"

namespace game {
namespace {

void ResetVibration() {
    Vibration::ResetForTests();
}

const bool registered = engine::Runtime::AddResetHook(&ResetVibration);

}  // namespace

void Vibration::Vibrate() {
    requests_.push_back(kVibrateMs);
}

}  // namespace game
