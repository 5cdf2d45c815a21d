#pragma once
// Draws an input field's caret and selection highlight over its text
// (the field adds it as a child of its text component).

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

namespace engine {

class InputField;

class InputFieldCaret : public Graphic {
    ENGINE_COMPONENT(InputFieldCaret)
public:
    Handle<InputField> inputField;

    void Fields(FieldVisitor& v) override;
    void OnPopulateMesh(UIMesh& mesh) override;
    std::shared_ptr<Texture> mainTexture() const override { return Texture::White(); }
};

}  // namespace engine
