#pragma once
// Private to engine/nav's sources: Recast and Detour, and the Detour mesh
// and query object behind NavMesh. Never include it from a public header.

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <memory>

#include "engine/nav/NavMesh.h"

namespace engine::nav_internal {

struct NavMeshState {
    NavMeshState() = default;
    ~NavMeshState();
    NavMeshState(const NavMeshState&) = delete;
    NavMeshState& operator=(const NavMeshState&) = delete;

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    NavMeshBuildSettings settings;
    float reach = 0.0f;  // the mesh bounds' diagonal: no two mesh points lie further apart
};

// The built mesh, or null.
NavMeshState* Current();
void SetCurrent(std::unique_ptr<NavMeshState> state);

// Navigation area i is stored as Recast area i + 1 (0 is Recast's "no
// area") and as polygon flag bit i, which filters queries by area mask.
inline unsigned char RecastArea(int area) {
    return static_cast<unsigned char>(area + 1);
}
inline int NavArea(unsigned char recastArea) {
    return static_cast<int>(recastArea) - 1;
}

}  // namespace engine::nav_internal
