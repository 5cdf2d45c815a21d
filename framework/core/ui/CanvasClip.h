#pragma once
// Clips renderers to a UI rectangle: the shared materials of every renderer
// under a target switch to the "_Clip" variant of their shader (from
// `replaceShader`) and take the rectangle's world bounds as "_MinX",
// "_MinY", "_MaxX" and "_MaxY". A material already on a "_Clip" shader is
// left as it is.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
class Shader;
}  // namespace engine

namespace Corvane {

class CanvasClip : public engine::Component {
    ENGINE_COMPONENT(CanvasClip)
public:
    engine::Handle<engine::RectTransform> content;  // the clip rectangle; its own when none
    engine::Handle<engine::GameObject> targetNode;  // clipped when created
    bool isEnable = true;                           // clip its own subtree once when enabled
    bool isOne = false;                             // that clip has run
    std::vector<std::shared_ptr<const engine::Shader>> replaceShader;  // names end in "_Clip"

    // Clips the renderers under `target` (inactive included), or under its
    // own object when none.
    void Clip(engine::GameObject* target = nullptr);

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Corvane
