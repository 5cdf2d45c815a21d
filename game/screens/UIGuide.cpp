/*
 * Wires the overlay's dismiss button once, on waking, so that a click deactivates the overlay's
 * own object.
 */
#include "game/screens/UIGuide.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/core/tools/scene/TransformTool.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIGuide);

void UIGuide::Awake() {
    // The search is recursive, so the button can be moved deeper in the hierarchy as long as its
    // name stays.
    engine::Transform* child = Corvane::TransformTool::RecursionSearch(transform(), kButtonName);
    auto* button = child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Errorf("UIGuide {}: no button on a child \"{}\"; the overlay cannot be dismissed",
                            name(), kButtonName);
        return;
    }
    // The listener holds a handle instead of this, so a click after the overlay is destroyed does
    // nothing.
    const engine::Handle<engine::GameObject> self(gameObject());
    button->onClick.AddListener([self] {
        if (engine::GameObject* overlay = self.get()) overlay->SetActive(false);
    });
}

}  // namespace game
