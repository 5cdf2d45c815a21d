#pragma once
// A weak reference to a scene object or component: tests false once its
// target is destroyed (after the deferred removal, or at once when the
// target is marked for destruction).

#include <memory>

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

    T* get() const {
        auto s = ptr_.lock();
        if (!s || s->IsDestroying()) return nullptr;
        return s.get();
    }
    // The target even while its removal is pending at the end of the frame.
    T* getEvenIfDestroying() const { return ptr_.lock().get(); }
    std::shared_ptr<T> lock() const {
        auto s = ptr_.lock();
        return (s && !s->IsDestroying()) ? s : nullptr;
    }
    const std::weak_ptr<T>& weak() const { return ptr_; }

    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return getEvenIfDestroying() == o.getEvenIfDestroying(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_.reset(); }

private:
    std::weak_ptr<T> ptr_;
};

template <class T>
Handle<T> MakeHandle(T* p) {
    return Handle<T>(p);
}

}  // namespace engine
