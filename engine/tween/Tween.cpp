/*
 * Advances tweens once a frame after Update: elapsed time becomes progress, progress is eased, and
 * an apply closure writes the value. The Tween functions build those closures, set a target where
 * there is one and put the tween in the system's list. The start value is read at the first step,
 * once any delay has run out. Ending a tween only marks it killed; the system drops marked tweens
 * after its next pass. Callbacks may add or kill tweens meanwhile, so the loops that run them walk
 * a copy of the list.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace engine {

// Clamps t first, so progress outside 0..1 gives an end value. The result itself may leave 0..1:
// InBack falls to about -0.1 near t = 0.42, and OutBack overshoots 1 by as much.
float Evaluate(Ease e, float t) {
    t = Mathf::Clamp01(t);
    constexpr float s = 1.70158f;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Mathf::PI / 2);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InBack:
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
            u -= 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        // Four parabola arcs that meet at 1, where the value bounces. At t = 1 the last arc gives
        // 7.5625 * 0.04545^2 + 0.984375 = 1.
        case Ease::OutBounce: {
            if (t < 1 / 2.75f) return 7.5625f * t * t;
            if (t < 2 / 2.75f) {
                t -= 1.5f / 2.75f;
                return 7.5625f * t * t + 0.75f;
            }
            if (t < 2.5f / 2.75f) {
                t -= 2.25f / 2.75f;
                return 7.5625f * t * t + 0.9375f;
            }
            t -= 2.625f / 2.75f;
            return 7.5625f * t * t + 0.984375f;
        }
    }
    return t;
}

namespace {

class TweenSystem : public EngineSystem {
public:
    std::vector<std::shared_ptr<Tweener>> tweens;
    int Order() const override { return 0; }
    void OnAfterUpdate() override {
        const float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
        // The copy keeps each tween alive and the iteration valid while callbacks change the list.
        // A tween added by a callback is first advanced next frame.
        auto snapshot = tweens;
        for (auto& t : snapshot) t->Advance(dt, udt);
        std::erase_if(tweens, [](const std::shared_ptr<Tweener>& t) { return !t->IsActive(); });
    }
};

TweenSystem& System() {
    return Runtime::Get().GetSystem<TweenSystem>();
}

// p is not clamped, so an ease that overshoots carries the value past a or b.
template <class T>
T Lerp(const T& a, const T& b, float p) {
    return a + (b - a) * p;
}
Color Lerp(const Color& a, const Color& b, float p) {
    return {a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p, a.a + (b.a - a.a) * p};
}

template <class T>
TweenHandle MakeTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);

}  // namespace

// hasTarget_ is kept apart from the weak pointer so that TargetLost can tell a tween that never
// had a target from one whose target is gone. Null clears the target.
Tweener* Tweener::SetTarget(Object* target) {
    hasTarget_ = target != nullptr;
    target_ = target ? target->weak_from_this() : std::weak_ptr<Object>();
    return this;
}

bool Tweener::HasTarget(const Object* target) const {
    // The null check matters: an expired target_ also locks to null and would otherwise match a
    // null argument.
    return hasTarget_ && target && target_.lock().get() == target;
}

bool Tweener::TargetLost() const {
    if (!hasTarget_) return false;
    auto t = target_.lock();
    return !t || t->IsDestroying();
}

void Tweener::Apply(float progress) {
    if (apply_) apply_(Evaluate(ease_, progress));
}

// Does nothing on a tween that has already ended, so its callbacks do not run twice. OnKill also
// follows a completed kill, after OnComplete.
void Tweener::Kill(bool complete) {
    if (killed_) return;
    if (complete) {
        // A tween killed before its first step has not read its start value yet, and apply needs
        // it.
        if (!started_ && start_) start_();
        started_ = true;
        // A yoyo with an even loop count ends where it began: with 2 loops it runs to the end and
        // back, so progress 0 is final. An endless one has no last loop and lands on 1.
        Apply(yoyo_ && loops_ > 0 && loops_ % 2 == 0 ? 0.0f : 1.0f);
        // Marked before the callback, so a Kill from inside OnComplete returns at once.
        killed_ = true;
        if (onComplete_) onComplete_();
    }
    killed_ = true;
    if (onKill_) onKill_();
}

bool Tweener::Advance(float scaledDt, float unscaledDt) {
    if (killed_) return false;
    // Checked before the pause, so a paused tween also ends when its target goes. Neither
    // OnComplete nor OnKill runs here.
    if (TargetLost()) {
        killed_ = true;
        return false;
    }
    if (paused_) return true;
    float dt = unscaled_ ? unscaledDt : scaledDt;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return true;
        // The time left over after the delay counts towards the tween: a delay of 0.1 with a step
        // of 0.25 starts it 0.15 in.
        dt = -delay_;
        delay_ = 0;
    }
    if (!started_) {
        started_ = true;
        if (start_) start_();
    }
    elapsed_ += dt;
    // One step may cross several loops. With duration 0.5, yoyo, 3 loops and elapsed 1.2, it
    // applies 1, then 0, then runs forwards again with 0.2 left, at progress 0.4.
    for (;;) {
        // Odd loops run backwards by mirroring progress before the ease, so the way back retraces
        // the same curve.
        const bool backwards = yoyo_ && loopDone_ % 2 == 1;
        if (duration_ <= 0 || elapsed_ >= duration_) {
            Apply(backwards ? 0.0f : 1.0f);
            ++loopDone_;
            // A negative loop count never gets in here, which makes the tween endless. A count of
            // 0 ends after one loop, like 1.
            if (loops_ >= 0 && loopDone_ >= loops_) {
                if (onUpdate_) onUpdate_();
                killed_ = true;
                if (onComplete_) onComplete_();
                if (onKill_) onKill_();
                return false;
            }
            elapsed_ = duration_ > 0 ? elapsed_ - duration_ : 0;
            // With no duration, elapsed time never runs short of a loop, so an endless tween would
            // spin here for ever. It does one loop a step instead.
            if (duration_ <= 0) break;
            continue;
        }
        const float p = elapsed_ / duration_;
        Apply(backwards ? 1.0f - p : p);
        break;
    }
    if (onUpdate_) onUpdate_();
    return true;
}

namespace {
// The two closures share `from`: start fills it at the first step and apply reads it on each later
// one. Changes made to the value between creation and that step are therefore respected.
template <class T>
TweenHandle MakeTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto t = std::make_shared<Tweener>();
    auto from = std::make_shared<T>();
    t->Configure([getter, from] { *from = getter(); },
                 [setter, from, end](float p) { setter(Lerp(*from, end, p)); }, duration);
    return t;
}
}  // namespace

TweenHandle Tween::Add(std::shared_ptr<Tweener> t) {
    System().tweens.push_back(t);
    return t;
}

void Tween::Release(const Tweener* t) {
    std::erase_if(System().tweens, [t](const std::shared_ptr<Tweener>& x) { return x.get() == t; });
}

std::shared_ptr<Sequence> Tween::NewSequence() {
    auto s = std::make_shared<Sequence>();
    Add(s);
    return s;
}

TweenHandle Tween::Path(Transform* tr, std::vector<Vector3> points, float duration, PathType type, bool local,
                        int resolution) {
    if (!tr) {
        Log::Error("Tween::Path: no transform");
        return nullptr;
    }
    if (points.empty()) Log::Warning("Tween::Path: no points; the transform stays where it is");
    Handle<Transform> h(tr);
    // Filled by the start closure, because the path begins at the transform's position at that
    // moment. It stays empty if the transform is already gone, and the apply closure checks for
    // that.
    auto path = std::make_shared<std::optional<TweenPath>>();
    auto t = std::make_shared<Tweener>();
    t->Configure(
        [h, path, points = std::move(points), type, local, resolution] {
            if (!h) return;
            std::vector<Vector3> all;
            all.reserve(points.size() + 1);
            all.push_back(local ? h->localPosition() : h->position());
            all.insert(all.end(), points.begin(), points.end());
            path->emplace(std::move(all), type, resolution);
        },
        [h, path, local](float p) {
            if (!h || !*path) return;
            // At clamps its fraction, so an overshooting ease stops at the ends of the path rather
            // than leaving it.
            const Vector3 v = (*path)->At(p);
            if (local)
                h->SetLocalPosition(v);
            else
                h->SetPosition(v);
        },
        duration);
    t->SetTarget(tr);
    return Add(t);
}

TweenHandle Tween::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return Add(MakeTween<float>(std::move(g), std::move(s), end, duration));
}
TweenHandle Tween::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end,
                      float duration) {
    return Add(MakeTween<Vector3>(std::move(g), std::move(s), end, duration));
}
TweenHandle Tween::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end,
                      float duration) {
    return Add(MakeTween<Vector2>(std::move(g), std::move(s), end, duration));
}
TweenHandle Tween::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
    return Add(MakeTween<Color>(std::move(g), std::move(s), end, duration));
}

TweenHandle Tween::Move(Transform* tr, Vector3 end, float duration, bool local) {
    if (!tr) {
        Log::Error("Tween::Move: no transform");
        return nullptr;
    }
    // The closures hold a handle and test it before each use, since the tween can outlive the
    // transform.
    Handle<Transform> h(tr);
    auto t = local ? To([h] { return h ? h->localPosition() : Vector3(0); },
                        [h](Vector3 v) {
                            if (h) h->SetLocalPosition(v);
                        },
                        end, duration)
                   : To([h] { return h ? h->position() : Vector3(0); },
                        [h](Vector3 v) {
                            if (h) h->SetPosition(v);
                        },
                        end, duration);
    // To has already listed the tween; the target lets it stop with the transform and be found by
    // Kill(target).
    t->SetTarget(tr);
    return t;
}

TweenHandle Tween::Scale(Transform* tr, Vector3 end, float duration) {
    if (!tr) {
        Log::Error("Tween::Scale: no transform");
        return nullptr;
    }
    Handle<Transform> h(tr);
    auto t = To([h] { return h ? h->localScale() : Vector3(1); },
                [h](Vector3 v) {
                    if (h) h->SetLocalScale(v);
                },
                end, duration);
    t->SetTarget(tr);
    return t;
}

// Interpolates the Euler angles one by one and does not look for the shortest turn: from 350 to 10
// degrees an axis goes back through 180, a turn of 340 degrees rather than 20.
TweenHandle Tween::Rotate(Transform* tr, Vector3 end, float duration, bool local) {
    if (!tr) {
        Log::Error("Tween::Rotate: no transform");
        return nullptr;
    }
    Handle<Transform> h(tr);
    auto t = To([h, local] { return h ? (local ? h->localEulerAngles() : h->eulerAngles()) : Vector3(0); },
                [h, local](Vector3 v) {
                    if (!h) return;
                    if (local)
                        h->SetLocalEulerAngles(v);
                    else
                        h->SetEulerAngles(v);
                },
                end, duration);
    t->SetTarget(tr);
    return t;
}

// A tween with no closures, used as a timer: Apply skips the empty function and completion calls
// f. Killing it cancels the call, unless `complete` is set, which makes the call at once.
TweenHandle Tween::DelayedCall(float seconds, std::function<void()> f, bool ignoreTimeScale) {
    auto t = std::make_shared<Tweener>();
    t->Configure(nullptr, nullptr, seconds);
    t->SetEase(Ease::Linear)->SetUpdate(ignoreTimeScale)->OnComplete(std::move(f));
    return Add(t);
}

// Returns how many tweens this call killed itself. Activity is tested right before each kill, as a
// callback of an earlier one may have ended a later one. Killed tweens stay in the list until the
// system's next pass.
int Tween::Kill(Object* target, bool complete) {
    int n = 0;
    auto snapshot = System().tweens;
    for (auto& t : snapshot)
        if (t->IsActive() && t->HasTarget(target)) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int Tween::Kill(const std::string& id, bool complete) {
    int n = 0;
    auto snapshot = System().tweens;
    for (auto& t : snapshot)
        if (t->IsActive() && t->id() == id) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int Tween::KillAll(bool complete) {
    int n = 0;
    auto snapshot = System().tweens;
    for (auto& t : snapshot)
        if (t->IsActive()) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

// Counts tweens still waiting out their delay too, but not paused ones or killed ones not yet
// dropped.
int Tween::PlayingCount() {
    int n = 0;
    for (auto& t : System().tweens)
        if (t->IsPlaying()) ++n;
    return n;
}

}  // namespace engine
