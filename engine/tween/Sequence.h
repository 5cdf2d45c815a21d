#pragma once
// A sequence: tweens laid on one timeline and played as one tween. Append
// puts a tween after everything so far, Join starts it with the tween
// appended (or joined) last, Insert at a given time. The sequence's ease
// runs over its whole timeline; each tween keeps its own ease inside its
// stretch (its loops are not played). A tween put in a sequence leaves the
// frame loop's list: only the sequence drives it, and it can no longer be
// killed on its own. The sequence stops, without its OnComplete, when its
// own target or a target of a tween in it is destroyed; Tween::Kill(target)
// kills it for either.

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tweener {
public:
    Sequence();

    Sequence* Append(const TweenHandle& t);
    Sequence* Join(const TweenHandle& t);
    Sequence* Insert(float atSeconds, const TweenHandle& t);
    // The same for a tween as its setters return it.
    Sequence* Append(Tweener* t) { return Append(Share(t)); }
    Sequence* Join(Tweener* t) { return Join(Share(t)); }
    Sequence* Insert(float atSeconds, Tweener* t) { return Insert(atSeconds, Share(t)); }
    Sequence* AppendInterval(float seconds);
    // Starts the timeline later (the sequence's own SetDelay waits before it).
    Sequence* PrependInterval(float seconds);

    bool HasTarget(const Object* target) const override;

protected:
    bool TargetLost() const override;

private:
    struct Entry {
        TweenHandle tween;
        float at = 0;  // start on the timeline, its own delay included
        bool started = false;
        bool done = false;  // reached its end (cleared when time goes back)
    };
    static TweenHandle Share(Tweener* t) { return t ? t->shared_from_this() : nullptr; }
    bool Accepts(const TweenHandle& t, const char* what) const;
    Sequence* Place(float at, const TweenHandle& t);
    // Brings every tween to timeline time `time`.
    void Seek(float time);

    std::vector<Entry> entries_;
    float lastAt_ = 0;  // where the last appended or joined tween starts
};

}  // namespace engine
