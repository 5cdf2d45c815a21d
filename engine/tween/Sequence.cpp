/*
 * Plays several tweens along one timeline: each entry pairs a tween with its start time, and the
 * sequence's own progress becomes a time that Seek passes on to the entries. Append, Join, Insert
 * and the intervals lay the timeline out and are refused once the sequence has started.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Sequence::Sequence() {
    SetEase(Ease::Linear);
    Configure(
        nullptr, [this](float p) { Seek(p * Duration()); }, 0.0f);
}

bool Sequence::Accepts(const TweenHandle& t, const char* what) const {
    const char* refusal = nullptr;
    if (!t)
        refusal = "no tween";
    else if (t.get() == this)
        refusal = "the sequence itself";
    else if (!t->IsActive())
        refusal = "a tween that was killed";
    else if (t->started_)
        refusal = "a tween that has started";
    else if (t->inSequence_)
        refusal = "a tween already in a sequence";
    else if (started_)
        refusal = "a sequence that has started";
    if (!refusal) return true;
    Log::Errorf("Sequence::{}: {}; ignored", what, refusal);
    return false;
}

Sequence* Sequence::Place(float at, const TweenHandle& t) {
    Tween::Release(t.get());
    t->inSequence_ = true;
    Entry e;
    e.tween = t;
    // A tween's delay shifts its start: placed at 2 with delay 0.5 and duration 1, it runs from
    // 2.5 to 3.5.
    e.at = at + t->delay_;
    entries_.push_back(e);
    duration_ = std::max(duration_, e.at + t->duration_);
    return this;
}

Sequence* Sequence::Append(const TweenHandle& t) {
    if (!Accepts(t, "Append")) return this;
    // Kept without the delay, so Join lines up with the slot of the last appended tween; Insert
    // leaves it alone.
    lastAt_ = duration_;
    return Place(lastAt_, t);
}

Sequence* Sequence::Join(const TweenHandle& t) {
    if (!Accepts(t, "Join")) return this;
    return Place(lastAt_, t);
}

Sequence* Sequence::Insert(float atSeconds, const TweenHandle& t) {
    if (!Accepts(t, "Insert")) return this;
    return Place(std::max(0.0f, atSeconds), t);
}

Sequence* Sequence::AppendInterval(float seconds) {
    if (started_) {
        Log::Error("Sequence::AppendInterval: the sequence has started; ignored");
        return this;
    }
    duration_ += std::max(0.0f, seconds);
    return this;
}

Sequence* Sequence::PrependInterval(float seconds) {
    if (started_) {
        Log::Error("Sequence::PrependInterval: the sequence has started; ignored");
        return this;
    }
    const float s = std::max(0.0f, seconds);
    for (auto& e : entries_) e.at += s;
    lastAt_ += s;
    duration_ += s;
    return this;
}

void Sequence::Seek(float time) {
    // Index loop: a callback may not add entries (the sequence has started),
    // but it may kill the sequence.
    for (size_t i = 0; i < entries_.size() && !killed_; ++i) {
        Entry& e = entries_[i];
        Tweener& t = *e.tween;
        const float local = time - e.at;
        // An entry that has started is still applied when time goes back before it, which returns
        // it to progress 0.
        if (local < 0.0f && !e.started) continue;
        if (!e.started) {
            e.started = true;
            t.started_ = true;
            if (t.start_) t.start_();
        }
        const float d = t.duration_;
        // A zero duration cannot be divided by: such a tween jumps from 0 to 1 at its start time.
        const float p = d > 0.0f ? std::clamp(local / d, 0.0f, 1.0f) : (local >= 0.0f ? 1.0f : 0.0f);
        t.Apply(p);
        if (t.onUpdate_) t.onUpdate_();
        if (p >= 1.0f && !e.done) {
            e.done = true;
            if (t.onComplete_) t.onComplete_();
        } else if (p < 1.0f) {
            // Allows onComplete_ to run again after the sequence has been wound back.
            e.done = false;
        }
    }
}

bool Sequence::HasTarget(const Object* target) const {
    if (Tweener::HasTarget(target)) return true;
    // An object animated only through an entry counts as well, so asking by target finds the
    // sequence too.
    return std::any_of(entries_.begin(), entries_.end(),
                       [target](const Entry& e) { return e.tween->HasTarget(target); });
}

bool Sequence::TargetLost() const {
    if (Tweener::TargetLost()) return true;
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return e.tween->TargetLost(); });
}

}  // namespace engine
