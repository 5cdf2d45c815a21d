#pragma once
// A motorized joint with optional limits: angle limits (hinge) or
// translation limits (slider).

#include <algorithm>

#include "engine/physics2d/JointTypes.h"
#include "engine/physics2d/MotorizedJoint2D.h"

namespace engine {

template <class Limits>
class LimitedJoint2D : public MotorizedJoint2D {
public:
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    const Limits& limits() const { return limits_; }
    void SetLimits(const Limits& l);

protected:
    // Visits the motor, useLimits and the limits, then mends non-finite
    // values.
    void MotorAndLimitFields(FieldVisitor& v);
    // The limits in order, whichever way round they were set.
    float lowerLimit() const { return std::min(limits_.min, limits_.max); }
    float upperLimit() const { return std::max(limits_.min, limits_.max); }

    bool useLimits_ = false;
    Limits limits_;
};

extern template class LimitedJoint2D<JointAngleLimits2D>;
extern template class LimitedJoint2D<JointTranslationLimits2D>;

}  // namespace engine
