#pragma once
// One state of an FSM<T>; every call receives the machine's owner.

namespace Corvane {

template <class T>
class IFSMState {
public:
    virtual ~IFSMState() = default;
    virtual void Enter(T stateEnt) = 0;
    virtual void Execute(T stateEnt) = 0;
    virtual void Exit(T stateEnt) = 0;
};

}  // namespace Corvane
