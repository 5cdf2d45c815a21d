/*
 * Rebuilds a mesh as recoloured, shifted copies followed by the untouched original. ModifyMesh
 * passes its single distance to AddCopies, which takes a list so that several copies can be made
 * in one pass.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Shadow);

void Shadow::Fields(FieldVisitor& v) {
    v.Field("effectColor", effectColor);
    v.Field("effectDistance", effectDistance);
    v.Field("useGraphicAlpha", useGraphicAlpha);
}

void Shadow::ModifyMesh(UIMesh& mesh) {
    AddCopies(mesh, {effectDistance});
}

void Shadow::AddCopies(UIMesh& mesh, std::initializer_list<Vector2> offsets) const {
    if (mesh.indices.empty()) return;
    UIMesh out;
    out.vertices.reserve(mesh.vertices.size() * (offsets.size() + 1));
    out.indices.reserve(mesh.indices.size() * (offsets.size() + 1));
    auto append = [&](const Vector2* offset) {
        // Indices of a copy must point at its own vertices. With 4 source vertices and one offset,
        // the original starts at base 4, so its index 2 becomes 6.
        const auto base = static_cast<std::int32_t>(out.vertices.size());
        for (UIVertex v : mesh.vertices) {
            if (offset) {
                v.position += *offset;
                const float a = useGraphicAlpha ? effectColor.a * v.color.a : effectColor.a;
                v.color = {effectColor.r, effectColor.g, effectColor.b, a};
            }
            out.vertices.push_back(v);
        }
        for (const std::int32_t i : mesh.indices) out.indices.push_back(base + i);
    };
    // Triangles are drawn in index order, so the original goes last to end up on top.
    for (const Vector2& o : offsets) append(&o);
    append(nullptr);
    mesh = std::move(out);
}

}  // namespace engine
