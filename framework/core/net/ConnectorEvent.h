#pragma once
// An event of a connector: handlers added and removed from any thread,
// raised on the owner's thread or on the I/O thread.
//
// Once Remove returns, the handler is not called again and no call of it is
// still running on another thread; a handler may remove itself during its
// own call. A handler must not wait for a thread that is removing it.

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Corvane {

template <class... Args>
class ConnectorEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler h) {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::make_shared<Entry>(++nextId_, std::move(h)));
        return nextId_;
    }

    void Remove(int id) {
        Handler gone;  // destroyed here, once no call uses it
        {
            std::unique_lock lock(mutex_);
            const auto it =
                std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
            if (it == entries_.end()) return;
            const std::shared_ptr<Entry> entry = *it;
            entries_.erase(it);
            entry->removed = true;
            const auto self = std::this_thread::get_id();
            idle_.wait(lock, [&] {
                return std::all_of(entry->callers.begin(), entry->callers.end(),
                                   [self](std::thread::id t) { return t == self; });
            });
            if (entry->callers.empty()) gone = std::move(entry->handler);
        }
    }

    bool Empty() const {
        std::lock_guard lock(mutex_);
        return entries_.empty();
    }

    void Raise(Args... args) const {
        RaiseWhile([] { return true; }, args...);
    }

    // Calls the handlers while goOn() holds, checking it before each one.
    template <class GoOn>
    void RaiseWhile(GoOn goOn, Args... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = entries_;
        }
        const auto self = std::this_thread::get_id();
        for (const auto& entry : snapshot) {
            {
                std::lock_guard lock(mutex_);
                if (entry->removed) continue;
                if (!goOn()) return;
                entry->callers.push_back(self);
            }
            const Leave leave{*this, *entry, self};
            entry->handler(args...);
        }
    }

private:
    struct Entry {
        Entry(int i, Handler h) : id(i), handler(std::move(h)) {}
        int id;
        Handler handler;
        bool removed = false;
        std::vector<std::thread::id> callers;  // threads inside a call of it now
    };

    // Ends one call, also when the handler throws.
    struct Leave {
        const ConnectorEvent& event;
        Entry& entry;
        std::thread::id self;
        ~Leave() {
            std::lock_guard lock(event.mutex_);
            entry.callers.erase(std::find(entry.callers.begin(), entry.callers.end(), self));
            if (entry.removed) event.idle_.notify_all();
        }
    };

    mutable std::mutex mutex_;
    mutable std::condition_variable idle_;
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 0;
};

}  // namespace Corvane
