/*
 * Drives the linear and complex trail gestures. For each pointer, Step moves that pointer's
 * renderer, reads the renderer's positions back, feeds the newest one to the slicing trail in the
 * same slot and passes the resulting cuts to Self::Force when addForce is set. Draw builds its
 * meshes from the same trails. Initialize has to run first, since a slot without a trail neither
 * cuts nor draws.
 */
#include "slicing/gestures/TrailControllerObject.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "slicing/gestures/Dezera2RComplexTrailControllerObject.h"
#include "slicing/gestures/Dezera2RLinearTrailControllerObject.h"

namespace slicing {

template <class Self, class Trail>
void TrailControllerObject<Self, Trail>::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    std::vector<engine::Handle<engine::TrailRenderer>> rendererList(trailRenderers.begin(),
                                                                    trailRenderers.end());
    v.Field((prefix + ".trailRenderers").c_str(), rendererList);
    // The list may come back with another length: with a single entry, slot 0 takes it and the
    // later slots become null, while surplus entries are ignored.
    for (size_t i = 0; i < trailRenderers.size(); ++i)
        trailRenderers[i] = i < rendererList.size() ? rendererList[i] : nullptr;
    v.Field((prefix + ".addForce").c_str(), addForce);
    v.Field((prefix + ".addForceAmount").c_str(), addForceAmount);
}

template <class Self, class Trail>
void TrailControllerObject<Self, Trail>::Initialize() {
    for (auto& trail : trails) trail = std::make_shared<Trail>();
    for (auto& buffer : trailPositions) buffer.assign(maxTrailPositions, engine::Vector3(0.0f));
}

template <class Self, class Trail>
void TrailControllerObject<Self, Trail>::SetTrailPosition(engine::TrailRenderer& trailRenderer, int id) {
    engine::Transform* t = trailRenderer.transform();
    const geometry::Vector2DPtr p = input->GetInputPosition(id);
    const engine::Vector3 at = t->position();
    t->SetPosition(engine::Vector3(static_cast<float>(p->x), static_cast<float>(p->y), at.z));
}

template <class Self, class Trail>
void TrailControllerObject<Self, Trail>::Step() {
    for (int id = 0; id < Dezera2RInputController::pointerCount; ++id) {
        const size_t slot = static_cast<size_t>(id);
        engine::TrailRenderer* renderer = trailRenderers[slot].get();
        // The first empty slot ends the whole step, so later pointers are skipped too; only an
        // empty slot 0 is reported.
        if (!renderer) {
            if (id == 0) geometry::Dezera2RStaticFlag::Warning(Self::missingTrailRendererWarning);
            return;
        }
        SetTrailPosition(*renderer, id);
        std::vector<engine::Vector3>& buffer = trailPositions[slot];
        // Gives the buffer its full 500 elements when Initialize has not run; once the sizes
        // match, nothing is resized.
        if (buffer.size() != static_cast<size_t>(maxTrailPositions)) buffer.resize(maxTrailPositions);
        const int count = renderer->GetPositions(buffer);
        if (count <= 0) return;
        if (!trails[slot]) continue;  // before Initialize
        // Positions run from oldest to newest, so with count = 3 the newest is buffer[2].
        const engine::Vector3 last = buffer[static_cast<size_t>(count - 1)];
        const auto results =
            trails[slot]->Update(geometry::Vector2D(last.x, last.y), renderer->time, *sliceLayer);
        if (addForce)
            for (const auto& result : results)
                if (result) Self::Force(*result, addForceAmount);
    }
}

template <class Self, class Trail>
void TrailControllerObject<Self, Trail>::Draw(const engine::Transform& transform) {
    visuals->Clear();
    for (int id = 0; id < Dezera2RInputController::pointerCount; ++id) {
        const auto& trail = trails[static_cast<size_t>(id)];
        if (trail) visuals->GenerateTrailMesh(*input->GetInputPosition(id), trail->trailStates, transform);
    }
    visuals->Draw();
}

// The member bodies live in this source file, so each pair of Self and Trail in use needs an
// explicit instantiation here to link.
template class TrailControllerObject<Dezera2RLinearTrailControllerObject, LinearTrail>;
template class TrailControllerObject<Dezera2RComplexTrailControllerObject, ComplexTrail>;

}  // namespace slicing
