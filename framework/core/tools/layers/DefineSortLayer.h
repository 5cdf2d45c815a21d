#pragma once
// The framework's sorting-layer names, their ids (looked up on first use)
// and counters that hand out increasing sort orders within a layer.

#include <cstdint>

namespace Corvane {

class DefineSortLayer {
public:
    static constexpr const char* Terrain = "Terrain";
    static constexpr const char* Entity = "Entity";
    static constexpr const char* Effect = "Effect";

    static std::int32_t IntEntity();
    static std::int32_t IntTerrain();
    static std::int32_t IntEffect();

    // Each read adds 1 to its counter and returns it; the first read is 1.
    static std::int32_t EntitySortingId() { return ++entitySortingId; }
    static std::int32_t TerrainSortingId() { return ++terrainSortingId; }
    static std::int32_t EffectSortingId() { return ++effectSortingId; }

    static inline std::int32_t entitySortingId = 0;
    static inline std::int32_t terrainSortingId = 0;
    static inline std::int32_t effectSortingId = 0;

    // Forgets the looked-up ids and starts the counters again (the engine's reset).
    static void ResetForTests();
};

}  // namespace Corvane
