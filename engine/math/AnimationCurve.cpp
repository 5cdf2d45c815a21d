/*
 * Sorts the keys once at construction, so that each evaluation can find its segment by binary
 * search and interpolate within it.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // Stable, so keys that share a time keep their given order and form a step from the first
    // one's value to the last one's.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave a key on either side of `time`. With keys (0, 10) and (4, 30), time
    // 1 gives 10 + 20 * 0.25 = 15.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& a = *(after - 1);
    const CurveKey& b = *after;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    return a.value + (b.value - a.value) * ((time - a.time) / span);
}

}  // namespace engine
