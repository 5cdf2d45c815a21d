#pragma once
// Cuts joints with a gesture: every joint with a connected body whose line
// the gesture crosses is destroyed (removed at the end of the frame).

#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Vector2D.h"

namespace slicing {

class Joint2DRef;

class JointSlicer {
public:
    static void LinearSliceJoints(const geometry::Pair2D& slice);
    // The path is not closed.
    static void ComplexSliceJoints(const geometry::PointList& slice);
    // The joint's line in world coordinates: from the connected body's
    // position (hinge) or the connected anchor (other kinds) to the anchor.
    // False when the joint is gone.
    static bool GetJointLine(const Joint2DRef& joint, geometry::Pair2D& line);
};

}  // namespace slicing
