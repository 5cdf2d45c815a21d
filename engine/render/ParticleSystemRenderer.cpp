/*
 * Builds one batch of quads from the live particles of the ParticleSystem on the same object, and
 * a box around those same quads. Draw and bounds each look the system up and ask it for world
 * positions, so custom simulation spaces need no handling here and no particle data is kept
 * between calls.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystemRenderer);

void ParticleSystemRenderer::Draw(DrawList& list) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->particles().empty()) return;
    Color tint;
    DrawBatch& b = AddMaterialBatch(list, tint, /*cullBackFaces=*/false);
    b.vertices.reserve(system->particles().size() * 4);
    b.indices.reserve(system->particles().size() * 6);
    for (const Particle& p : system->particles()) {
        const float h = p.size * 0.5f;
        const Color c = p.color * tint;
        const Vector3 at = system->WorldPosition(p);
        // Indices count from the batch's own vertices. In a batch that began empty, the third
        // particle starts at 8 and adds 8, 9, 10, 8, 10, 11.
        const auto first = static_cast<std::int32_t>(b.vertices.size());
        b.vertices.push_back({at + Vector3(-h, -h, 0), c, {0, 0}});
        b.vertices.push_back({at + Vector3(-h, h, 0), c, {0, 1}});
        b.vertices.push_back({at + Vector3(h, h, 0), c, {1, 1}});
        b.vertices.push_back({at + Vector3(h, -h, 0), c, {1, 0}});
        for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(first + i);
    }
}

Bounds ParticleSystemRenderer::bounds() const {
    Bounds out;
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->particles().empty()) return out;
    // Starts the box at a particle, since growing it from the default centre would take that point
    // in as well.
    out.center = system->WorldPosition(system->particles().front());
    for (const Particle& p : system->particles()) {
        const Vector3 h(p.size * 0.5f, p.size * 0.5f, 0.0f);
        const Vector3 at = system->WorldPosition(p);
        out.Encapsulate(at - h);
        out.Encapsulate(at + h);
    }
    return out;
}

}  // namespace engine
