#include "engine/render/MeshShapes.h"

namespace engine {

std::shared_ptr<Mesh> MakeCube(float size, const std::array<Color, 6>& faceColors) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Cube");
    const float h = size * 0.5f;
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int f = 0; f < 6; ++f) {
        const Vector3 n = normals[f];
        // Seen from outside (looking along -n): up, and right = up x -n.
        const Vector3 up = n.y != 0.0f ? Vector3(0, 0, n.y) : Vector3(0, 1, 0);
        const Vector3 right = glm::cross(up, -n);
        const Vector3 c = n * h, u = right * h, v = up * h;
        const auto base = static_cast<std::int32_t>(mesh->vertices.size());
        // Bottom left, top left, top right, bottom right: clockwise.
        mesh->vertices.insert(mesh->vertices.end(), {c - u - v, c - u + v, c + u + v, c + u - v});
        mesh->uv.insert(mesh->uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->colors.insert(mesh->colors.end(), 4, faceColors[static_cast<size_t>(f)]);
        mesh->triangles.insert(mesh->triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine
