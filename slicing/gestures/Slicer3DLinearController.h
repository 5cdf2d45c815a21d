#pragma once
// A stand-alone straight mouse slice measured on the plane z = 0 through the
// main camera: the line from where button 0 went down to where it was last
// held cuts every sliceable object once the button is let go.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "geometry/shapes/Pair2D.h"

namespace slicing {

class Slicer3DLinearController : public engine::Component {
    ENGINE_COMPONENT(Slicer3DLinearController)
public:
    bool addForce = true;
    float addForceAmount = 5.0f;
    // Kept as settings; this controller draws nothing.
    bool drawSlicer = true;
    float lineWidth = 1.0f;
    float zPosition = 0.0f;
    engine::Color slicerColor = engine::Color::Black();
    geometry::Pair2D linearPair = geometry::Pair2D::Zero();
    // The pair cut in this frame, if any.
    std::vector<geometry::Pair2D> linearPairs;
    bool armed = false;

    void Fields(engine::FieldVisitor& v) override;
    void LateUpdate() override;

    // Cuts every object along the pair and, with `addForce`, pushes each
    // piece with a body along it at the crossing points.
    static void LinearSlice(const geometry::Pair2D& pair, bool addForce, float addForceAmount);

private:
    bool reportedNoCamera_ = false;
};

}  // namespace slicing
