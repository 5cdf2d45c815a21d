/*
 * Registers a component that holds two transform handles and exposes both to the field visitor.
 */
#include "game/flow/SliceConfig.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SliceConfig);

void SliceConfig::Fields(engine::FieldVisitor& v) {
    v.Field("from", from);
    v.Field("to", to);
}

}  // namespace game
