#pragma once
// The component on each cell of a recycling grid: the column, row and list
// entry the cell shows now, and its fixed index in the grid's pool.

#include "engine/core/Component.h"

namespace Torvik::Bramble::RvSDK {

class RvScrollGridCell : public engine::Component {
    ENGINE_COMPONENT(RvScrollGridCell)
public:
    int x() const { return _x; }
    int y() const { return _y; }
    int index() const { return _index; }
    int objIndex() const { return _objIndex; }
    void UpdatePos(int x, int y, int index);
    void SetObjIndex(int objIndex) { _objIndex = objIndex; }

private:
    int _x = 0;         // column
    int _y = 0;         // row
    int _index = 0;     // list entry: row * columns + column
    int _objIndex = 0;  // position in the grid's pool
};

}  // namespace Torvik::Bramble::RvSDK
