/*
 * Builds a path per pointer and passes it to the action of the gesture that owns it. StepPaths
 * starts a path at the press, extends it while the pointer is held and acts on it at release, or
 * earlier if asked. What the action gets comes from GetPoints, which adds the current pointer
 * position and, if wanted, extended ends. Draw shows the stored paths and changes none of them.
 */
#include "slicing/gestures/ComplexPathControllerObject.h"

#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "slicing/gestures/GesturePath.h"
#include "slicing/gestures/Resampler2D.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

// Names are joined as prefix, dot, field: prefix "cut" gives "cut.extendEnds". The joined string
// lives just for the Field call, so a visitor has to copy a name it wants to keep.
void ComplexPathControllerObject::PathFields(engine::FieldVisitor& v, const std::string& prefix) {
    const auto f = [&](const char* name, auto& value) { v.Field((prefix + "." + name).c_str(), value); };
    f("complexSliceType", complexSliceType);
    f("extendEnds", extendEnds);
    f("drawExtendedEnds", drawExtendedEnds);
    f("extendDistance", extendDistance);
    f("minVertexDistance", minVertexDistance);
    f("startFromOutside", startFromOutside);
}

void ComplexPathControllerObject::Initialize() {
    for (auto& path : pointsLists) path.clear();
}

geometry::PointList ComplexPathControllerObject::GetList(int id) const {
    if (id < 0 || id >= Dezera2RInputController::pointerCount) {
        engine::Log::Errorf("ComplexPathControllerObject.GetList: pointer id {} is out of range (0..{})", id,
                            Dezera2RInputController::pointerCount - 1);
        return {};
    }
    return GesturePath::WithPosition(pointsLists[static_cast<size_t>(id)], *input->GetInputPosition(id));
}

geometry::PointList ComplexPathControllerObject::GetPoints(int id) const {
    geometry::PointList list = GetList(id);
    if (!extendEnds) return list;
    const geometry::PointListPtr extended =
        Resampler2D::GetPoints(std::make_shared<geometry::PointList>(std::move(list)), extendDistance);
    return *extended;
}

void ComplexPathControllerObject::StepPaths(const char* owner, bool actWhileHolding, const PathAction& act) {
    // With minVertexDistance 1 and a visual scale of 0.5, points are spaced 0.5 apart.
    const float step = minVertexDistance * visuals->visualScale;
    for (int id = 0; id < Dezera2RInputController::pointerCount; ++id) {
        geometry::PointList& path = pointsLists[static_cast<size_t>(id)];
        const geometry::Vector2DPtr p = input->GetInputPosition(id)->Copy();
        if (input->GetInputClicked(id)) {
            path.clear();
            path.push_back(p->Copy());
            startLocked = false;
        }
        // Touches fill the lowest ids first: the first idle pointer ends the pass.
        if (path.empty()) return;
        if (input->GetInputHolding(id) && GesturePath::CheckStep(step, owner)) {
            const int added = GesturePath::StepTowards(
                path, *p, step, GesturePath::maxStepsPerFrame, [&](const geometry::Vector2DPtr& point) {
                    if (!startFromOutside || startLocked || !Dezera2R::PointInSlicerComponent(*point)) return;
                    // With five points the first three go. The lock set next makes this happen
                    // once per entry, so points recorded later inside the object are kept.
                    if (path.size() > 2) path.erase(path.begin(), path.end() - 2);
                    startLocked = true;
                });
            // Requiring an added point keeps a resting pointer from repeating the same attempt
            // each frame. After a success the path starts again at the pointer if startFromOutside
            // is on; otherwise it stays empty until the next press.
            if (actWhileHolding && added > 0 && act(GetPoints(id))) {
                path.clear();
                if (startFromOutside) {
                    path.push_back(p);
                    startLocked = false;
                }
            }
        }
        if (input->GetInputReleased(id)) {
            startLocked = false;
            // The type is a class-level value and not an argument of the action, so it has to be
            // set before `act` runs.
            Dezera2R::complexSliceType = complexSliceType;
            act(GetPoints(id));
            path.clear();
        }
    }
}

void ComplexPathControllerObject::Draw(const engine::Transform& transform) {
    visuals->Clear();
    for (int id = 0; id < Dezera2RInputController::pointerCount; ++id) {
        if (!input->GetInputHolding(id) || pointsLists[static_cast<size_t>(id)].empty()) continue;
        // Before the path has entered an object its points may still be dropped, so nothing is
        // shown yet.
        if (startFromOutside && !startLocked) continue;
        if (drawExtendedEnds) {
            visuals->GenerateComplexMesh(GetPoints(id), transform);
            continue;
        }
        // GetList without copying the path.
        const geometry::PointList& path = pointsLists[static_cast<size_t>(id)];
        const geometry::Vector2DPtr position = input->GetInputPosition(id);
        // The position is passed separately, and null when it is too close to the path's last
        // point to add a segment.
        visuals->GenerateComplexMesh(path, GesturePath::AddsPosition(path, *position) ? position : nullptr,
                                     transform);
    }
    visuals->Draw();
}

}  // namespace slicing
