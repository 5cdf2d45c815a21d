#pragma once
// A vertical list of equal cells in a scroll view that creates only as
// many cell objects as fill the visible area plus one row. Cells that
// scroll out at one edge move to the other and are filled again through
// the owner's callbacks, which read the list entry from the cell.
//
// Use: AddCellListener(fill), then SetCellCount(n). The first SetCellCount
// builds the viewport and content under the grid's own object (which
// needs a rectangle and gets a vertical scroll view) from the template.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "reward/core/views/RvScrollGridCell.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Torvik::Bramble::RvSDK {

class RvScrollGridVertical : public engine::Component {
    ENGINE_COMPONENT(RvScrollGridVertical)
public:
    using CellCallback = std::function<void(RvScrollGridCell&)>;

    engine::Handle<engine::GameObject> tempCell;  // deactivated by the grid
    float bottom = 0.0f;                          // empty space below the last row
    float spacing = 0.0f;                         // gap added to each cell's height

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // Negative counts as 0. Sizes the content and creates missing cells.
    void SetCellCount(int count);
    // Appends `call` (called after the earlier ones) and refreshes every
    // cell; returns the id for RemoveCellListener.
    int AddCellListener(CellCallback call);
    void RemoveCellListener(int id);
    // Works out each cell's entry again and fills every visible cell.
    void RefreshAllCells();

    int cellCount() const { return cellCount_; }
    float cellWidth() const { return cellWidth_; }
    float cellHeight() const { return cellHeight_; }
    int row() const { return row_; }
    int col() const { return col_; }
    bool inited() const { return inited_; }
    const std::vector<engine::Handle<RvScrollGridCell>>& cellList() const { return cellList_; }
    engine::ScrollRect* scrollRect() const { return scrollRect_.get(); }
    engine::RectTransform* content() const { return content_.get(); }

private:
    bool Init();
    void CreateCells();
    void cellUpdate(RvScrollGridCell& cell);
    void OnValueChange(const engine::Vector2& pos);
    // Moves a cell by whole pools of rows so that it lies in the band the
    // pool covers, keeping it inside the content.
    void Recycle(RvScrollGridCell& cell, float top, float contentHeight);
    int allRow() const { return col_ > 0 ? (cellCount_ + col_ - 1) / col_ : 0; }
    float viewportHeight() const;

    int cellCount_ = 0;
    float cellWidth_ = 0.0f;
    float cellHeight_ = 0.0f;  // template height + spacing
    engine::EventList<RvScrollGridCell&> onCellUpdateList_;
    engine::Handle<engine::ScrollRect> scrollRect_;
    engine::Handle<engine::RectTransform> viewport_;
    engine::Handle<engine::RectTransform> content_;
    int scrollListener_ = 0;                                  // id of OnValueChange on the scroll view
    int row_ = 0;                                             // visible rows, rounded up
    int col_ = 0;                                             // cells per row
    std::vector<engine::Handle<RvScrollGridCell>> cellList_;  // in creation order
    bool inited_ = false;
};

}  // namespace Torvik::Bramble::RvSDK
