#pragma once
// An event of a connector: handlers added and removed from the owner's
// thread, raised on the owner's thread or on the I/O thread.

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Corvane {

template <class... Args>
class ConnectorEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler h) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++nextId_, std::move(h));
        return nextId_;
    }
    void Remove(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& e) { return e.first == id; });
    }
    bool Empty() const {
        std::lock_guard lock(mutex_);
        return handlers_.empty();
    }
    void Raise(Args... args) const {
        std::vector<std::pair<int, Handler>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (auto& [id, h] : copy) h(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 0;
};

}  // namespace Corvane
