/*
 * Sizes and places children in a grid of equal cells. CalculateLayoutInput turns a cell count per
 * axis into the space the group asks for, and SetLayout later works out columns and rows from the
 * size the group really got. Both read the fields through Settings, so that the arithmetic sees a
 * finite cell size and spacing and a count of at least 1.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("startCorner", startCorner);
    v.Field("startAxis", startAxis);
    v.Field("cellSize", cellSize);
    v.Field("spacing", spacing);
    v.Field("constraint", constraint);
    v.Field("constraintCount", constraintCount);
}

namespace {
// Division rounded up, for n >= 0 and d >= 1: 7 children at 3 per line give (7 + 2) / 3 = 3 lines.
int CeilDiv(int n, int d) {
    return (n + d - 1) / d;
}
}  // namespace

GridLayoutGroup::Sound GridLayoutGroup::Settings() {
    Sound s{cellSize, spacing, std::max(constraintCount, 1)};
    // The count is raised to 1 in any case, since it is used as a divisor, but a low one is
    // reported only when a constraint makes use of it.
    bool bad = constraint != Constraint::Flexible && constraintCount < 1;
    for (int a = 0; a < 2; ++a) {
        if (!std::isfinite(s.cell[a]) || s.cell[a] < 0.0f) {
            s.cell[a] = 0.0f;
            bad = true;
        }
        if (!std::isfinite(s.gap[a])) {
            s.gap[a] = 0.0f;
            bad = true;
        }
        // Such an axis is reported but its values are kept: a cell of 100 with spacing -120 has a
        // pitch of -20, which CellsThatFit answers with 1.
        bad = bad || s.cell[a] + s.gap[a] <= 0.0f;
    }
    ReportBadSettings(bad, "cell size must be positive with spacing, constraint count at least 1");
    return s;
}

int GridLayoutGroup::CellsThatFit(const Sound& s, float space, int axis) {
    const float pitch = s.cell[axis] + s.gap[axis];
    if (pitch <= 0.0f) return 1;
    // n cells need n * cell + (n - 1) * gap, so one gap is added to the space before dividing. For
    // cells of 100 with gap 10, a space of 320 gives 330 / 110 = 3. The 0.001 keeps a rounding
    // error from losing a cell that fits exactly.
    const float n = std::floor((space + s.gap[axis] + 0.001f) / pitch);
    // The cap keeps the float within int range and leaves CeilDiv room to add the child count
    // without overflow. A NaN fails the comparison and gives 1.
    return n >= 1.0f ? static_cast<int>(std::min(n, static_cast<float>(INT_MAX / 2))) : 1;
}

LayoutSizes GridLayoutGroup::CalculateLayoutInput(int axis) {
    const Sound s = Settings();
    const int n = static_cast<int>(rectChildren().size());
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = preferredCells = s.count;
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(n, s.count);
        } else {
            // A flexible grid prefers to be about square: 7 children ask for ceil(sqrt(7)) = 3
            // columns, with 1 as the minimum.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = CeilDiv(n, s.count);
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = s.count;
        } else {
            // The height of a flexible grid depends on how many columns fit, so the rectangle's
            // width must already be final when axis 1 is asked for.
            const RectTransform* rt = rectTransform();
            const float width = rt ? rt->rect().width : 0.0f;
            minCells = CeilDiv(n, CellsThatFit(s, width - static_cast<float>(padding.horizontal()), 0));
        }
        preferredCells = minCells;
    }
    // Each cell brings a gap and the last gap is taken off again: 3 cells of 100 with gap 10 and
    // padding 20 need 20 + 330 - 10 = 340. The floor of 0 covers negative pitches.
    auto space = [&](int cells) {
        return std::max(
            paddingAlong(axis) + (s.cell[axis] + s.gap[axis]) * static_cast<float>(cells) - s.gap[axis],
            0.0f);
    };
    return {space(minCells), std::max(space(preferredCells), space(minCells)), 0.0f};
}

void GridLayoutGroup::SetLayout(int axis) {
    // Cells are placed once both axes' sizes are known.
    if (axis != 1) return;
    RectTransform* self = rectTransform();
    if (!self) return;
    const Sound s = Settings();
    const auto children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const Vector2 size = self->rect().size();
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = s.count;
        rows = CeilDiv(n, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = s.count;
        columns = CeilDiv(n, rows);
    } else {
        columns = CellsThatFit(s, size.x - static_cast<float>(padding.horizontal()), 0);
        rows = CellsThatFit(s, size.y - static_cast<float>(padding.vertical()), 1);
    }
    const bool horizontal = startAxis == Axis::Horizontal;
    // Children fill a line of perLine cells before starting the next; a line is a row for a
    // horizontal start axis and a column for a vertical one.
    const int perLine = horizontal ? columns : rows;
    const int lines = CeilDiv(n, perLine);
    // Only occupied cells count towards the block that gets aligned. With 5 children, 4 fixed rows
    // and a horizontal axis there are 2 columns and 3 lines, so usedRows is 3, not 4.
    const int usedColumns = horizontal ? std::clamp(columns, 1, n) : std::clamp(columns, 1, lines);
    const int usedRows = horizontal ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, n);
    const Vector2 required{
        static_cast<float>(usedColumns) * s.cell.x + static_cast<float>(usedColumns - 1) * s.gap.x,
        static_cast<float>(usedRows) * s.cell.y + static_cast<float>(usedRows - 1) * s.gap.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < n; ++i) {
        int x = horizontal ? i % perLine : i / perLine;
        int y = horizontal ? i / perLine : i % perLine;
        // The corner's value holds two choices: odd means right, 2 or more means lower. Each
        // mirrors the index within the used cells, so with 3 used columns x = 0 becomes 2.
        if (corner % 2 == 1) x = usedColumns - 1 - x;
        if (corner / 2 == 1) y = usedRows - 1 - y;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0,
                          start.x + (s.cell.x + s.gap.x) * static_cast<float>(x), s.cell.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1,
                          start.y + (s.cell.y + s.gap.y) * static_cast<float>(y), s.cell.y);
    }
}

}  // namespace engine
