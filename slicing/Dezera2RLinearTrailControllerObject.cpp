/*
 * Each Step moves trail renderer k to pointer k, reads that renderer's points back and feeds the
 * newest one to slicing trail k, which returns the cuts made. Initialize must run first to create
 * the trails; until then Step still moves the renderers but cuts nothing. Draw builds its mesh
 * from the states the slicing trails keep, not from the renderers' points.
 */
#include "slicing/Dezera2RLinearTrailControllerObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "slicing/SliceForces.h"

namespace slicing {

void Dezera2RLinearTrailControllerObject::Initialize() {
    for (auto& trail : trails) trail = std::make_shared<LinearTrail>();
    for (auto& buffer : trailPositions) buffer.assign(maxTrailPositions, engine::Vector3(0.0f));
}

void Dezera2RLinearTrailControllerObject::SetTrailPosition(engine::TrailRenderer& trailRenderer, int id) {
    engine::Transform* t = trailRenderer.transform();
    const geometry::Vector2DPtr p = input->GetInputPosition(id);
    const engine::Vector3 at = t->position();
    t->SetPosition(engine::Vector3(static_cast<float>(p->x), static_cast<float>(p->y), at.z));
}

void Dezera2RLinearTrailControllerObject::Step() {
    for (int id = 0; id < Dezera2RInputController::pointerCount; ++id) {
        const size_t slot = static_cast<size_t>(id);
        engine::TrailRenderer* renderer = trailRenderers[slot].get();
        // An empty slot ends the pass for the higher ids too, so renderers have to fill the slots
        // from 0 upwards without a gap. Only slot 0 warns, so using fewer renderers than pointers
        // is quiet.
        if (!renderer) {
            if (id == 0) geometry::Dezera2RStaticFlag::Warning(missingTrailRendererWarning);
            return;
        }
        SetTrailPosition(*renderer, id);
        std::vector<engine::Vector3>& buffer = trailPositions[slot];
        // Covers a Step before Initialize, when the buffer is still empty.
        if (buffer.size() != static_cast<size_t>(maxTrailPositions)) buffer.resize(maxTrailPositions);
        const int count = renderer->GetPositions(buffer);
        if (count <= 0) return;
        if (!trails[slot]) continue;  // before Initialize
        // The buffer is longer than the filled part, so the newest point is found by count: with
        // count 3 it is index 2, and index 499 would be stale or zero.
        const engine::Vector3 last = buffer[static_cast<size_t>(count - 1)];
        const auto results =
            trails[slot]->Update(geometry::Vector2D(last.x, last.y), renderer->time, *sliceLayer);
        if (addForce)
            for (const auto& result : results)
                if (result) SliceForces::LinearTrail(*result, addForceAmount);
    }
}

void Dezera2RLinearTrailControllerObject::Draw(const engine::Transform& transform) {
    visuals->Clear();
    for (int id = 0; id < Dezera2RInputController::pointerCount; ++id) {
        const auto& trail = trails[static_cast<size_t>(id)];
        if (trail) visuals->GenerateTrailMesh(*input->GetInputPosition(id), trail->trailStates, transform);
    }
    visuals->Draw();
}

}  // namespace slicing
