/*
 * Shows a long vertical list with a small pool of cells that are moved as the content scrolls.
 * SetCellCount drives it: the first successful call builds the scroll view through Init, and each
 * call sizes the content and creates the pool cells still lacking. Scrolling calls OnValueChange,
 * which has Recycle shift cells that left the visible band by whole pool heights. A cell's
 * anchored position is the source of truth: cellUpdate derives column, row and list entry from it,
 * then tells the listeners to fill the cell.
 */
#include "reward/core/views/RvScrollGridVertical.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Torvik::Bramble::RvSDK {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

ENGINE_REGISTER_COMPONENT(RvScrollGridVertical);

namespace {
constexpr const char* kViewportName = "RvScrollGridViewport";
constexpr const char* kContentName = "RvScrollGridContent";

// A child with a rectangle that fills its parent.
RectTransform* MakeFill(engine::Transform* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
}

// The row of a cell's centre y (negative downwards from the content's top).
int RowOf(float y, float cellHeight) {
    // With a cell height of 100, row 2 has its centre at -250, and 2.5 - 0.5 gives 2 again.
    return static_cast<int>(std::lround(-y / cellHeight - 0.5f));
}
}  // namespace

void RvScrollGridVertical::Fields(engine::FieldVisitor& v) {
    v.Field("tempCell", tempCell);
    v.Field("bottom", bottom);
    v.Field("spacing", spacing);
}

void RvScrollGridVertical::OnDestroy() {
    if (engine::ScrollRect* s = scrollRect_.get()) s->onValueChanged.RemoveListener(scrollListener_);
}

float RvScrollGridVertical::viewportHeight() const {
    const RectTransform* v = viewport_.get();
    return v ? v->rect().height : 0.0f;
}

bool RvScrollGridVertical::Init() {
    GameObject* temp = tempCell.get();
    if (!temp) {
        engine::Log::Errorf("RvScrollGridVertical on '{}': no cell template; nothing is shown",
                            gameObject()->name());
        return false;
    }
    auto* templateRect = temp->GetComponent<RectTransform>();
    auto* ownRect = GetComponent<RectTransform>();
    const Vector2 size = templateRect ? templateRect->rect().size() : Vector2(0.0f);
    // Spacing may be negative, but cell height plus spacing must stay positive, because both serve
    // as divisors later.
    if (!ownRect || size.x <= 0.0f || size.y + spacing <= 0.0f) {
        engine::Log::Errorf(
            "RvScrollGridVertical on '{}': the grid needs a rectangle and the cell template a size "
            "(template {} x {}, spacing {}); nothing is shown",
            gameObject()->name(), size.x, size.y, spacing);
        return false;
    }
    // Set only after the checks pass, so a failed Init is tried again, and logged again, at the
    // next SetCellCount.
    inited_ = true;
    // The template itself is never a list entry; its copies are switched on one by one in
    // CreateCells.
    temp->SetActive(false);

    engine::ScrollRect* scroll = GetComponent<engine::ScrollRect>();
    if (!scroll) scroll = gameObject()->AddComponent<engine::ScrollRect>();
    scrollRect_ = scroll;
    scroll->horizontal = false;
    scroll->vertical = true;

    RectTransform* viewport = MakeFill(transform(), kViewportName);
    // The mask's shape, not drawn; it also takes the pointer between cells.
    viewport->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    viewport->gameObject()->AddComponent<engine::Image>()->sprite =
        engine::Sprite::Create(engine::Texture::White(), {0.0f, 0.0f, 1.0f, 1.0f});
    RectTransform* content = MakeFill(viewport->transform(), kContentName);
    viewport_ = viewport;
    content_ = content;
    scroll->viewport = viewport;
    scroll->content = content;

    cellWidth_ = size.x;
    cellHeight_ = size.y + spacing;
    const Vector2 view = viewport->rect().size();
    // A view 350 wide with cells of 100 gives 3 columns; a view narrower than one cell still gets
    // 1, which keeps the divisions by column count valid.
    col_ = std::max(1, static_cast<int>(view.x / cellWidth_));
    // Rounded up to count a partly visible row: a view of 450 with rows of 100 gives 5. The pool
    // holds one row more, 6, so that a row is ready while another is half scrolled out.
    row_ = static_cast<int>(std::ceil(view.y / cellHeight_));

    engine::Handle<RvScrollGridVertical> self(this);
    scrollListener_ = scroll->onValueChanged.AddListener([self](Vector2 pos) {
        if (RvScrollGridVertical* grid = self.get()) grid->OnValueChange(pos);
    });
    CreateCells();
    return true;
}

void RvScrollGridVertical::SetCellCount(int count) {
    // A negative count is treated as an empty list. It is stored before Init, whose CreateCells
    // call already reads it.
    cellCount_ = std::max(0, count);
    if (!inited_ && !Init()) return;
    RectTransform* content = content_.get();
    if (!content) return;
    const float needed = bottom + cellHeight_ * static_cast<float>(allRow());
    const float top = content->offsetMax().y;
    // Moves only the bottom edge, so the scroll position at the top is kept. With a view of 450, a
    // top of 0 and 1020 needed, the offset is -570 and the content 1020 high. When less is needed
    // than the view holds, the minimum picks top and the content is no shorter than the view.
    const float bottomOffset = std::min(top, viewportHeight() - needed + top);
    content->SetOffsetMin({content->offsetMin().x, bottomOffset});
    CreateCells();
}

void RvScrollGridVertical::CreateCells() {
    GameObject* temp = tempCell.get();
    RectTransform* content = content_.get();
    if (!temp || !content) return;
    for (int i = 0; i <= row_; ++i) {
        for (int j = 0; j < col_; ++j) {
            const int a = i * col_ + j;
            // Creates only what is missing: with 3 columns and a pool of 18, going from 4 entries
            // to 10 adds cells 4 to 9. Cells are not removed when the count falls; the refresh
            // below hides them.
            if (a >= cellCount_ || a < static_cast<int>(cellList_.size())) continue;
            GameObject* go = GameObject::Instantiate(temp, content->transform());
            go->SetActive(true);
            go->transform()->SetLocalScale(engine::Vector3(1.0f));
            auto* rt = go->GetComponent<RectTransform>();
            rt->SetAnchorMin({0.0f, 1.0f});
            rt->SetAnchorMax({0.0f, 1.0f});
            rt->SetPivot({0.5f, 0.5f});
            rt->SetAnchoredPosition(
                {cellWidth_ * (static_cast<float>(j) + 0.5f), -cellHeight_ * (static_cast<float>(i) + 0.5f)});
            auto* cell = go->GetComponent<RvScrollGridCell>();
            if (!cell) cell = go->AddComponent<RvScrollGridCell>();
            cell->SetObjIndex(a);
            cellList_.emplace_back(cell);
        }
    }
    RefreshAllCells();
}

int RvScrollGridVertical::AddCellListener(CellCallback call) {
    const int id = onCellUpdateList_.Add(std::move(call));
    // Runs all listeners, not just the new one, and does so before the caller has the id.
    RefreshAllCells();
    return id;
}

void RvScrollGridVertical::RemoveCellListener(int id) {
    onCellUpdateList_.Remove(id);
}

void RvScrollGridVertical::RefreshAllCells() {
    // Iterates over a copy, because a listener may call SetCellCount, which can grow cellList_ and
    // invalidate its iterators.
    const auto cells = cellList_;
    for (const auto& h : cells)
        if (RvScrollGridCell* cell = h.get()) cellUpdate(*cell);
}

void RvScrollGridVertical::cellUpdate(RvScrollGridCell& cell) {
    auto* rt = cell.GetComponent<RectTransform>();
    if (!rt || col_ <= 0) return;
    const Vector2 p = rt->anchoredPosition();
    // Rounded, not cut: positions drift by float error as cells move.
    const int x = static_cast<int>(std::lround((p.x - cellWidth_ / 2.0f) / cellWidth_));
    // Rows run downwards, so y is negative: at height 100, -250 gives -200 / 100 = -2, and abs
    // makes it row 2.
    const int y = std::abs(static_cast<int>(std::lround((p.y + cellHeight_ / 2.0f) / cellHeight_)));
    const int index = y * col_ + x;
    cell.UpdatePos(x, y, index);
    GameObject* go = cell.gameObject();
    // A hidden cell keeps its position and stays in the pool, so scrolling or a larger count can
    // bring it back.
    if (index >= cellCount_ || y >= allRow()) {
        go->SetActive(false);
        return;
    }
    if (!go->activeSelf()) go->SetActive(true);
    onCellUpdateList_.Invoke(cell);
}

void RvScrollGridVertical::OnValueChange(const Vector2&) {
    RectTransform* content = content_.get();
    if (!content) return;
    // Read once before the loop, so every cell in this pass is judged by the same values even if a
    // listener resizes the content.
    const float top = content->offsetMax().y;
    const float height = content->rect().height;
    const auto cells = cellList_;
    for (const auto& h : cells)
        if (RvScrollGridCell* cell = h.get()) Recycle(*cell, top, height);
}

void RvScrollGridVertical::Recycle(RvScrollGridCell& cell, float top, float contentHeight) {
    auto* rt = cell.GetComponent<RectTransform>();
    if (!rt) return;
    const Vector2 p = rt->anchoredPosition();
    const float half = cellHeight_ / 2.0f;
    const float pool = cellHeight_ * static_cast<float>(row_ + 1);
    // The cell's centre relative to the view's top edge: above half a cell, the whole cell is out
    // of sight.
    const float t = top + p.y;
    // A jump of many rows in one step moves the cell by as many pools:
    // down (a positive shift) past the top edge, up past the pool's band.
    int shift = 0;
    // With rows of 100 and a pool of 600, row 0 has its centre at -50. Scrolled by 120, t is 70,
    // so needed is ceil(20 / 600) = 1 and the cell moves to row 6.
    if (t > half) {
        const int needed = static_cast<int>(std::ceil((t - half) / pool));
        // The most pools the cell can go down with its centre still inside the content, so none is
        // parked below the end.
        const int room = static_cast<int>(std::ceil((p.y + contentHeight) / pool)) - 1;
        shift = std::max(0, std::min(needed, room));
    } else if (t < half - pool) {
        const int needed = static_cast<int>(std::ceil((half - pool - t) / pool));
        // The same limit upwards: a centre at -650 with a pool of 600 allows 1 move, to -50, and a
        // cell in the first pool allows 0.
        const int room = static_cast<int>(std::ceil(-p.y / pool)) - 1;
        shift = -std::max(0, std::min(needed, room));
    }
    if (shift == 0) return;
    // From the row, so that repeated moves keep the cell on the grid.
    const int newRow = RowOf(p.y, cellHeight_) + shift * (row_ + 1);
    // Only y changes; a cell stays in its column for life.
    rt->SetAnchoredPosition({p.x, -cellHeight_ * (static_cast<float>(newRow) + 0.5f)});
    cellUpdate(cell);
}

}  // namespace Torvik::Bramble::RvSDK
