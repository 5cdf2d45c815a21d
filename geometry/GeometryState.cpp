/*
 * Hooks the geometry's settings and statistics into the engine's reset, so that values set during
 * one run do not carry over into the next.
 */
#include "geometry/GeometryState.h"

#include "engine/core/Runtime.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/complex/ComplexSlicer.h"
#include "geometry/linear/LinearSlicer.h"
#include "geometry/merging/ComplexMerger.h"
#include "geometry/settings/Dezera2RSettings.h"
#include "geometry/settings/SliceStatistics.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/SliceType.h"

namespace geometry {
namespace {
// The constant exists for its initializer, which registers the hook during static initialization.
const bool registered = engine::Runtime::AddResetHook(&ResetState);
}  // namespace

// A process-wide value that is not listed here keeps its last setting through a reset.
void ResetState() {
    Dezera2RStaticFlag::debugWarnings = true;
    LinearSlicer::precision = 0.0001f;
    ComplexSlicer::precision = 0.0001f;
    ComplexMerger::precision = 0.0001f;
    Polygon2D::defaultCircleSegments = 25;
    complexSliceType = SliceType::Regular;
    slicing::Dezera2RSettings::profile.reset();
    slicing::SliceStatistics::Reset();
}

}  // namespace geometry
