#pragma once
// Builders of the desktop device side's on-screen stand-ins (ad panel,
// banner): a screen-overlay canvas that survives scene loads, rectangles
// placed by anchors, and plain texts in the device's language, all in
// screen pixels.

#include <string>

#include "engine/math/Math.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Torvik::Bramble::Platform::DesktopUi {

// Where a rectangle sits in its parent.
struct Place {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 size{0.0f, 0.0f};
    engine::Vector2 position{0.0f, 0.0f};
};

// The whole parent.
constexpr Place kFill{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

// A root canvas over the screen, drawn above the game's own canvases.
engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder);
engine::RectTransform* MakeRect(engine::Transform* parent, const std::string& name, const Place& place);
engine::Image* MakeImage(engine::Transform* parent, const std::string& name, const Place& place,
                         engine::Color color);
// The text of `key` in the device's language (the reward SDK's language
// table), `english` when the table has none.
std::string DeviceText(const std::string& key, const std::string& english);
// A centred text that takes no pointer events.
engine::Text* MakeText(engine::Transform* parent, const std::string& name, const Place& place,
                       const std::string& text, int fontSize, engine::Color color);

}  // namespace Torvik::Bramble::Platform::DesktopUi
