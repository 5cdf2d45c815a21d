/*
 * Keeps a segment as centre, angle and half length, so moving and turning it never changes its
 * length.
 */
#include "slicing/visuals/ParticleLine.h"

#include <cmath>

#include "engine/core/Random.h"

namespace slicing {

// Both ends of the pair must be set, since they are dereferenced unchecked.
ParticleLine::ParticleLine(const geometry::Pair2D& pair) {
    const geometry::Vector2D& a = *pair.A;
    const geometry::Vector2D& b = *pair.B;
    halfLength = static_cast<float>(geometry::Vector2D::Distance(a, b) * 0.5);
    rotation = static_cast<float>(std::atan2(a.y - b.y, a.x - b.x));
    position = engine::Vector2(static_cast<float>((a.x + b.x) / 2.0), static_cast<float>((a.y + b.y) / 2.0));
    velocity = engine::Vector2(engine::Random::Range(-0.1f, 0.1f), 0.1f);
    spin = static_cast<float>(engine::Random::Range(-1, 1));
}

void ParticleLine::Advance() {
    // Moves before gravity acts: upward speed falls 0.1, 0.08, 0.06, 0.04, 0.02, so the line
    // climbs about 0.06 in five steps.
    position += velocity * 0.2f;
    velocity.y -= 0.02f;
    rotation += spin / 57.295776f;
}

geometry::Pair2D ParticleLine::GetPair() const {
    const engine::Vector2 u(std::cos(rotation), std::sin(rotation));
    return geometry::Pair2D(position + u * halfLength, position - u * halfLength);
}

}  // namespace slicing
