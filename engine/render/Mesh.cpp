/*
 * Keeps a mesh's stored bounds and checks that its arrays agree with each other. The arrays are
 * public and editing them does not touch the bounds, so code that changes vertices must call
 * RecalculateBounds or SetBounds afterwards.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    subMeshes.clear();
    bounds_ = {};
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex, not zero: x values of 5 and 8 give 5 to 8, not 0 to 8.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

// Stops at the first problem, so one call logs at most one error. An empty mesh passes.
bool Mesh::Validate() const {
    if (triangles.size() % 3 != 0) {
        Log::Errorf("mesh \"{}\": {} indices is not a whole number of triangles", name(), triangles.size());
        return false;
    }
    for (auto i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            Log::Errorf("mesh \"{}\": index {} outside its {} vertices", name(), i, vertices.size());
            return false;
        }
    // With 12 indices, start 6 and count 6 pass; start 6 and count 9 run past the end, and start 4
    // splits a triangle. The sum is taken in size_t so that large values cannot overflow an int.
    for (const SubMesh& sm : subMeshes)
        if (sm.indexStart < 0 || sm.indexCount < 0 || sm.indexStart % 3 != 0 || sm.indexCount % 3 != 0 ||
            static_cast<size_t>(sm.indexStart) + static_cast<size_t>(sm.indexCount) > triangles.size()) {
            Log::Errorf("mesh \"{}\": sub-mesh of indices {} to {} is not whole triangles of its {} indices",
                        name(), sm.indexStart, sm.indexStart + sm.indexCount, triangles.size());
            return false;
        }
    if (!uv.empty() && uv.size() != vertices.size()) {
        Log::Errorf("mesh \"{}\": {} texture coordinates for {} vertices", name(), uv.size(),
                    vertices.size());
        return false;
    }
    if (!colors.empty() && colors.size() != vertices.size()) {
        Log::Errorf("mesh \"{}\": {} colours for {} vertices", name(), colors.size(), vertices.size());
        return false;
    }
    return true;
}

}  // namespace engine
