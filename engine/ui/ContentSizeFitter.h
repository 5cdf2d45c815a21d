#pragma once
// Sizes its own rectangle to the min or preferred size of what is on it
// (a text, an image, a layout group), per axis; Unconstrained leaves the
// axis alone. The size changes around the pivot, keeping the anchors.

#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fields(FieldVisitor& v) override;
    // Applies the fit along `axis` (0 horizontal, 1 vertical).
    void SetLayout(int axis);
};

}  // namespace engine
