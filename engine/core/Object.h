#pragma once
// Base of every scene object and component: a name, a process-unique id and
// the destroyed state that weak handles read.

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
    // True once Destroy was asked for, before the end-of-frame removal.
    bool IsDestroying() const { return destroying_; }

protected:
    friend class Runtime;
    friend class GameObject;
    bool destroying_ = false;

private:
    std::uint64_t instanceId_;
};

}  // namespace engine
