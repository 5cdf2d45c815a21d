#pragma once
// One line of a slice's particle effect: it flies up, tumbles and falls.

#include "engine/math/Math.h"
#include "geometry/shapes/Pair2D.h"

namespace slicing {

class ParticleLine {
public:
    float rotation = 0.0f;  // radians
    float halfLength = 0.0f;
    engine::Vector2 position{0.0f};  // centre
    engine::Vector2 velocity{0.0f};
    float spin = 0.0f;  // degrees added to the rotation per step

    // Over the segment, with a random sideways drift and spin.
    explicit ParticleLine(const geometry::Pair2D& pair);

    void Advance();
    // The current ends.
    geometry::Pair2D GetPair() const;
};

}  // namespace slicing
