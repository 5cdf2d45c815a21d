#pragma once
// Sizes its UI rectangle to the sum of its children's widths and/or
// heights (every child, active or not).

#include "engine/core/Component.h"

namespace Corvane {

class CalRectTranformSize : public engine::Component {
    ENGINE_COMPONENT(CalRectTranformSize)
public:
    float width = 0.0f;  // the last sums
    float height = 0.0f;
    bool isSizeWidth = false;
    bool isSizeHeight = false;
    bool isEnableCal = false;  // also sum when enabled

    void CalSize();

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
};

}  // namespace Corvane
