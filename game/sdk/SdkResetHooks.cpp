// Puts the game SDK facade back at its start when the engine resets.

#include "engine/core/Runtime.h"
#include "game/sdk/GameSdkFacade.h"

namespace game {
namespace {

const bool registered = engine::Runtime::AddResetHook(&GameSdkFacade::ResetForTests);

}  // namespace
}  // namespace game
