/*
 * Registers, during static initialization, a hook with the engine's runtime that sets the
 * SliceStatistics counters to zero.
 */
#include "geometry/settings/SliceStatistics.h"

#include "engine/core/Runtime.h"

namespace slicing {

// The engine's reset between tests starts the counters again from 0.
struct SliceStatisticsReset {
    SliceStatisticsReset() {
        engine::Runtime::AddResetHook([] {
            SliceStatistics::advancedTriangulation = 0;
            SliceStatistics::legacyTriangulation = 0;
            SliceStatistics::batchingApplied = 0;
            SliceStatistics::objectsCreated = 0;
            SliceStatistics::slicesCreatedWithPerformance = 0;
            SliceStatistics::slicesCreatedWithQuality = 0;
        });
    }
};

namespace {
// Exists only for its constructor's effect: without this object the hook would not be registered.
SliceStatisticsReset resetRegistration;
}

}  // namespace slicing
