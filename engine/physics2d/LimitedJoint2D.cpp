/*
 * Implements the limit settings shared by angle- and translation-limited joints. Values are
 * checked on entry but not ordered; the header's accessors sort them when a joint is built or
 * updated.
 */
#include "engine/physics2d/LimitedJoint2D.h"

#include "engine/core/FieldVisitor.h"
#include "engine/physics2d/internal/JointBuild.h"

namespace engine {

template <class Limits>
void LimitedJoint2D<Limits>::SetUseLimits(bool on) {
    useLimits_ = on;
    MarkJointDirty();
}

template <class Limits>
void LimitedJoint2D<Limits>::SetLimits(const Limits& l) {
    // Both ends are checked before either is stored, so a refused call leaves the old pair intact.
    if (!joint_build::CheckSetting(l.min, TypeName(), "limits.min") ||
        !joint_build::CheckSetting(l.max, TypeName(), "limits.max"))
        return;
    limits_ = l;
    MarkJointDirty();
}

template <class Limits>
void LimitedJoint2D<Limits>::MotorAndLimitFields(FieldVisitor& v) {
    MotorFields(v);
    v.Field("useLimits", useLimits_);
    v.Field("limits.min", limits_.min);
    v.Field("limits.max", limits_.max);
    const Limits fallback;
    // Each end is mended separately: a NaN angle maximum becomes 359 while a valid minimum stays.
    if (!std::isfinite(limits_.min)) limits_.min = fallback.min;
    if (!std::isfinite(limits_.max)) limits_.max = fallback.max;
}

// The template bodies live in this source file, so another limits type needs its own instantiation
// here.
template class LimitedJoint2D<JointAngleLimits2D>;
template class LimitedJoint2D<JointTranslationLimits2D>;

}  // namespace engine
