#pragma once
// A polygon collider of one or more closed paths. Paths lying inside the
// first path are its holes; the others are separate outlines. The shape is
// split into convex parts for the physics.

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
    ENGINE_COMPONENT(PolygonCollider2D)
public:
    void Fields(FieldVisitor& v) override;

    int pathCount() const { return static_cast<int>(paths_.size()); }
    // Grows with empty paths or drops the last ones.
    void SetPathCount(int count);
    // A copy of path i; empty (and an error line) when out of range.
    std::vector<Vector2> GetPath(int index) const;
    // Replaces path i; points that are not finite refuse the whole path.
    void SetPath(int index, const std::vector<Vector2>& points);
    int GetTotalPointCount() const;
    // Path 0.
    std::vector<Vector2> points() const { return paths_.empty() ? std::vector<Vector2>{} : paths_[0]; }
    void SetPoints(const std::vector<Vector2>& points);

protected:
    void BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& out) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
    nlohmann::json pathsField_;  // clones read fields by address after Fields returns
};

}  // namespace engine
