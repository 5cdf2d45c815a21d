#pragma once
// The points a path tween moves through: straight segments, or a
// Catmull-Rom curve through every given point, sampled evenly by length.

#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class PathType {
    Linear,
    CatmullRom,
};

class TweenPath {
public:
    // `points` from the first to the last; a Catmull-Rom path takes
    // `resolution` samples (at least 1) on each segment.
    TweenPath(std::vector<Vector3> points, PathType type, int resolution);

    // The point at `fraction` (0..1) of the path's length; the first point
    // for a path of no length.
    Vector3 At(float fraction) const;
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // The polyline the path is walked along (every given point is on it).
    const std::vector<Vector3>& Samples() const { return samples_; }

    // The uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1).
    static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

private:
    std::vector<Vector3> samples_;
    std::vector<float> lengths_;  // length along the polyline up to each sample
};

}  // namespace engine
