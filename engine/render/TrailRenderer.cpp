/*
 * Records where an object has been and draws those points as a tapering strip. LateUpdate drops
 * expired points and adds new ones at the back, so the deque stays ordered from oldest to newest.
 * Draw walks it backwards to begin at the head.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineStrip.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("time", time);
    v.Field("startWidth", startWidth);
    v.Field("endWidth", endWidth);
    v.Field("minVertexDistance", minVertexDistance);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
    v.Field("emitting", emitting);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    while (!points_.empty() && now - points_.front().born > static_cast<double>(time)) points_.pop_front();
    // Comes after the expiry loop, so a trail that stops emitting still fades away.
    if (!emitting) return;
    const Vector3 p = transform()->position();
    // The distance is measured from the last recorded point, not the last frame, so slow movement
    // adds up until it reaches the minimum.
    if (points_.empty() || glm::distance(points_.back().position, p) >= minVertexDistance) {
        points_.push_back({p, now});
        while (static_cast<int>(points_.size()) > kMaxPositions) points_.pop_front();
    }
}

int TrailRenderer::GetPositions(std::vector<Vector3>& out) const {
    // The caller sizes `out` beforehand; an empty vector receives nothing.
    const size_t n = std::min(out.size(), points_.size());
    for (size_t i = 0; i < n; ++i) out[i] = points_[i].position;
    return static_cast<int>(n);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0.0f);
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::Draw(DrawList& list) {
    // A strip needs at least two points.
    if (points_.size() < 2) return;
    std::vector<Vector3> pts;
    pts.reserve(points_.size());
    // Newest point is the head: widths and colours run from start (head) to end (tail).
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) pts.push_back(it->position);
    Color tint;
    DrawBatch& b = AddMaterialBatch(list, tint, /*cullBackFaces=*/false);
    AppendLineStrip(b, pts, startWidth, endWidth, startColor * tint, endColor * tint, false, list.facingEye);
}

}  // namespace engine
