/*
 * Registers the mask component and passes its single setting to field visitors under a name.
 */
#include "engine/ui/Mask.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Mask);

void Mask::Fields(FieldVisitor& v) {
    v.Field("showMaskGraphic", showMaskGraphic);
}

}  // namespace engine
