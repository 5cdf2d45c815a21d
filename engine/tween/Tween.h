#pragma once
// Tweens: a value moved from its current state to an end over a duration,
// with an ease, driven each frame after Update (scaled or real time).
//
//   auto t = Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f)
//                ->SetEase(Ease::InQuad)->OnComplete([] { ... });
//   Tween::Move(transform, {1, 2, 0}, 0.3f, /*local=*/true);
//   Tween::Path(transform, {a, b, c}, 2.0f, PathType::CatmullRom);
//   auto s = Tween::NewSequence();
//   s->Append(Tween::Scale(t, Vector3(1.2f), 0.2f))->Join(Tween::To(...))->AppendInterval(0.1f);
//   s->SetEase(Ease::Linear)->OnComplete([] { ... });
//
// A tween with a target object stops when the object is destroyed, without
// its OnComplete; a sequence stops when its own target or the target of any
// tween in it is destroyed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/TweenPath.h"

namespace engine {

class Transform;
class Sequence;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

float Evaluate(Ease ease, float t);

class Tweener : public std::enable_shared_from_this<Tweener> {
public:
    virtual ~Tweener() = default;

    // The library's default ease.
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    Tweener* SetEase(Ease e) {
        ease_ = e;
        return this;
    }
    Tweener* SetDelay(float seconds) {
        delay_ = seconds;
        return this;
    }
    // -1 loops for ever; `yoyo` runs every second loop backwards.
    Tweener* SetLoops(int loops, bool yoyo = false) {
        loops_ = loops;
        yoyo_ = yoyo;
        return this;
    }
    Tweener* SetUpdate(bool ignoreTimeScale) {
        unscaled_ = ignoreTimeScale;
        return this;
    }
    Tweener* SetTarget(Object* target);
    Tweener* SetId(std::string id) {
        id_ = std::move(id);
        return this;
    }
    Tweener* OnUpdate(std::function<void()> f) {
        onUpdate_ = std::move(f);
        return this;
    }
    Tweener* OnComplete(std::function<void()> f) {
        onComplete_ = std::move(f);
        return this;
    }
    Tweener* OnKill(std::function<void()> f) {
        onKill_ = std::move(f);
        return this;
    }

    // Stops it; with `complete` it first jumps to the end and completes.
    void Kill(bool complete = false);
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_; }
    float Elapsed() const { return elapsed_; }
    float Duration() const { return duration_; }
    const std::string& id() const { return id_; }

    // Sets what it does: `start` reads the start value at the first step,
    // `apply` sets the value for an eased progress from 0 to 1.
    void Configure(std::function<void()> start, std::function<void(float)> apply, float duration) {
        start_ = std::move(start);
        apply_ = std::move(apply);
        duration_ = duration;
    }

    // Advances by dt; false once finished or killed.
    bool Advance(float scaledDt, float unscaledDt);

    // Whether `target` is this tween's target (or, for a sequence, the
    // target of a tween in it).
    virtual bool HasTarget(const Object* target) const;

protected:
    // Whether a target it was given is destroyed.
    virtual bool TargetLost() const;

private:
    friend class Tween;
    friend class Sequence;
    void Apply(float progress);
    std::function<void(float)> apply_;  // eased progress 0..1 -> value
    std::function<void()> start_;       // reads the start value at the first step
    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    int loopDone_ = 0;
    bool yoyo_ = false;
    bool unscaled_ = false;
    bool paused_ = false;
    bool killed_ = false;
    bool started_ = false;
    bool hasTarget_ = false;
    bool inSequence_ = false;
    std::weak_ptr<Object> target_;
    Ease ease_ = kDefaultEase;
    std::string id_;
    std::function<void()> onUpdate_, onComplete_, onKill_;
};

using TweenHandle = std::shared_ptr<Tweener>;

class Tween {
public:
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
                          float duration);
    static TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                          float duration);
    static TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                          float duration);
    static TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                          float duration);
    // Transform shortcuts (the transform is the target).
    static TweenHandle Move(Transform* t, Vector3 end, float duration, bool local = false);
    static TweenHandle Scale(Transform* t, Vector3 end, float duration);
    static TweenHandle Rotate(Transform* t, Vector3 endEulerDegrees, float duration, bool local = false);
    // Moves the transform from where it is at the start through `points`, at
    // an even speed along the path; a Catmull-Rom path passes through every
    // point, with `resolution` samples a segment.
    static TweenHandle Path(Transform* t, std::vector<Vector3> points, float duration,
                            PathType type = PathType::Linear, bool local = false, int resolution = 10);
    // An empty sequence (Sequence.h); its ease is linear unless set.
    static std::shared_ptr<Sequence> NewSequence();
    // Calls `f` after `seconds`.
    static TweenHandle DelayedCall(float seconds, std::function<void()> f, bool ignoreTimeScale = false);

    // Kills every tween with this target (or id).
    static int Kill(Object* target, bool complete = false);
    static int Kill(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int PlayingCount();

private:
    friend class Sequence;
    static TweenHandle Add(std::shared_ptr<Tweener> t);
    // Takes `t` out of the frame loop's list (a sequence drives it then).
    static void Release(const Tweener* t);
};

}  // namespace engine
