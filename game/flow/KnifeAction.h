#pragma once
// What a knife gesture hands to its listeners: the slice results of the
// gesture, one per object cut, empty when nothing was cut.

#include <functional>
#include <vector>

#include "geometry/slice/Slice2D.h"

namespace game {

using SliceResults = std::vector<geometry::Slice2DPtr>;
using KnifeAction = std::function<void(const SliceResults&)>;

}  // namespace game
