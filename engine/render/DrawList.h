#pragma once
// What renderers hand to the render system each frame: triangles in world
// space with a texture, a blend mode and a sort key.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

struct DrawVertex {
    Vector3 position;  // world
    Color color;
    Vector2 uv;
};

struct DrawBatch {
    std::shared_ptr<Texture> texture;
    BlendMode blend = BlendMode::Alpha;
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    float depth = 0.0f;  // camera distance, for ties
    bool cullBackFaces = true;
    // A world rectangle (x-y) outside which nothing of the batch shows.
    std::optional<Rect> clipRect;
    std::vector<DrawVertex> vertices;
    std::vector<std::int32_t> indices;
};

// The drawing order: sorting layer, then order in the layer, then farther
// first.
inline bool DrawsBefore(const DrawBatch& x, const DrawBatch& y) {
    if (x.sortingLayerValue != y.sortingLayerValue) return x.sortingLayerValue < y.sortingLayerValue;
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
    return x.depth > y.depth;
}

// The indices of `batches` in drawing order (equal keys keep their order).
inline std::vector<std::size_t> DrawingOrder(const std::vector<DrawBatch>& batches) {
    std::vector<std::size_t> order(batches.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return DrawsBefore(batches[a], batches[b]); });
    return order;
}

class DrawList {
public:
    DrawBatch& Add() { return batches_.emplace_back(); }
    std::vector<DrawBatch>& batches() { return batches_; }
    void Clear() { batches_.clear(); }
    // What lines turn to face this frame: the camera's position under a
    // perspective camera, none under an orthographic one.
    std::optional<Vector3> facingEye;

private:
    std::vector<DrawBatch> batches_;
};

}  // namespace engine
