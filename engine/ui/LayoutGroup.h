#pragma once
// Base of the components that arrange their children's rectangles: the
// inner padding, where leftover space goes (childAlignment), and the two
// calls the UI system's layout pass makes, one axis at a time (0
// horizontal, 1 vertical): what the group asks for, and placing the
// children. Children are placed from the group's top-left inner corner,
// anchored to the top-left of the group.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Fields(FieldVisitor& v) override;
    RectTransform* rectTransform() const;

    // What the group asks for along `axis`, from its children and padding.
    virtual LayoutSizes CalculateLayoutInput(int axis) = 0;
    // Places (and sizes, where the group controls it) the children along `axis`.
    virtual void SetLayout(int axis) = 0;

protected:
    // The active children with a rectangle that take part in the layout.
    std::vector<RectTransform*> rectChildren() const;
    float paddingAlong(int axis) const {
        return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    }
    // 0, 0.5 or 1: where leftover space is put along `axis` (left/top first).
    float GetAlignmentOnAxis(int axis) const;
    // Offset from the top-left edge at which content of `requiredSpaceWithoutPadding` starts.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Puts `child` at `pos` from the group's top-left corner along `axis`,
    // `size` long if given (else keeping its size).
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, std::optional<float> size = {});
    // Logs `problem` once while the settings stay bad.
    void ReportBadSettings(bool bad, const char* problem);

private:
    bool reported_ = false;
};

}  // namespace engine
