#pragma once
// A finite-state machine driving IFSMState<T> objects for one owner: a
// current state, the previous one, a global state executed on every update
// before the current one, and a change deferred to the next update.
//
//   FSM<Enemy*> fsm(this);
//   fsm.ChangeState(patrol);
//   fsm.Update();   // once per frame from the owner

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "framework/core/reflection/TypeNameTool.h"
#include "framework/tools/statemachine/IFSMState.h"

namespace Corvane {

template <class T>
class FSM {
public:
    using State = std::shared_ptr<IFSMState<T>>;

    explicit FSM(T inst) : stateEntity(std::move(inst)) {}

    // Switches now: exits the current state (which becomes the previous one
    // unless it is state itself) and enters state. Clears a deferred change.
    void ChangeState(State state) {
        if (!state) return;
        autoChangeState.reset();
        if (state != currentState) previousState = currentState;
        if (currentState) currentState->Exit(stateEntity);
        currentState = std::move(state);
        currentState->Enter(stateEntity);
    }
    // Switches at the next Update, which then executes nothing.
    void AutoChangeState(const State& state) { autoChangeState = state; }
    void AnyState(const State& state) { anyState = state; }
    void SetPreviousState(const State& state) { previousState = state; }
    void RevertToPreviousState() { ChangeState(previousState); }

    void Update() {
        if (autoChangeState) {
            State next = std::move(autoChangeState);
            autoChangeState.reset();
            ChangeState(next);
            return;
        }
        if (anyState) anyState->Execute(stateEntity);
        if (currentState) currentState->Execute(stateEntity);
    }

    bool IsCurrentState(const State& state) const { return currentState && currentState == state; }
    // Whether the current state is of state's class; throws without one.
    bool IsInState(const State& state) const {
        if (!currentState) throw std::logic_error("FSM::IsInState: no current state");
        return state && typeid(*currentState) == typeid(*state);
    }
    std::string GetCurrentName() const {
        return currentState ? TypeNameTool::ShortName(typeid(*currentState)) : "";
    }

    // Clears the current, previous and deferred states; the global one stays.
    void Dispose() {
        currentState.reset();
        previousState.reset();
        autoChangeState.reset();
    }

    T stateEntity;          // the owner, passed to every state call
    State currentState;     // none at first
    State previousState;    // the state left by the last change
    State autoChangeState;  // entered at the next Update
    State anyState;         // executed on every Update before the current state
};

}  // namespace Corvane
