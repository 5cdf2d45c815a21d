#pragma once
// The sizes a UI element asks of the layout along an axis (0 horizontal,
// 1 vertical): from its layout group, text or image (the largest), then
// replaced by its LayoutElement's values that are set.

namespace engine {

class RectTransform;

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;  // never below min
    float flexible = 0.0f;   // share of the space left over
};

class LayoutUtility {
public:
    static LayoutSizes GetSizes(RectTransform* rect, int axis);
};

}  // namespace engine
