#pragma once
// Draws a polyline through its positions (world space, or local to the
// object when useWorldSpace is off). Under a perspective main camera the
// strip turns to face the camera.

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
    ENGINE_COMPONENT(LineRenderer)
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    void SetPosition(int i, const Vector3& p) {
        if (i >= 0 && i < positionCount()) positions[static_cast<size_t>(i)] = p;
    }

    void Fields(FieldVisitor& v) override;
    void Draw(DrawList& list) override;
};

}  // namespace engine
