#pragma once
// Selects the object under the pointer when the left or right button is
// released (a ray from the main camera, 500 units, on the layers "Player",
// "Terrain", "Construction" and "UI"; nothing over the UI), and draws the
// drag rectangle in yellow screen-pixel lines while the left button is held
// and `drawMat` is set.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/render/Material.h"

namespace engine {
class RenderDevice;
}

namespace Corvane {

class PureMouseSelectObject : public engine::Component {
    ENGINE_COMPONENT(PureMouseSelectObject)
public:
    static constexpr float kSelectDistance = 500.0f;

    engine::Ray ray;
    engine::RaycastHit hit;
    engine::Handle<engine::GameObject> selectObj;
    bool isDebug = false;  // log each selection
    int layerMask = 0;     // built when the object wakes

    engine::Vector2 mousePosition{0.0f};       // screen pixels
    engine::Vector2 mouseStartPosition{0.0f};  // where the left button went down
    engine::Vector2 mouseEndPosition{0.0f};    // where it came up
    bool mouseDown = false, mouseUp = false, mouseDrag = false, isMouseAction = false;

    std::shared_ptr<engine::Material> drawMat;  // the drag rectangle is drawn only with one

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnMouseSelectTargetAction(const std::vector<engine::GameObject*>& targets);
    void IsSelect() {}

private:
    void Select();
    void DrawRectangle(engine::RenderDevice& device) const;

    int drawHook_ = 0;
};

}  // namespace Corvane
