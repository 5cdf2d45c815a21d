#pragma once
// Widens the play camera's view on screens taller than the design size
// `width` x `height`. When it starts it scales the camera's field of view
// (MainCameraAdjust2); an orthographic camera, which draws no field of
// view, gets its orthographic size widened instead (MainCameraAdjust).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

namespace game {

class ResolutionAdaptive : public engine::Component {
    ENGINE_COMPONENT(ResolutionAdaptive)
public:
    // A screen of exactly this size gets kSpecialFieldOfView.
    static constexpr int kSpecialWidth = 1800;
    static constexpr int kSpecialHeight = 2400;
    static constexpr float kSpecialFieldOfView = 97.0f;
    // How much of a taller screen's extra height the field of view follows.
    static constexpr float kTallDamping = 0.9f;

    engine::Handle<engine::Camera> camera;
    // The design size (a 0 leaves the view as it is, with an error line).
    float width = 0.0f;
    float height = 0.0f;
    // The camera's view before MainCameraAdjust: its orthographic size for
    // an orthographic camera, else its field of view.
    float baseFieldOfView = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    // Multiplies the camera's field of view by 0.9 r when the screen is
    // taller than the design by r > 1; 97 on a 1800 x 2400 screen.
    void MainCameraAdjust2();
    // Sets the view (orthographic size or field of view) of `camera`, else
    // the main camera, to the larger of its current value and that value
    // times q = design aspect / screen aspect; logs q.
    void MainCameraAdjust();

private:
    bool ScreenAndDesignValid() const;
};

}  // namespace game
