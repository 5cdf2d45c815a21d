#pragma once
// A straight cut of every sliceable object in the scene along a fixed line,
// made when a key is pressed and, if `cutAfterSeconds` is set, once by
// itself after that many seconds. Stands in for the knife until the game
// arrives.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace game_app {

class ScriptedCut : public engine::Component {
    ENGINE_COMPONENT(ScriptedCut)
public:
    engine::Vector2 from{-5.0f, 0.0f};
    engine::Vector2 to{5.0f, 0.0f};
    std::string key = "space";
    float cutAfterSeconds = -1.0f;  // negative: only the key cuts

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    // Cuts now; returns how many objects were cut.
    int Cut();

private:
    float startTime_ = 0.0f;
    bool autoCutDone_ = false;
};

}  // namespace game_app
