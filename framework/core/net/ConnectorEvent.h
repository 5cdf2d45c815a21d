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
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/EventList.h"

namespace Corvane {

template <class... Args>
class ConnectorEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler h) {
        std::lock_guard lock(mutex_);
        return list_.Add(std::move(h));
    }

    void Remove(int id) {
        Handler gone;  // destroyed here, once no call uses it
        {
            std::unique_lock lock(mutex_);
            const auto entry = list_.Remove(id);
            if (!entry) return;
            const auto self = std::this_thread::get_id();
            const auto callsOf = [&](auto other) {
                return std::any_of(calls_.begin(), calls_.end(),
                                   [&](const Call& c) { return c.id == id && other(c.thread); });
            };
            idle_.wait(lock, [&] { return !callsOf([self](std::thread::id t) { return t != self; }); });
            if (!callsOf([](std::thread::id) { return true; })) gone = std::move(entry->handler);
        }
    }

    bool Empty() const {
        std::lock_guard lock(mutex_);
        return list_.Empty();
    }

    void Raise(Args... args) const {
        RaiseWhile([] { return true; }, args...);
    }

    // Calls the handlers while goOn() holds, checking it before each one.
    template <class GoOn>
    void RaiseWhile(GoOn goOn, Args... args) const {
        std::shared_ptr<const typename List::Entries> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = list_.Snapshot();
        }
        const auto self = std::this_thread::get_id();
        for (const auto& entry : *snapshot) {
            {
                std::lock_guard lock(mutex_);
                if (entry->removed) continue;
                if (!goOn()) return;
                calls_.push_back({entry->id, self});
            }
            const Leave leave{*this, Call{entry->id, self}};
            entry->handler(args...);
        }
    }

private:
    using List = engine::HandlerList<Handler>;

    // One call of a handler running now, on a thread.
    struct Call {
        int id;
        std::thread::id thread;
        bool operator==(const Call&) const = default;
    };

    // Ends one call, also when the handler throws.
    struct Leave {
        const ConnectorEvent& event;
        Call call;
        ~Leave() {
            std::lock_guard lock(event.mutex_);
            event.calls_.erase(std::find(event.calls_.begin(), event.calls_.end(), call));
            if (!event.list_.Contains(call.id)) event.idle_.notify_all();
        }
    };

    mutable std::mutex mutex_;
    mutable std::condition_variable idle_;
    List list_;
    mutable std::vector<Call> calls_;  // calls running now
};

}  // namespace Corvane
