/*
 * Rebuilds draw batches as triangles ordered from far to near, for drawing without a depth buffer.
 * Batches are visited in DrawingOrder, and each stretch with the same sorting layer and order
 * forms a group. A group's triangles are clipped to the near and far planes, collected, then
 * sorted and written out by flush. Sorting therefore mixes triangles of different batches but does
 * not cross a change of layer or order.
 */
#include "engine/render/TriangleDepthSort.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// A clipped triangle: up to five corners after two planes.
struct Polygon {
    // Clipping a convex shape by one plane adds at most one corner, so 3 becomes 4 and then 5.
    std::array<DrawVertex, 5> v;
    std::array<float, 5> d;  // distance along the view
    int n = 0;
};

DrawVertex Mix(const DrawVertex& a, const DrawVertex& b, float t) {
    return {a.position + (b.position - a.position) * t,
            {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
             a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t},
            a.uv + (b.uv - a.uv) * t};
}

// Keeps the part where sign * (d - plane) >= 0.
Polygon Clip(const Polygon& in, float plane, float sign) {
    Polygon out;
    for (int i = 0; i < in.n; ++i) {
        const int j = (i + 1) % in.n;
        const float si = sign * (in.d[i] - plane), sj = sign * (in.d[j] - plane);
        if (si >= 0.0f) {
            out.v[out.n] = in.v[i];
            out.d[out.n++] = in.d[i];
        }
        // An edge that changes sides gets a new corner on the plane. Distances 0.5 and 2.5 with
        // the plane at 1 give t = -0.5 / (-0.5 - 1.5) = 0.25. One side is negative and the other
        // is not, so the divisor is not zero.
        if ((si >= 0.0f) != (sj >= 0.0f) && out.n < 5) {
            const float t = si / (si - sj);
            out.v[out.n] = Mix(in.v[i], in.v[j], t);
            out.d[out.n++] = in.d[i] + (in.d[j] - in.d[i]) * t;
        }
    }
    return out;
}

struct Triangle {
    // Points into the caller's batches, which must stay in place until flush has read them.
    const DrawBatch* source;
    std::array<DrawVertex, 3> v;
    float depth;
};

bool SameLook(const DrawBatch& a, const DrawBatch& b) {
    return a.texture == b.texture && a.blend == b.blend && a.cullBackFaces == b.cullBackFaces &&
           a.clipRect == b.clipRect;
}

}  // namespace

std::vector<DrawBatch> DepthSortTriangles(const std::vector<DrawBatch>& batches, const Matrix4x4& view,
                                          float nearPlane, float farPlane) {
    // A near plane at or behind the eye would let points through that
    // project through w <= 0.
    nearPlane = std::max(nearPlane, 1e-4f);
    const std::vector<size_t> order = DrawingOrder(batches);
    std::vector<DrawBatch> out;
    std::vector<Triangle> tris;
    auto flush = [&] {
        // Farthest first, so nearer triangles paint over; a stable sort keeps equal depths in
        // drawing order.
        std::stable_sort(tris.begin(), tris.end(),
                         [](const Triangle& a, const Triangle& b) { return a.depth > b.depth; });
        DrawBatch* run = nullptr;
        for (const Triangle& t : tris) {
            // Only neighbours in the sorted order may share a batch: looks A, A, B, A become three
            // batches, since joining the last A to the first would draw it before B.
            if (!run || !SameLook(*run, *t.source)) {
                run = &out.emplace_back();
                run->texture = t.source->texture;
                run->blend = t.source->blend;
                run->cullBackFaces = t.source->cullBackFaces;
                run->clipRect = t.source->clipRect;
                run->sortingLayerValue = t.source->sortingLayerValue;
                run->sortingOrder = t.source->sortingOrder;
                run->depth = t.depth;
            }
            // Each triangle brings its own three vertices, so the second one in a run has base 3
            // and indices 3, 4, 5.
            const auto base = static_cast<std::int32_t>(run->vertices.size());
            run->vertices.insert(run->vertices.end(), t.v.begin(), t.v.end());
            run->indices.insert(run->indices.end(), {base, base + 1, base + 2});
        }
        tris.clear();
    };
    const DrawBatch* group = nullptr;
    for (size_t bi : order) {
        const DrawBatch& b = batches[bi];
        // The finished group must be written out before triangles of the next are collected.
        if (group &&
            (group->sortingLayerValue != b.sortingLayerValue || group->sortingOrder != b.sortingOrder))
            flush();
        group = &b;
        std::vector<float> dist(b.vertices.size());
        // The view looks down negative z, so negating z gives a distance that grows away from the
        // eye.
        for (size_t i = 0; i < b.vertices.size(); ++i)
            dist[i] = -(view * Vector4(b.vertices[i].position, 1.0f)).z;
        const auto n = static_cast<std::int32_t>(b.vertices.size());
        for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
            Polygon p;
            for (size_t k = 0; k < 3; ++k) {
                const std::int32_t idx = b.indices[i + k];
                if (idx < 0 || idx >= n) {
                    // One bad index discards the whole triangle through the corner count check
                    // below.
                    p.n = 0;
                    break;
                }
                p.v[p.n] = b.vertices[static_cast<size_t>(idx)];
                p.d[p.n++] = dist[static_cast<size_t>(idx)];
            }
            if (p.n < 3) continue;
            // Sign 1 keeps what lies beyond the near plane, and -1 what lies before the far one.
            // Five corners then fan out into 0-1-2, 0-2-3 and 0-3-4, each sorted by the mean
            // distance of its own corners.
            p = Clip(Clip(p, nearPlane, 1.0f), farPlane, -1.0f);
            // The clipped polygon is convex: a fan keeps its winding.
            for (int k = 1; k + 1 < p.n; ++k)
                tris.push_back({&b, {p.v[0], p.v[k], p.v[k + 1]}, (p.d[0] + p.d[k] + p.d[k + 1]) / 3.0f});
        }
    }
    // The loop flushes only when a group changes, so the last group is still waiting here.
    flush();
    return out;
}

}  // namespace engine
