#pragma once
// A service the frame loop drives (input, physics, tweens, rendering, ...).
// Systems are created on first use through Runtime::GetSystem<T>() and
// dropped by Runtime::Reset.

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Order among systems in each phase; lower runs first.
    virtual int Order() const { return 0; }
    virtual void OnFrameStart() {}               // before physics: input
    virtual void OnPhysicsStep(float /*dt*/) {}  // after the components' FixedUpdate
    virtual void OnAfterUpdate() {}              // after Update and routines: tweens
    virtual void OnRender() {}                   // after LateUpdate
    virtual void OnFrameEnd() {}                 // after end-of-frame removals
};

}  // namespace engine
