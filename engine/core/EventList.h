#pragma once
// The ordered handlers of one event, each under the id Add returned.
//
// A call walks the list as it stood when the call began: a handler added
// during a call runs from the next one. A handler removed during a call
// still runs in it with Invoke (the call's list is a snapshot) and is
// skipped with InvokeCurrent. Handlers may add, remove and invoke from
// inside a call. Main thread only; a list shared between threads is guarded
// by its owner.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class Handler>
class HandlerList {
public:
    struct Entry {
        Entry(int i, Handler h) : id(i), handler(std::move(h)) {}
        int id;
        Handler handler;
        bool removed = false;  // set once it leaves the list
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    // Ids count from 1, so 0 never names a handler.
    int Add(Handler handler) {
        auto next = std::make_shared<Entries>(*entries_);
        next->push_back(std::make_shared<Entry>(++lastId_, std::move(handler)));
        entries_ = std::move(next);
        return lastId_;
    }

    // The entry taken out, or null when the id is not in the list.
    std::shared_ptr<Entry> Remove(int id) {
        return RemoveLastIf([id](const Entry& e) { return e.id == id; });
    }

    // Takes out the last entry that matches; null when none does.
    template <class Pred>
    std::shared_ptr<Entry> RemoveLastIf(Pred matches) {
        const Entries& list = *entries_;
        for (auto i = list.size(); i-- > 0;) {
            if (!matches(static_cast<const Entry&>(*list[i]))) continue;
            std::shared_ptr<Entry> gone = list[i];
            auto next = std::make_shared<Entries>(list);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            entries_ = std::move(next);
            gone->removed = true;
            return gone;
        }
        return nullptr;
    }

    void Clear() {
        for (const auto& e : *entries_) e->removed = true;
        entries_ = NoEntries();
    }

    std::size_t Count() const { return entries_->size(); }
    bool Empty() const { return entries_->empty(); }
    bool Contains(int id) const {
        return std::any_of(entries_->begin(), entries_->end(), [id](const auto& e) { return e->id == id; });
    }

    // The list as it stands now; later changes make a new one.
    std::shared_ptr<const Entries> Snapshot() const { return entries_; }

    // Calls visit(handler) for each handler of the list as it stands now.
    template <class Visit>
    void ForEach(Visit visit) const {
        const auto list = entries_;
        for (const auto& e : *list) visit(static_cast<const Handler&>(e->handler));
    }
    // As ForEach, skipping handlers removed since the walk began.
    template <class Visit>
    void ForEachCurrent(Visit visit) const {
        const auto list = entries_;
        for (const auto& e : *list)
            if (!e->removed) visit(static_cast<const Handler&>(e->handler));
    }

private:
    // One empty list shared by every empty HandlerList of this type: a list
    // is never changed in place, so a new one costs no allocation. Kept to
    // the process's end, so lists in other statics can still let go of it.
    static const std::shared_ptr<const Entries>& NoEntries() {
        static const auto* none = new std::shared_ptr<const Entries>(std::make_shared<const Entries>());
        return *none;
    }

    std::shared_ptr<const Entries> entries_ = NoEntries();
    int lastId_ = 0;
};

template <class... Args>
class EventList : public HandlerList<std::function<void(Args...)>> {
public:
    using Handler = std::function<void(Args...)>;

    // Every handler of the call's start; an empty one is passed over.
    void Invoke(Args... args) const {
        this->ForEach([&](const Handler& h) {
            if (h) h(args...);
        });
    }
    // As Invoke, without the handlers removed during the call.
    void InvokeCurrent(Args... args) const {
        this->ForEachCurrent([&](const Handler& h) {
            if (h) h(args...);
        });
    }
};

}  // namespace engine
