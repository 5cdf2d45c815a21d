#pragma once
// Children in a grid of equal cells (cellSize, `spacing` apart), filled
// from `startCorner` along `startAxis`. The column count comes from the
// constraint (a fixed number of columns or rows) or, when flexible, from
// how many cells fit in the group's width (height for a vertical start).
//
// Unsound settings are logged once and read as: a negative or non-finite
// cell size as 0, a constraint count below 1 as 1, and an axis whose cell
// plus spacing is not positive as room for a single cell.

#include "engine/math/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Fields(FieldVisitor& v) override;
    LayoutSizes CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    // The settings as used (see above), logging unsound ones.
    struct Sound {
        Vector2 cell, gap;
        int count;
    };
    Sound Settings();
    // Cells that fit along `axis` in the current rectangle (at least 1).
    static int CellsThatFit(const Sound& s, float space, int axis);
};

}  // namespace engine
