#pragma once
// A callable with identity, like a delegate: copies are the same listener
// (equal, and removable through any copy); each listener made from a
// callable is a new one.

#include <functional>
#include <memory>
#include <utility>

namespace slicing {

template <class Signature>
class SliceListener;

template <class R, class... Args>
class SliceListener<R(Args...)> {
public:
    SliceListener() = default;
    template <class F>
    requires std::is_invocable_r_v<R, F&, Args...> &&(!std::is_same_v<std::decay_t<F>, SliceListener>)
        SliceListener(F&& f) {  // NOLINT: converts from any callable on purpose
        std::function<R(Args...)> fn(std::forward<F>(f));
        if (fn) fn_ = std::make_shared<const std::function<R(Args...)>>(std::move(fn));
    }

    R operator()(Args... args) const { return (*fn_)(std::forward<Args>(args)...); }
    explicit operator bool() const { return fn_ != nullptr; }
    bool operator==(const SliceListener& other) const { return fn_ == other.fn_; }

private:
    std::shared_ptr<const std::function<R(Args...)>> fn_;
};

}  // namespace slicing
