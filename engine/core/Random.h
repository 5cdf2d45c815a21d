#pragma once
// The engine's seedable random generator (one per process).

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // [0, 1]
    static float value();
    // Float in [min, max]; int in [min, max) (max exclusive), as the engine's.
    static float Range(float min, float max);
    static int Range(int min, int max);
};

}  // namespace engine
