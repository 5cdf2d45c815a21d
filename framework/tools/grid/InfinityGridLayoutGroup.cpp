/*
 * Recycles a fixed set of cells around one number, realIndex, the item index of the last cell in
 * sibling order; the first cell's item follows from it and the cell count. Init starts a coroutine
 * that records the grid's layout on the first successful run or puts it back on later ones, then
 * fills the cells from item 0. Scroll events then reach UpdateChildren, which compares the content
 * position with startPosition to pick a direction. Sibling order, anchored positions and realIndex
 * must change together, since the next step relies on all three.
 */
#include "framework/tools/grid/InfinityGridLayoutGroup.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Corvane::UI {

ENGINE_REGISTER_COMPONENT(InfinityGridLayoutGroup);

namespace {

using engine::Vector2;
using engine::Vector3;

// Cells are placed in the content's space and the limits in the scroll view's, so the steps turn
// both into world coordinates before comparing them.
float WorldX(engine::Transform* t, Vector2 p) {
    return t->TransformPoint(Vector3(p.x, p.y, 0.0f)).x;
}
float WorldY(engine::Transform* t, Vector2 p) {
    return t->TransformPoint(Vector3(p.x, p.y, 0.0f)).y;
}

}  // namespace

void InfinityGridLayoutGroup::Fields(engine::FieldVisitor& v) {
    v.Field("minAmount", minAmount);
}

// While the object is inactive only the count is stored; laying out the cells then takes another
// call once it is active.
void InfinityGridLayoutGroup::Init(int count) {
    amount = count;
    if (gameObject()->activeInHierarchy()) StartCoroutine(InitChildren());
}

void InfinityGridLayoutGroup::ScrollCallback(engine::Vector2 /*data*/) {
    UpdateChildren();
}

engine::Routine InfinityGridLayoutGroup::InitChildren() {
    // The grid lays the cells out first.
    co_await engine::NextFrame{};
    // hasInit is set only after FirstInit succeeds, so a failed first run is tried again in full
    // by the next Init.
    if (!hasInit) {
        if (!FirstInit()) co_return;
    } else {
        RestoreLayout();
    }
    ReadChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        engine::GameObject* cell = children[i]->gameObject();
        cell->SetActive(true);
        if (onUpdateBack) onUpdateBack(static_cast<int>(i), cell);
    }
    engine::RectTransform* content = rectTransform.get();
    // The baseline for the first scroll step; a position left from earlier scrolling would give
    // that step a wrong direction.
    startPosition = content->anchoredPosition();
    hasInit = true;
    realIndex = static_cast<int>(children.size()) - 1;

    engine::GridLayoutGroup* grid = layoutGroup.get();
    const bool vertical = grid->constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount;
    const int n = vertical ? grid->constraintCount : 3;
    if (n < 1) {
        engine::Log::Errorf("InfinityGridLayoutGroup {}: constraint count {} must be at least 1",
                            gameObject()->name(), n);
        co_return;
    }
    // Rounds up to whole rows: 10 items in 3 columns give (10 + 2) / 3 = 4 rows, so 100-unit cells
    // with a spacing of 10 make the content 440 high. The check above keeps the divisor from being
    // zero.
    const int rows = (amount + n - 1) / n;
    content->SetSizeDelta({0.0f, (grid->cellSize.y + grid->spacing.y) * static_cast<float>(rows)});
}

// Finishes every lookup that can fail before it switches components off or adds the scroll
// handler, so a failed call can be repeated without registering twice.
bool InfinityGridLayoutGroup::FirstInit() {
    engine::GameObject* go = gameObject();
    auto fail = [go](const char* what) {
        engine::Log::Errorf("InfinityGridLayoutGroup {}: {}", go->name(), what);
        return false;
    };
    engine::Transform* t = transform();
    if (t->childCount() == 0) return fail("the content has no children");
    rectTransform = go->GetComponent<engine::RectTransform>();
    layoutGroup = go->GetComponent<engine::GridLayoutGroup>();
    contentSizeFitter = go->GetComponent<engine::ContentSizeFitter>();
    if (!rectTransform.get()) return fail("the content has no rect transform");
    if (!layoutGroup.get()) return fail("the content has no grid layout");
    if (!contentSizeFitter.get()) return fail("the content has no content size fitter");
    engine::ScrollRect* scroll =
        t->parent() ? t->parent()->gameObject()->GetComponentInParent<engine::ScrollRect>() : nullptr;
    if (!scroll) return fail("no scroll view above the content");
    scrollRect = scroll;

    // From here on the steps place the cells by hand; an enabled grid or fitter would overwrite
    // their positions or the content size on its next layout pass.
    layoutGroup->SetEnabled(false);
    contentSizeFitter->SetEnabled(false);
    gridLayoutPos = rectTransform->anchoredPosition();
    gridLayoutSize = rectTransform->sizeDelta();
    // Registered once: later initialisations keep this handler.
    engine::Handle<InfinityGridLayoutGroup> self(this);
    // The lambda captures a handle, not a bare this, and does nothing when the handle no longer
    // resolves.
    scroll->onValueChanged.AddListener([self](engine::Vector2) {
        if (auto* grid = self.get()) grid->UpdateChildren();
    });
    for (int i = 0; i < t->childCount(); ++i) {
        auto* cell = t->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>();
        if (!cell) continue;
        // Recorded while the cells still stand where the grid put them, before any step has moved
        // one.
        childsAnchoredPos[cell->GetInstanceID()] = cell->anchoredPosition();
        childsSiblingIndex[cell->GetInstanceID()] = cell->transform()->GetSiblingIndex();
    }
    return true;
}

// Undoes the recycling so that item 0 can go back into the first cell. A cell with no recorded
// position is logged and left where it stands.
void InfinityGridLayoutGroup::RestoreLayout() {
    rectTransform->SetAnchoredPosition(gridLayoutPos);
    rectTransform->SetSizeDelta(gridLayoutSize);
    children.clear();
    realIndex = -1;
    // Copied first: moving a child reorders the parent's list.
    std::vector<engine::Handle<engine::RectTransform>> cells;
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        cells.emplace_back(t->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>());
    for (auto& handle : cells) {
        engine::RectTransform* cell = handle.get();
        if (!cell) continue;
        auto pos = childsAnchoredPos.find(cell->GetInstanceID());
        if (pos == childsAnchoredPos.end()) {
            engine::Log::Error("childsAnchoredPosition no contain " + cell->gameObject()->name());
            continue;
        }
        // FirstInit fills both maps for the same cells, so a cell found in one has its entry in
        // the other.
        cell->transform()->SetSiblingIndex(childsSiblingIndex[cell->GetInstanceID()]);
        cell->SetAnchoredPosition(pos->second);
    }
}

void InfinityGridLayoutGroup::ReadChildren() {
    children.clear();
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* cell = t->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>())
            children.emplace_back(cell);
}

// realIndex advances even when there is no item for the cell, so a backward step can subtract a
// full row. With 10 items, 3 columns and 9 cells, the first forward step fills item 9, switches
// two cells off and leaves realIndex at 11.
void InfinityGridLayoutGroup::FillNext(engine::RectTransform* cell) {
    ++realIndex;
    if (realIndex > amount - 1)
        cell->gameObject()->SetActive(false);
    else if (onUpdateBack)
        onUpdateBack(realIndex, cell->gameObject());
}

// Does nothing until initialisation has succeeded. The children are read again before a step
// because the steps index them by sibling order.
void InfinityGridLayoutGroup::UpdateChildren() {
    engine::RectTransform* content = rectTransform.get();
    if (!hasInit || !content || !layoutGroup.get() || !scrollRect.get()) return;
    if (transform()->childCount() < minAmount) return;
    const Vector2 p = content->anchoredPosition();
    ReadChildren();
    if (!children.empty()) {
        if (layoutGroup->constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount)
            VerticalStep(p);
        else
            HorizontalStep(p);
    }
    // Stored even when no cell moved, so the next call measures only the movement since this one.
    startPosition = p;
}

void InfinityGridLayoutGroup::VerticalStep(const Vector2& p) {
    engine::GridLayoutGroup* grid = layoutGroup.get();
    engine::Transform* view = scrollRect->transform();
    auto* viewRect = scrollRect->gameObject()->GetComponent<engine::RectTransform>();
    const float viewHeight = viewRect ? viewRect->rect().height : 0.0f;
    const float cellHeight = grid->cellSize.y;
    const float gap = grid->spacing.y;
    const int n = grid->constraintCount;
    const int cells = static_cast<int>(children.size());

    if (p.y - startPosition.y > 0.0f) {
        // The last item is already in a cell, so there is nothing further to bring in.
        if (realIndex >= amount - 1) return;
        engine::RectTransform* first = children.front().get();
        const Vector2 f = first->anchoredPosition();
        const float limit = WorldY(view, {0.0f, viewHeight * 0.5f});
        // The probe lies below the first cell by its height times the sum of its vertical anchors:
        // with both at 1, a height of 100 and a position of -50 it is at -250. The row moves once
        // this point reaches the limit.
        const float probe =
            WorldY(transform(), {f.x, f.y - cellHeight * (first->anchorMin().y + first->anchorMax().y)});
        if (limit > probe) return;
        // One row below the last cell, read before the loop because with a single row the last
        // cell is itself moved.
        const float y = children.back()->anchoredPosition().y - cellHeight - gap;
        for (int i = 0; i < n && i < cells; ++i) {
            engine::RectTransform* cell = children[static_cast<size_t>(i)].get();
            cell->transform()->SetAsLastSibling();
            cell->SetAnchoredPosition({cell->anchoredPosition().x, y});
            FillNext(cell);
        }
        ReadChildren();
        return;
    }
    // Reached for upward movement and for no vertical change. When realIndex + 1 equals the cell
    // count, the first cell holds item 0 and no earlier row exists.
    if (cells >= realIndex + 1) return;
    const float limit = WorldY(view, {0.0f, -viewHeight - gap});
    const float probe = WorldY(transform(), children.back()->anchoredPosition());
    if (limit <= probe) return;
    const float y = children.front()->anchoredPosition().y + cellHeight + gap;
    for (int k = 0; k < n && k < cells; ++k) {
        // Taking cells from the end and putting each one first keeps the row's order: x, y, z at
        // the end become x, y, z at the front.
        engine::RectTransform* cell = children[static_cast<size_t>(cells - 1 - k)].get();
        cell->transform()->SetAsFirstSibling();
        cell->SetAnchoredPosition({cell->anchoredPosition().x, y});
        // The cell may have been switched off by FillNext when it ran past the last item.
        cell->gameObject()->SetActive(true);
        // With realIndex 11 and 9 cells the first cell holds item 3, so the moved cells get 11 - 9
        // - k, which is 2, 1, 0. realIndex must keep its old value until the loop ends.
        if (onUpdateBack) onUpdateBack(realIndex - cells - k, cell->gameObject());
    }
    realIndex -= n;
    ReadChildren();
}

// Mirrors VerticalStep along x: moving left brings in later items, and any other change tries to
// bring back earlier ones. It also resizes the content, which VerticalStep leaves alone.
void InfinityGridLayoutGroup::HorizontalStep(const Vector2& p) {
    engine::GridLayoutGroup* grid = layoutGroup.get();
    engine::RectTransform* content = rectTransform.get();
    engine::Transform* view = scrollRect->transform();
    auto* viewRect = scrollRect->gameObject()->GetComponent<engine::RectTransform>();
    const float viewWidth = viewRect ? viewRect->rect().width : 0.0f;
    const float cellWidth = grid->cellSize.x;
    const float gap = grid->spacing.x;
    const int n = grid->constraintCount;
    const int cells = static_cast<int>(children.size());
    const Vector2 size = content->sizeDelta();

    if (p.x - startPosition.x < 0.0f) {
        if (realIndex >= amount - 1) return;
        const Vector2 f = children.front()->anchoredPosition();
        const float limit = WorldX(view, {0.0f, 0.0f});
        const float probe = WorldX(transform(), {f.x + cellWidth, f.y});
        // The first column stays until the point one cell width right of its anchored position has
        // reached the view's origin.
        if (limit < probe) return;
        const float x = children.back()->anchoredPosition().x + cellWidth + gap;
        for (int i = 0; i < n && i < cells; ++i) {
            engine::RectTransform* cell = children[static_cast<size_t>(i)].get();
            cell->transform()->SetAsLastSibling();
            cell->SetAnchoredPosition({x, cell->anchoredPosition().y});
            FillNext(cell);
        }
        // Adds one column's width, 110 for 100-unit cells with a gap of 10; the backward step
        // takes the same amount off again.
        content->SetSizeDelta({size.x + cellWidth + gap, size.y});
        ReadChildren();
        return;
    }
    if (cells >= realIndex + 1) return;
    const float limit = WorldX(view, {viewWidth + gap, 0.0f});
    const float probe = WorldX(transform(), children.back()->anchoredPosition());
    if (limit > probe) return;
    const float x = children.front()->anchoredPosition().x - cellWidth - gap;
    for (int k = 0; k < n && k < cells; ++k) {
        engine::RectTransform* cell = children[static_cast<size_t>(cells - 1 - k)].get();
        cell->transform()->SetAsFirstSibling();
        cell->SetAnchoredPosition({x, cell->anchoredPosition().y});
        cell->gameObject()->SetActive(true);
        if (onUpdateBack) onUpdateBack(realIndex - cells - k, cell->gameObject());
    }
    content->SetSizeDelta({size.x - cellWidth - gap, size.y});
    ReadChildren();
    // Lowered only after the callbacks, which compute their item indices from the old value.
    realIndex -= n;
}

}  // namespace Corvane::UI
