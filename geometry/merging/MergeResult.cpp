/*
 * Creates the empty result that a merge fills step by step.
 */
#include "geometry/merging/MergeResult.h"

namespace geometry {

MergeResultPtr MergeResult::Create(const PointList& /*slice*/) {
    return std::make_shared<MergeResult>();
}

}  // namespace geometry
