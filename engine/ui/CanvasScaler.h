#pragma once
// Sets the scale factor of a root canvas from the screen size: a constant
// factor, or the ratio of the screen to a reference resolution, matched on
// width, height or a blend of both (in log space).

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // for ConstantPixelSize
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0 width, 1 height
    float referencePixelsPerUnit = 100.0f;

    void Fields(FieldVisitor& v) override;
    // The canvas scale factor for a screen of `screenSize` pixels; 1 (and
    // an error line) for settings that give no positive factor.
    float ComputeScaleFactor(const Vector2& screenSize) const;
};

}  // namespace engine
