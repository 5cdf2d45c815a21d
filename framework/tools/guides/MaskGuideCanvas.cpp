/*
 * Converts world corners into one canvas's local units so that hole sizes and positions share a
 * scale. Find supplies the rectangle and camera, FrameTarget builds the measurements from Position
 * and Centre, and Shrink animates a size between frames.
 */
#include "framework/tools/guides/MaskGuideCanvas.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Corvane {

std::optional<MaskGuideCanvas> MaskGuideCanvas::Find(std::string_view who) {
    engine::GameObject* object = engine::GameObject::Find(kCanvasName);
    const engine::Canvas* canvas = object ? object->GetComponent<engine::Canvas>() : nullptr;
    const engine::RectTransform* rect = canvas ? canvas->rectTransform() : nullptr;
    if (!rect) {
        engine::Log::Errorf("{}: no canvas on an object named {}", who, kCanvasName);
        return std::nullopt;
    }
    // Both pointers are borrowed from the scene, so the result should not outlive the canvas
    // object.
    return MaskGuideCanvas{rect, canvas->eventCamera()};
}

engine::Vector2 MaskGuideCanvas::Position(const engine::Vector3& world) const {
    engine::Vector2 local{0.0f, 0.0f};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {world.x, world.y}, camera, local);
    return local;
}

// Converts both points before subtracting, so the length is in canvas units and not in world
// units.
float MaskGuideCanvas::Distance(const engine::Vector3& a, const engine::Vector3& b) const {
    return engine::Magnitude(Position(a) - Position(b));
}

MaskGuideCanvas::Corners MaskGuideCanvas::CanvasCorners() const {
    Corners corners{};
    rect->GetWorldCorners(corners.data());
    return corners;
}

// Takes the width from corners 0 and 3 and the height from 0 and 1, which suits an upright
// rectangle: x from 100 to 300 and y from 200 to 300 give (200, 250).
engine::Vector3 MaskGuideCanvas::Centre(const Corners& c) {
    return {c[0].x + 0.5f * (c[3].x - c[0].x), c[0].y + 0.5f * (c[1].y - c[0].y), 0.0f};
}

MaskGuideCanvas::Frame MaskGuideCanvas::FrameTarget(const engine::RectTransform& target) const {
    Frame frame;
    target.GetWorldCorners(frame.target.data());
    frame.centre = Position(Centre(frame.target));
    frame.canvas = CanvasCorners();
    for (std::size_t i = 0; i < frame.canvas.size(); ++i)
        frame.reach[i] = engine::Magnitude(Position(frame.canvas[i]) - frame.centre);
    return frame;
}

// The spring's speed lives in `velocity` between calls, so each animated value needs its own
// variable. The infinite limit leaves the speed uncapped.
float MaskGuideCanvas::Shrink(float current, float target, float& velocity, float smoothTime) {
    return engine::Mathf::SmoothDamp(current, target, velocity, smoothTime,
                                     std::numeric_limits<float>::infinity(), engine::Time::deltaTime());
}

}  // namespace Corvane
