#pragma once
// Where the guide masks measure, and the steps they share: the canvas of the
// object named "Canvas". A world point's x and y are read as a screen point
// and turned into that canvas rectangle's local units through the canvas's
// camera (none for an overlay canvas). A mask frames its target on it, starts
// its hole out at the canvas's corners and shrinks it onto the target.

#include <array>
#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Corvane {

class MaskGuideCanvas {
public:
    static constexpr const char* kCanvasName = "Canvas";
    using Corners = std::array<engine::Vector3, 4>;

    // The canvas; none, with an error line naming `who`, when no object of
    // that name holds a canvas.
    static std::optional<MaskGuideCanvas> Find(std::string_view who);

    // A world point in canvas units.
    engine::Vector2 Position(const engine::Vector3& world) const;
    float Distance(const engine::Vector3& a, const engine::Vector3& b) const;
    // The canvas's own world corners (bottom-left, top-left, top-right,
    // bottom-right).
    Corners CanvasCorners() const;
    // The middle of a rectangle's world corners.
    static engine::Vector3 Centre(const Corners& corners);

    // A target framed on the canvas.
    struct Frame {
        Corners target{};              // the target's world corners
        engine::Vector2 centre{0.0f};  // its middle, in canvas units
        Corners canvas{};              // the canvas's world corners
        std::array<float, 4> reach{};  // from the centre to each canvas corner
    };
    Frame FrameTarget(const engine::RectTransform& target) const;

    // One frame of a hole's shrink towards `target`: a critically damped
    // spring of `smoothTime` seconds over this frame's delta time.
    static float Shrink(float current, float target, float& velocity, float smoothTime);

    const engine::RectTransform* rect = nullptr;
    const engine::Camera* camera = nullptr;
};

}  // namespace Corvane
