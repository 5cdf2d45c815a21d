/*
 * Turns the given points into a polyline with a running length for each sample, then finds
 * positions by distance along it. Linear paths use the points as they are, while Catmull-Rom paths
 * are sampled first. Equal steps of the fraction thus cover equal distances, however far apart the
 * points lie.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

Vector3 TweenPath::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Leaves at least one sample, the origin if no points came, so At can use front and back. Three
// points at resolution 10 give 1 + 2 * 10 = 21 samples.
TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution) {
    if (points.empty()) points.push_back(Vector3(0));
    if (type == PathType::Linear || points.size() < 2) {
        samples_ = std::move(points);
    } else {
        const int steps = std::max(1, resolution);
        const size_t n = points.size();
        samples_.push_back(points[0]);
        for (size_t i = 0; i + 1 < n; ++i) {
            // The ends repeat their point as the missing neighbour.
            const Vector3 p0 = points[i == 0 ? 0 : i - 1];
            const Vector3 p3 = points[std::min(i + 2, n - 1)];
            for (int k = 1; k < steps; ++k)
                samples_.push_back(CatmullRom(p0, points[i], points[i + 1], p3, float(k) / float(steps)));
            // Added as given, not computed at t = 1, so the path meets the point without rounding
            // error.
            samples_.push_back(points[i + 1]);
        }
    }
    lengths_.reserve(samples_.size());
    float total = 0.0f;
    for (size_t i = 0; i < samples_.size(); ++i) {
        if (i > 0) total += glm::length(samples_[i] - samples_[i - 1]);
        lengths_.push_back(total);
    }
}

Vector3 TweenPath::At(float fraction) const {
    const float total = Length();
    if (!(total > 0.0f)) return fraction >= 1.0f ? samples_.back() : samples_.front();
    const float at = std::clamp(fraction, 0.0f, 1.0f) * total;
    // Finds the first sample at or beyond the distance. With lengths 0, 3, 4 and fraction 0.5, the
    // distance 2 finds index 1 and u = 2/3. Repeated points share a length and are stepped over.
    const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), at);
    if (it == lengths_.begin()) return samples_.front();
    if (it == lengths_.end()) return samples_.back();
    const size_t i = size_t(it - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float u = span > 0.0f ? (at - lengths_[i - 1]) / span : 1.0f;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * u;
}

}  // namespace engine
