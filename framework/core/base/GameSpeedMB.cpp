/*
 * Holds a speed that reaches the engine's time scale when ApplySpeed is called, not when the field
 * changes.
 */
#include "framework/core/base/GameSpeedMB.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(GameSpeedMB);

void GameSpeedMB::Fields(engine::FieldVisitor& v) {
    v.Field("speed", speed);
}

void GameSpeedMB::ApplySpeed() {
    engine::Time::SetTimeScale(speed);
}

}  // namespace Corvane
