/*
 * Hands mesh building on to the linked InputField, which holds the caret and selection state, and
 * adds nothing when the handle yields no field.
 */
#include "engine/ui/InputFieldCaret.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/InputField.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(InputFieldCaret);

void InputFieldCaret::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("inputField", inputField);
}

void InputFieldCaret::OnPopulateMesh(UIMesh& mesh) {
    if (InputField* f = inputField.get()) f->PopulateCaretMesh(mesh);
}

}  // namespace engine
