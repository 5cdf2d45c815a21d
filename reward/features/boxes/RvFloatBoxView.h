#pragma once
// The floating gift box: a box that flies once across the screen along a
// curve, from the model's points or the view's own path, and is gone at
// the end of it unless tapped.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "reward/core/views/RvView.h"

namespace Torvik::Bramble::RvSDK {

class RvFloatBoxView : public RvView {
    ENGINE_COMPONENT(RvFloatBoxView)
public:
    static constexpr const char* kAdPlacement = "FloatBox";

    engine::Handle<engine::Transform> boxRoot;
    engine::Handle<engine::Button> boxBtn;
    // The view's own path: node points in the view's space, used when the
    // model has none.
    std::vector<engine::Vector3> path;
    float flyTime = 10.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;

    void OpenBox();
    // Destroys the view at once.
    void CloseView();

    // The flight's points in world space: each offset by the UI camera's
    // position and put at z = 0.
    std::vector<engine::Vector3> FlightPoints() const;

private:
    engine::Routine Launch();
    void Fly();
};

}  // namespace Torvik::Bramble::RvSDK
