#pragma once
// A weak reference to a scene object or component. It resolves until its
// target is removed: at the end of the frame for Destroy, at once for
// DestroyImmediate. A target marked for removal still resolves for the rest
// of the frame; ask the target's IsDestroying() where that matters.
// Dereferencing a handle whose target is gone throws std::logic_error.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const std::shared_ptr<T>& p) : ptr_(p) {}
    Handle(T* p) {
        if (p) ptr_ = std::static_pointer_cast<T>(p->shared_from_this());
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& o) : ptr_(o.weak()) {}

    // The target, or null once it is removed.
    T* get() const { return lock().get(); }
    std::shared_ptr<T> lock() const {
        auto s = ptr_.lock();
        return (s && !s->removed_) ? s : nullptr;
    }
    const std::weak_ptr<T>& weak() const { return ptr_; }

    T* operator->() const { return &Target(); }
    T& operator*() const { return Target(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_.reset(); }

private:
    T& Target() const {
        T* t = get();
        if (!t)
            throw std::logic_error(std::string("dereferenced a handle whose target is destroyed (") +
                                   typeid(T).name() + ")");
        return *t;
    }

    std::weak_ptr<T> ptr_;
};

template <class T>
Handle<T> MakeHandle(T* p) {
    return Handle<T>(p);
}

}  // namespace engine
