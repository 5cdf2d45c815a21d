#pragma once
// Fades and gates a UI subtree: alpha multiplies every graphic below;
// blocksRaycasts off lets the pointer pass through; interactable off
// disables the controls below.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Fields(FieldVisitor& v) override;

    // The groups' combined effect on `object` (walking up its parents).
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State StateOf(const class GameObject* object);
};

}  // namespace engine
