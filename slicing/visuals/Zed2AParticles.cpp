/*
 * Turns a slice path into loose lines and draws them anew each frame as a single mesh. The factory
 * fills `lines` and adds the timer that limits the object's life; LateUpdate then moves each line,
 * collects its piece and draws the exported whole.
 */
#include "slicing/visuals/Zed2AParticles.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "geometry/shapes/Pair2D.h"
#include "slicing/object/DestroyTimer.h"
#include "slicing/visuals/LineMeshBuilder.h"
#include "slicing/visuals/MaterialManager.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Zed2AParticles);

Zed2AParticles* Zed2AParticles::CreateSliceParticles(const geometry::PointList& slice) {
    engine::GameObject* g = engine::GameObject::Create(objectName);
    auto* particles = g->AddComponent<Zed2AParticles>();
    for (const geometry::Pair2D& pair : geometry::Pair2D::GetList(slice, false))
        if (pair.HasEnds()) particles->lines.emplace_back(pair);
    g->AddComponent<DestroyTimer>();
    return particles;
}

void Zed2AParticles::LateUpdate() {
    if (lines.empty()) return;
    MeshPieceList pieces;
    for (ParticleLine& line : lines) {
        line.Advance();
        pieces.Add(LineMeshBuilder::CreateLine(line.GetPair(), engine::Vector3(1.0f), lineWidth, 0.0f));
    }
    mesh = LineMeshBuilder::Export(pieces);
    // Fetched at the first draw and kept in the wrapper, so later frames draw with the same copy.
    if (!material.material) material = MaterialManager::GetVertexLitCopy();
    LineMeshBuilder::Draw(*mesh, material.material.get());
}

}  // namespace slicing
