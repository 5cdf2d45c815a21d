#pragma once
// Per-object states of a tracker or trail, keyed by the sliceable object and
// kept in the order the objects were first seen. An entry outlives its
// object (its key then tests false once the object is removed) until it is
// removed.

#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace slicing {

class Dezera2R;

template <class State>
class SlicerStateMap {
public:
    struct Entry {
        engine::Handle<Dezera2R> slicer;
        std::shared_ptr<State> state;
    };

    // The state held for `slicer`, or null.
    std::shared_ptr<State> Find(const Dezera2R* slicer) const {
        const Entry* e = FindEntry(slicer);
        return e ? e->state : nullptr;
    }
    bool Contains(const Dezera2R* slicer) const { return FindEntry(slicer) != nullptr; }
    // The state held for `slicer`, made when there is none.
    std::shared_ptr<State> GetOrAdd(Dezera2R* slicer) {
        if (auto s = Find(slicer)) return s;
        auto s = std::make_shared<State>();
        entries_.push_back({engine::Handle<Dezera2R>(slicer), s});
        return s;
    }
    void Add(Dezera2R* slicer, std::shared_ptr<State> state) {
        entries_.push_back({engine::Handle<Dezera2R>(slicer), std::move(state)});
    }
    void Remove(const Dezera2R* slicer) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->slicer.get() == slicer) {
                entries_.erase(it);
                return;
            }
    }
    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    const Entry* FindEntry(const Dezera2R* slicer) const {
        if (!slicer) return nullptr;
        for (const Entry& e : entries_)
            if (e.slicer.get() == slicer) return &e;
        return nullptr;
    }
    std::vector<Entry> entries_;
};

}  // namespace slicing
