/*
 * Compares two meshes piece by piece and stops at the first difference, with a message naming it.
 * DrewPath generates a border and a fill mesh from the current settings of the visuals and passes
 * each through that comparison. Those settings must therefore be the same as when the path was
 * drawn.
 */
#pragma once
// Bit-exact comparison of meshes, and the check that the free-hand path
// meshes a visuals block drew are the ones built from scratch for the path.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "geometry/shapes/Vector2D.h"
#include "slicing/visuals/ComplexSlicerMeshes.h"
#include "slicing/visuals/Dezera2RVisuals.h"

namespace slicing_tests {

// Compares raw bytes, so 0.0 and -0.0 count as different while NaNs with equal bits match. The
// empty check keeps memcmp from receiving a null data pointer.
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

inline ::testing::AssertionResult SameMesh(const engine::Mesh& kept, const engine::Mesh& built) {
    if (!SameBits(kept.vertices, built.vertices)) {
        std::size_t i = 0;
        // The scan stops at the end of the shorter list: if 4 vertices match the first 4 of 6, the
        // reported index is 4.
        while (i < kept.vertices.size() && i < built.vertices.size() &&
               std::memcmp(&kept.vertices[i], &built.vertices[i], sizeof(engine::Vector3)) == 0)
            ++i;
        return ::testing::AssertionFailure()
               << "vertices differ from index " << i << " (" << kept.vertices.size() << " against "
               << built.vertices.size() << ")";
    }
    if (!SameBits(kept.uv, built.uv)) return ::testing::AssertionFailure() << "uvs differ";
    if (kept.triangles != built.triangles) return ::testing::AssertionFailure() << "triangles differ";
    // Checked apart from the vertices, because bounds left over from an earlier shape would
    // otherwise go unnoticed.
    if (std::memcmp(&kept.bounds(), &built.bounds(), sizeof(engine::Bounds)) != 0)
        return ::testing::AssertionFailure() << "bounds differ";
    return ::testing::AssertionSuccess();
}

// The `index`th free-hand path that `visuals` drew since its Clear (its
// border and its fill) against both built from scratch for `path`.
inline ::testing::AssertionResult DrewPath(const slicing::Dezera2RVisuals& visuals, std::size_t index,
                                           const geometry::PointList& path,
                                           const engine::Transform& transform) {
    // A path needs an entry in both lists, and a missing one gives a failure instead of an access
    // out of range.
    if (index >= visuals.borderMeshes.size() || index >= visuals.fillMeshes.size())
        return ::testing::AssertionFailure() << "path " << index << " was not drawn";
    for (bool border : {true, false}) {
        // Only the border is widened by borderScale: with a width of 1 and a scale of 2, the
        // border gets 2 and the fill 1. The end size passed below is not widened.
        const float width = visuals.lineWidth * visuals.visualScale * (border ? visuals.borderScale : 1.0f);
        const float endWidth =
            visuals.visualScale * visuals.lineEndWidth * (border ? visuals.borderScale : 1.0f);
        const auto built = slicing::ComplexSlicerMeshes::GenerateMesh(
            path, transform, width, visuals.minVertexDistance, visuals.zPosition + (border ? 0.001f : 0.0f),
            visuals.visualScale * visuals.lineEndSize, endWidth, visuals.vertexSpace, visuals.endingType,
            visuals.edges);
        const auto& kept = border ? visuals.borderMeshes[index] : visuals.fillMeshes[index];
        ::testing::AssertionResult same = SameMesh(*kept, *built);
        if (!same) return same << (border ? " in the border" : " in the fill");
    }
    return ::testing::AssertionSuccess();
}

}  // namespace slicing_tests
