#pragma once
// A position, scale and rotation held outside the scene.

#include "engine/math/Math.h"

namespace slicing {

class TransformState {
public:
    engine::Vector3 position{0.0f};
    engine::Vector3 scale{1.0f};
    engine::Quaternion rotation = engine::QuaternionEuler(engine::Vector3(0.0f));
};

}  // namespace slicing
