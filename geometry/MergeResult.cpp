/*
 * Builds a default MergeResult for any input, since the slice goes unread.
 */
#include "geometry/MergeResult.h"

namespace geometry {

MergeResultPtr MergeResult::Create(const PointList& /*slice*/) {
    return std::make_shared<MergeResult>();
}

}  // namespace geometry
