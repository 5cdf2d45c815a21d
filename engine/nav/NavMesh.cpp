/*
 * Keeps the single navigation mesh state in one owning slot, filled through SetCurrent, lent out
 * as a raw pointer by Current and emptied by Clear or a runtime reset.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Runtime.h"
#include "engine/nav/internal/NavMeshState.h"

namespace engine {

namespace nav_internal {

namespace {
std::unique_ptr<NavMeshState>& Slot() {
    static std::unique_ptr<NavMeshState> state;
    return state;
}
void ResetNavMesh() {
    Slot().reset();
}
const bool registered = Runtime::AddResetHook(&ResetNavMesh);
}  // namespace

NavMeshState::~NavMeshState() {
    // The query refers to the mesh, so it goes first.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

NavMeshState* Current() {
    return Slot().get();
}

void SetCurrent(std::unique_ptr<NavMeshState> state) {
    Slot() = std::move(state);
}

}  // namespace nav_internal

void NavMesh::Clear() {
    nav_internal::SetCurrent(nullptr);
}

bool NavMesh::IsBuilt() {
    return nav_internal::Current() != nullptr;
}

}  // namespace engine
