/*
 * Registers the component and exposes targetFrameRate to the field visitor; nothing here applies
 * the value.
 */
#include "game/flow/UpdateFrame.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UpdateFrame);

void UpdateFrame::Fields(engine::FieldVisitor& v) {
    v.Field("targetFrameRate", targetFrameRate);
}

}  // namespace game
