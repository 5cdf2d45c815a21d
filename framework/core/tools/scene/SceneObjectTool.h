#pragma once
// Helpers over scene objects' active state and layer.

namespace engine {
class GameObject;
}

namespace Corvane {

class SceneObjectTool {
public:
    // Sets the own active flag to display when it differs from the own flag
    // (activeSelf) or from the active-in-hierarchy state (otherwise).
    static void TryActive(engine::GameObject* go, bool display, bool activeSelf);
    // Sets the layer on every active object of the subtree, then on go itself.
    static void SetAllLayer(engine::GameObject* go, int layer);
    // Sets the own active flag only when it differs.
    static void SetActive(engine::GameObject* go, bool display);
};

}  // namespace Corvane
