#pragma once
// Joins input, the camera and the UI: each frame after input is read it
// hands the mouse and every touch to the UI's event system, and it answers
// Input's "screen to world" (through the main camera) and "pointer over UI"
// (through the event system). The host installs it; tests may too.

#include "engine/core/EngineSystem.h"

namespace engine {

class PointerRouter : public EngineSystem {
public:
    // Creates the router and sets Input's hooks (idempotent per reset).
    static void Install();
    int Order() const override { return -90; }  // after the input system
    void OnFrameStart() override;
};

}  // namespace engine
