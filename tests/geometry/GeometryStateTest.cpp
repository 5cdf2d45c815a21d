/*
 * Checks that an engine reset restores the process-wide values of the geometry and slicing code.
 * An entry pairs a function that moves a value off its default with one that tells whether the
 * default is back, and ExpectResetRestores is given the whole list. The values are static, so one
 * that a reset misses would carry over into later tests in the same process. The defaults are
 * written out here, so changing one in the code means changing it here too.
 */
#include <memory>

#include <gtest/gtest.h>

#include "geometry/Dezera2RStaticFlag.h"
#include "geometry/complex/ComplexSlicer.h"
#include "geometry/linear/LinearSlicer.h"
#include "geometry/merging/ComplexMerger.h"
#include "geometry/settings/Dezera2RSettings.h"
#include "geometry/settings/Dezera2RSettingsProfile.h"
#include "geometry/settings/SliceStatistics.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/SliceType.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ResetChecks.h"

namespace {

using geometry::Polygon2D;
using slicing::Dezera2RSettings;
using slicing::SliceStatistics;

class GeometryStateTest : public test_support::EngineTest {};

TEST_F(GeometryStateTest, EngineResetPutsEveryProcessWideValueBack) {
    // Each new value has to differ from its default, such as 30 segments against 25, or the entry
    // would pass without any reset. The precisions can be compared exactly, because a reset
    // assigns a constant and computes nothing.
    test_support::ExpectResetRestores({
        {"debugWarnings", [] { geometry::Dezera2RStaticFlag::debugWarnings = false; },
         [] { return geometry::Dezera2RStaticFlag::debugWarnings; }},
        {"LinearSlicer.precision", [] { geometry::LinearSlicer::precision = 0.5f; },
         [] { return geometry::LinearSlicer::precision == 0.0001f; }},
        {"ComplexSlicer.precision", [] { geometry::ComplexSlicer::precision = 0.5f; },
         [] { return geometry::ComplexSlicer::precision == 0.0001f; }},
        {"ComplexMerger.precision", [] { geometry::ComplexMerger::precision = 0.5f; },
         [] { return geometry::ComplexMerger::precision == 0.0001f; }},
        {"defaultCircleSegments", [] { Polygon2D::defaultCircleSegments = 30; },
         [] { return Polygon2D::defaultCircleSegments == 25; }},
        {"complexSliceType", [] { geometry::complexSliceType = geometry::SliceType::KeepHolePieces; },
         [] { return geometry::complexSliceType == geometry::SliceType::Regular; }},
        {"settings profile",
         [] { Dezera2RSettings::profile = std::make_shared<slicing::Dezera2RSettingsProfile>(); },
         [] { return Dezera2RSettings::profile == nullptr; }},
        {"statistics",
         [] {
             // Both counters are raised, and the check below needs both at 0, so resetting just
             // one of them fails.
             SliceStatistics::IncAdvancedTriangulation();
             SliceStatistics::IncSlicesCreatedWithQuality();
         },
         [] {
             return SliceStatistics::GetAdvancedTriangulation() == 0 &&
                    SliceStatistics::GetSlicesCreatedWithQuality() == 0;
         }},
    });
}

}  // namespace
