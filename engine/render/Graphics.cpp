/*
 * Builds triangle batches in world space from meshes and single lines. DrawMesh and DrawLine each
 * take a batch from the render system's AddImmediate and fill it, the first through AppendMesh and
 * the second through AppendLineStrip. AppendMesh works on whichever batch it is handed, so mesh
 * renderers use it on their own draw lists too.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/LineStrip.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Replaces the batch's vertices and indices instead of adding to them, and leaves the sorting
// fields to the caller.
void Graphics::AppendMesh(DrawBatch& b, const Mesh& mesh, const Matrix4x4& m, const Material* material,
                          const Mesh::SubMesh* part) {
    const Color tint = material ? material->color : Color::White();
    b.texture = material ? material->mainTexture : nullptr;
    b.blend = material ? material->blendMode : BlendMode::Alpha;
    // Per-vertex data counts only when there is one entry per vertex; otherwise the loop below
    // would read past its end.
    const bool hasUv = mesh.uv.size() == mesh.vertices.size();
    const bool hasColors = mesh.colors.size() == mesh.vertices.size();
    const Vector2 scale = material ? material->mainTextureScale : Vector2(1.0f);
    const Vector2 offset = material ? material->mainTextureOffset : Vector2(0.0f);
    // A sub-mesh still gets the whole vertex array, so its indices hold without being rebased.
    b.vertices.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        DrawVertex& v = b.vertices[i];
        v.position = Vector3(m * Vector4(mesh.vertices[i], 1.0f));
        v.color = hasColors ? mesh.colors[i] * tint : tint;
        v.uv = hasUv ? mesh.uv[i] * scale + offset : Vector2(0.5f);  // centre texel when untextured
    }
    if (!part) {
        b.indices.assign(mesh.triangles.begin(), mesh.triangles.end());
        return;
    }
    // With 12 indices, a part starting at 6 with a count of 9 is cut to the range 6 to 12.
    const auto size = static_cast<std::ptrdiff_t>(mesh.triangles.size());
    const std::ptrdiff_t begin = std::clamp<std::ptrdiff_t>(part->indexStart, 0, size);
    const std::ptrdiff_t end = std::clamp<std::ptrdiff_t>(begin + std::max(part->indexCount, 0), begin, size);
    b.indices.assign(mesh.triangles.begin() + begin, mesh.triangles.begin() + end);
}

void Graphics::DrawMesh(const Mesh& mesh, const Matrix4x4& matrix, const Material* material,
                        int sortingOrder) {
    DrawBatch& b = Runtime::Get().GetSystem<RenderSystem>().AddImmediate();
    AppendMesh(b, mesh, matrix, material);
    b.sortingOrder = sortingOrder;
}

void Graphics::DrawLine(const Vector3& a, const Vector3& b, const Color& color, float width) {
    DrawBatch& batch = Runtime::Get().GetSystem<RenderSystem>().AddImmediate();
    // The strip is wound one way, so culling would hide it from behind.
    batch.cullBackFaces = false;
    const Camera* cam = Camera::main();
    AppendLineStrip(batch, {a, b}, width, width, color, color, false,
                    cam ? LineFacingEye(*cam) : std::nullopt);
}

}  // namespace engine
