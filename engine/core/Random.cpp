/*
 * Draws from one shared Mersenne Twister, so the same seed and order of calls repeat the same
 * numbers.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(5489u);
    return gen;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::value() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator());
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    if (min == max) return min;
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    // Range(0, 3) gives 0, 1 or 2; reversed bounds give min, not a swap.
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

}  // namespace engine
