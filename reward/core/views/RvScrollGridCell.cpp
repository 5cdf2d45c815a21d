/*
 * Records the place the grid assigns to a cell; UpdatePos leaves the pool index alone.
 */
#include "reward/core/views/RvScrollGridCell.h"

#include "engine/core/ComponentRegistry.h"

namespace Torvik::Bramble::RvSDK {

ENGINE_REGISTER_COMPONENT(RvScrollGridCell);

void RvScrollGridCell::UpdatePos(int x, int y, int index) {
    _x = x;
    _y = y;
    _index = index;
}

}  // namespace Torvik::Bramble::RvSDK
