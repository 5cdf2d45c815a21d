/*
 * Draws the mesh held by the object's MeshFilter and measures it in world space, using the same
 * transform for both. Without a filter or a mesh, Draw adds nothing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshFilter.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Draw(DrawList& list) {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    // Reads the shared mesh directly, because the filter's mesh() would make a private copy.
    const Mesh& mesh = *filter->sharedMesh;
    const Matrix4x4& m = transform()->localToWorldMatrix();
    if (mesh.subMeshes.empty()) {
        Graphics::AppendMesh(list.Add(), mesh, m, sharedMaterial().get());
        return;
    }
    // A batch has a single texture and blend mode, so each sub-mesh needs its own.
    for (size_t i = 0; i < mesh.subMeshes.size(); ++i) {
        const Material* material = i < materials_.size() ? materials_[i].get() : nullptr;
        Graphics::AppendMesh(list.Add(), mesh, m, material, &mesh.subMeshes[i]);
    }
}

Bounds MeshRenderer::bounds() const {
    Bounds out;
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh || filter->sharedMesh->vertices.empty()) return out;
    const Matrix4x4& m = transform()->localToWorldMatrix();
    // Begins at the first vertex, so that the box does not also take in the default centre.
    // Transforming each vertex fits the box to the rotated shape, at a cost that grows with the
    // vertex count.
    out.center = Vector3(m * Vector4(filter->sharedMesh->vertices[0], 1.0f));
    for (const auto& v : filter->sharedMesh->vertices) out.Encapsulate(Vector3(m * Vector4(v, 1.0f)));
    return out;
}

}  // namespace engine
