#pragma once
// A behaviour attached to animator states: the animator tells it when one
// of its states is entered, updated (each frame while the state plays or
// holds its end) and left (another state plays, or Stop).

#include <string>

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const std::string& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const std::string& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const std::string& /*state*/) {}
};

}  // namespace engine
