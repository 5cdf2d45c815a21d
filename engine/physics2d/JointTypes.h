#pragma once
// Settings records shared by several joint kinds.

namespace engine {

struct JointMotor2D {
    float motorSpeed = 0.0f;          // degrees per second (hinge), units per second (slider, wheel)
    float maxMotorTorque = 10000.0f;  // torque, or force for sliders
};

struct JointAngleLimits2D {
    float min = 0.0f;  // degrees
    float max = 359.0f;
};

struct JointTranslationLimits2D {
    float min = 0.0f;
    float max = 0.0f;
};

struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 2.0f;  // Hz; 0 makes the suspension rigid
    float angle = 90.0f;     // degrees, world direction of the suspension axis
};

}  // namespace engine
