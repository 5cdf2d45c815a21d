#pragma once
// Children in one row (horizontal) or one column (vertical), `spacing`
// apart. Along the line each child gets between its min and preferred
// size as room allows, plus a share of what is left by its flexible size;
// across the line it fills the inner height (or width) up to its
// preferred size, or all of it when flexible. Sizes are written only where
// the group controls them (childControlWidth/Height); childForceExpand
// makes every child flexible. A negative spacing overlaps the children.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    void Fields(FieldVisitor& v) override;
    LayoutSizes CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : isVertical_(isVertical) {}

private:
    LayoutSizes ChildSizes(RectTransform* child, int axis) const;
    float Spacing();

    bool isVertical_;
};

}  // namespace engine
