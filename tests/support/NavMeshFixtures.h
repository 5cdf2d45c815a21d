#pragma once
// Navigation-mesh sources for the tests: flat rectangles of one area, and
// the build settings they use (no agent radius, so areas keep their exact
// borders; coarse cells, as the rectangles lie on whole units).

#include "engine/nav/NavMesh.h"

namespace test_support {

// The rectangle [x0, x1] x [z0, z1] at height y, facing up.
inline engine::NavMeshBuildSource NavQuad(float x0, float z0, float x1, float z1, int area, float y = 0.0f) {
    engine::NavMeshBuildSource s;
    s.vertices = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
    s.triangles = {0, 2, 1, 0, 3, 2};
    s.area = area;
    return s;
}

inline engine::NavMeshBuildSettings NavTestSettings() {
    engine::NavMeshBuildSettings s;
    s.agentRadius = 0.0f;
    s.cellSize = 0.25f;
    s.cellHeight = 0.1f;
    return s;
}

}  // namespace test_support
