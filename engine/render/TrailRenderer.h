#pragma once
// A trail behind a moving object: a point each time the object has moved
// minVertexDistance, each point kept for `time` seconds, at most 500.

#include <deque>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
    ENGINE_COMPONENT(TrailRenderer)
public:
    static constexpr int kMaxPositions = 500;

    float time = 1.0f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    float minVertexDistance = 0.05f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    bool emitting = true;

    void Fields(FieldVisitor& v) override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Copies up to out.size() positions (oldest first); returns how many.
    int GetPositions(std::vector<Vector3>& out) const;
    Vector3 GetPosition(int index) const;
    void Clear() { points_.clear(); }

private:
    struct Point {
        Vector3 position;
        double born;
    };
    std::deque<Point> points_;
};

}  // namespace engine
