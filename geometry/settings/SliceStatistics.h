/*
 * Keeps one integer per kind of slicing event, raised through the Inc methods and read through the
 * matching getters. All state is static, so every caller in the process shares the same counts.
 */
#pragma once
// Process-wide counters of what the slicing engine does; they only grow.

#include <cstdint>

namespace slicing {

class SliceStatistics {
public:
    SliceStatistics() = delete;

    // Plain increments with no locking or atomics, so calls from different threads must not
    // overlap.
    static void IncAdvancedTriangulation() { ++advancedTriangulation; }
    static void IncLegacyTriangulation() { ++legacyTriangulation; }
    static void IncBatchingApplied() { ++batchingApplied; }
    static void IncObjectsCreated() { ++objectsCreated; }
    static void IncSlicesCreatedWithPerformance() { ++slicesCreatedWithPerformance; }
    static void IncSlicesCreatedWithQuality() { ++slicesCreatedWithQuality; }

    static std::int32_t GetAdvancedTriangulation() { return advancedTriangulation; }
    static std::int32_t GetLegacyTriangulation() { return legacyTriangulation; }
    static std::int32_t GetBatchingApplied() { return batchingApplied; }
    static std::int32_t GetObjectsCreated() { return objectsCreated; }
    static std::int32_t GetSlicesCreatedWithPeroformance() { return slicesCreatedWithPerformance; }
    static std::int32_t GetSlicesCreatedWithQuality() { return slicesCreatedWithQuality; }

    // Every counter back to 0 (the engine's reset).
    static void Reset() {
        // The hook in SliceStatistics.cpp zeroes the counters itself rather than calling this, so
        // a new counter must be added in both places.
        advancedTriangulation = 0;
        legacyTriangulation = 0;
        batchingApplied = 0;
        objectsCreated = 0;
        slicesCreatedWithPerformance = 0;
        slicesCreatedWithQuality = 0;
    }

private:
    // `inline` gives the whole program one copy of each counter, with no definition needed in a
    // source file.
    static inline std::int32_t advancedTriangulation = 0;
    static inline std::int32_t legacyTriangulation = 0;
    static inline std::int32_t batchingApplied = 0;
    static inline std::int32_t objectsCreated = 0;
    static inline std::int32_t slicesCreatedWithPerformance = 0;
    static inline std::int32_t slicesCreatedWithQuality = 0;
};

}  // namespace slicing
