#pragma once
// A list of listeners that a UI control notifies (a button's onClick, a
// toggle's onValueChanged). Listeners added or removed while it notifies
// take effect from the next notification.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener l) {
        listeners_.emplace_back(next_, std::move(l));
        return next_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int GetListenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke(Args... args) {
        auto copy = listeners_;
        for (auto& [id, l] : copy)
            if (l) l(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int next_ = 1;
};

}  // namespace engine
