#pragma once
// The late step of the stand-alone free-hand drags for one pointer: the path
// starts at the click, steps towards the pointer while it is held, and is
// handed over and emptied at the release.

#include <functional>
#include <string>

#include "geometry/shapes/Vector2D.h"

namespace slicing {

class Dezera2RInputController;

class FreeHandDrag {
public:
    // Called at a release with the path, before it is emptied.
    using OnRelease = std::function<void(int id, const geometry::PointList& path)>;

    // `owner` names the component in the warning about a bad distance.
    explicit FreeHandDrag(std::string owner) : owner_(std::move(owner)) {}

    // Steps have no bound on their count, so a distance that is not a
    // positive number is refused (one warning while it stays so) and the
    // path is not stepped.
    void Step(const Dezera2RInputController& input, int id, geometry::PointList& path,
              float minVertexDistance, const OnRelease& onRelease);

private:
    std::string owner_;
    bool warned_ = false;
};

}  // namespace slicing
