#pragma once
// The interactive controls under one screen, each kind in the screen's
// hierarchy order, and all of them in one list: buttons, toggles, input
// fields, texts, event triggers.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class EventTrigger;
class GameObject;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace Corvane {

class AutoTestUIEntity {
public:
    // Collects the active controls under `screen` (the screen included).
    static AutoTestUIEntity Collect(const engine::GameObject& screen);

    std::vector<engine::Handle<engine::EventTrigger>> eventTriggerAry;
    std::vector<engine::Handle<engine::Button>> buttonAry;
    std::vector<engine::Handle<engine::Toggle>> toggleAry;
    std::vector<engine::Handle<engine::InputField>> inputFieldAry;
    std::vector<engine::Handle<engine::Text>> textAry;
    std::vector<engine::Handle<engine::Component>> controlList;
};

}  // namespace Corvane
