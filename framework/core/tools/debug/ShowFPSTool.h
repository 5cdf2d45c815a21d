#pragma once
// An on-screen frame-rate readout, measured on real time (pause and time
// scale do not change it) over windows of at least f_UpdateInterval.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace Corvane {

class ShowFPSTool : public engine::Component {
    ENGINE_COMPONENT(ShowFPSTool)
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // What the label shows: "FPS:" and the rate with two decimals.
    std::string Text() const;

    float f_UpdateInterval = 0.5f;  // seconds
    float f_LastInterval = 0.0f;    // real time of the last measurement
    std::int32_t i_Frames = 0;      // frames since then
    float f_Fps = 0.0f;             // last measured rate

private:
    void Draw() const;
    int callbackId_ = 0;
};

}  // namespace Corvane
