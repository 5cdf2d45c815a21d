#pragma once
// Immediate-mode drawing for this frame (after the scene), and the helper
// that turns a mesh into draw triangles.

#include "engine/math/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Graphics {
public:
    // Draws a mesh once this frame with a world matrix and a material.
    static void DrawMesh(const Mesh& mesh, const Matrix4x4& matrix, const Material* material,
                         int sortingOrder = 0);
    // Draws a line of the given width in world units this frame (facing a
    // perspective main camera).
    static void DrawLine(const Vector3& a, const Vector3& b, const Color& color, float width = 0.02f);
    // Fills a batch with a mesh's triangles in world space: all of them, or
    // those of one sub-mesh (clamped to the index list).
    static void AppendMesh(DrawBatch& batch, const Mesh& mesh, const Matrix4x4& matrix,
                           const Material* material, const Mesh::SubMesh* part = nullptr);
};

}  // namespace engine
