#pragma once
// A developer's test of the audio manager: releasing A registers a sound's
// configuration (a 2 s repeat guard), releasing Q or W plays a sound. Placed
// in a scene by hand; the game never places it.

#include "engine/core/Component.h"

namespace Corvane {

class TestAudio : public engine::Component {
    ENGINE_COMPONENT(TestAudio)
public:
    static constexpr const char* kConfigFileName = "click";
    static constexpr float kConfigIgnoreTime = 2.0f;
    static constexpr const char* kQSound = "sounds/click";
    static constexpr const char* kWSound = "sounds/cut1";

    void Start() override;
    void Update() override;
};

}  // namespace Corvane
