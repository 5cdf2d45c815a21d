#pragma once
// A straight cut across the middle of the live sliceable objects, made when
// a key is pressed and, if `cutAfterSeconds` is set, once by itself after
// that many seconds. The line is found when it cuts, so it crosses the
// shapes where they are then (fallen, settled or swinging): level, at the
// height that crosses the most of them, and wider than all of them.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "geometry/shapes/Pair2D.h"

namespace game_app {

class ScriptedCut : public engine::Component {
    ENGINE_COMPONENT(ScriptedCut)
public:
    std::string key = "space";
    float cutAfterSeconds = -1.0f;  // negative: only the key cuts

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    // Cuts now; returns how many objects were cut.
    int Cut();
    // The line the cut takes now; none while no object lives.
    static std::optional<geometry::Pair2D> Line();

private:
    float startTime_ = 0.0f;
    bool autoCutDone_ = false;
};

}  // namespace game_app
