#pragma once
// Base of every scene object and component: a process-unique id and the
// destruction state: marked (IsDestroying) until removed, when weak handles
// stop resolving.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceID() const { return instanceId_; }
    // True from the moment Destroy is asked for, through the removal at the
    // end of the frame.
    bool IsDestroying() const { return destroying_; }

protected:
    friend class Runtime;
    friend class GameObject;
    template <class>
    friend class Handle;
    bool destroying_ = false;
    bool removed_ = false;  // taken out of its scene or object

private:
    std::uint64_t instanceId_;
};

}  // namespace engine
