#pragma once
// The triangles a UI graphic draws, in its rectangle's local space.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct UIVertex {
    Vector2 position;
    Color color;
    Vector2 uv;  // y up
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::int32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    std::int32_t AddVertex(const Vector2& p, const Color& c, const Vector2& uv) {
        vertices.push_back({p, c, uv});
        return static_cast<std::int32_t>(vertices.size() - 1);
    }
    void AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    // A quad from its bottom-left and top-right corners.
    void AddQuad(const Vector2& p0, const Vector2& p1, const Vector2& uv0, const Vector2& uv1,
                 const Color& c) {
        const auto i = AddVertex(p0, c, uv0);
        AddVertex({p0.x, p1.y}, c, {uv0.x, uv1.y});
        AddVertex(p1, c, uv1);
        AddVertex({p1.x, p0.y}, c, {uv1.x, uv0.y});
        AddTriangle(i, i + 1, i + 2);
        AddTriangle(i, i + 2, i + 3);
    }
    // Area covered by the triangles (for tests and checks).
    float Area() const;
};

}  // namespace engine
