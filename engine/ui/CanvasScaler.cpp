/*
 * Turns a screen size in pixels into one scale factor: either the fixed one, or one derived from
 * the two ratios of screen to reference resolution. It only computes and returns the number, and
 * changes no state. Input that cannot give a positive, finite factor is logged and answered with
 * 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Fields(FieldVisitor& v) {
    v.Field("uiScaleMode", uiScaleMode);
    v.Field("scaleFactor", scaleFactor);
    v.Field("referenceResolution", referenceResolution);
    v.Field("screenMatchMode", screenMatchMode);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
    v.Field("referencePixelsPerUnit", referencePixelsPerUnit);
}

float CanvasScaler::ComputeScaleFactor(const Vector2& screen) const {
    float f = 1.0f;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        f = scaleFactor;
    } else {
        const Vector2 ref = referenceResolution;
        // The negated comparisons also reject NaN, which a plain <= 0 test would let through. Both
        // logarithms below need positive ratios.
        if (!(ref.x > 0.0f) || !(ref.y > 0.0f) || !(screen.x > 0.0f) || !(screen.y > 0.0f)) {
            Log::Errorf("canvas scaler on {}: reference resolution {}x{} or screen {}x{} is not positive",
                        name(), ref.x, ref.y, screen.x, screen.y);
            return 1.0f;
        }
        const float sx = screen.x / ref.x, sy = screen.y / ref.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                const float m = Mathf::Clamp01(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f);
                // In log space opposite ratios cancel: sx 2 and sy 0.5 with m 0.5 average the logs
                // 1 and -1 to 0, so f is 1, where a linear blend would give 1.25.
                f = std::exp2(Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), m));
                break;
            }
            case ScreenMatchMode::Expand:
                f = std::min(sx, sy);
                break;
            case ScreenMatchMode::Shrink:
                f = std::max(sx, sy);
                break;
        }
    }
    if (!(f > 0.0f) || !std::isfinite(f)) {
        Log::Errorf("canvas scaler on {}: scale factor {} is not positive; using 1", name(), f);
        return 1.0f;
    }
    return f;
}

}  // namespace engine
