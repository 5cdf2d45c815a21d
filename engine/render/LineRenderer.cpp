/*
 * Hands a stored polyline to AppendLineStrip as one batch per Draw, moving its points to world
 * space first when they are local.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/LineStrip.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("positions", positions);
    v.Field("startWidth", startWidth);
    v.Field("endWidth", endWidth);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
    v.Field("useWorldSpace", useWorldSpace);
    v.Field("loop", loop);
}

void LineRenderer::Draw(DrawList& list) {
    // Leaves before a batch is added, since one point makes no segment.
    if (positions.size() < 2) return;
    // Works on a copy: transforming the stored positions would move them again on each draw.
    std::vector<Vector3> pts = positions;
    if (!useWorldSpace)
        for (auto& p : pts) p = transform()->TransformPoint(p);
    Color tint;
    DrawBatch& b = AddMaterialBatch(list, tint, /*cullBackFaces=*/false);
    AppendLineStrip(b, pts, startWidth, endWidth, startColor * tint, endColor * tint, loop, list.facingEye);
}

}  // namespace engine
