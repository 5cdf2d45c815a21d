/*
 * Keeps one segment per pointer and cuts along it. Step moves the ends from the input flags and
 * calls LinearSlice, using GetPair so that the optional end extension applies to the cut but
 * leaves the stored segment as the basis for the next frame. Draw reads the same segments and
 * start locks, so it shows what Step last left.
 */
#include "slicing/gestures/Dezera2RLinearControllerObject.h"

#include "slicing/gestures/Resampler2D.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/JointSlicer.h"
#include "slicing/object/SliceForces.h"

namespace slicing {

void Dezera2RLinearControllerObject::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    const auto f = [&](const char* name, auto& value) { v.Field((prefix + "." + name).c_str(), value); };
    f("sliceWhileHolding", sliceWhileHolding);
    f("startFromOutside", startFromOutside);
    f("drawAsPoints", drawAsPoints);
    f("minVertexDistance", minVertexDistance);
    f("drawCollisions", drawCollisions);
    f("sliceJoints", sliceJoints);
    f("addForce", addForce);
    f("addForceAmount", addForceAmount);
    f("extendEnds", extendEnds);
    f("drawExtendedEnds", drawExtendedEnds);
    f("extendDistance", extendDistance);
}

void Dezera2RLinearControllerObject::Initialize() {
    for (auto& pair : pairs) pair = geometry::Pair2D::Zero();
}

geometry::Pair2D Dezera2RLinearControllerObject::StoredPair(int id) const {
    if (id < 0 || id >= Dezera2RInputController::pointerCount) {
        engine::Log::Errorf("Dezera2RLinearControllerObject.GetPair: pointer id {} is out of range (0..{})",
                            id, Dezera2RInputController::pointerCount - 1);
        return {};
    }
    return pairs[static_cast<size_t>(id)];
}

// The empty pair of a bad id is returned before the extension, which needs both ends.
geometry::Pair2D Dezera2RLinearControllerObject::GetPair(int id) const {
    geometry::Pair2D pair = StoredPair(id);
    if (!extendEnds || !pair.HasEnds()) return pair;
    return Resampler2D::GetPair(pair, extendDistance);
}

void Dezera2RLinearControllerObject::Step() {
    for (int id = 0; id < Dezera2RInputController::pointerCount; ++id) {
        geometry::Pair2D& pair = pairs[static_cast<size_t>(id)];
        bool& locked = startLocked[static_cast<size_t>(id)];
        const geometry::Vector2DPtr p = input->GetInputPosition(id)->Copy();
        if (input->GetInputClicked(id)) {
            // Two separate copies, since A and B are later moved independently through their
            // pointers.
            pair = geometry::Pair2D(p->Copy(), p->Copy());
            locked = false;
        }
        if (!pair.HasEnds()) continue;  // before Initialize
        // Clicked covers the first frame, when holding is still false; holding covers the release
        // frame, when pressed is already false.
        const bool inGesture =
            input->GetInputClicked(id) || input->GetInputPressed(id) || input->GetInputHolding(id);
        if (startFromOutside && inGesture) {
            const bool inside = Dezera2R::PointInSlicerComponent(*p) != nullptr;
            // Outside an object, A follows the pointer; on entry it stays at the last outside
            // position. For x = 1, 2 outside and 3 inside, A remains at 2.
            if (!locked) {
                if (inside)
                    locked = true;
                else
                    pair.A->Set(*p);
            } else if (!inside) {
                // Only the lock is dropped here. A stays put for this frame, so a cut made on
                // leaving at x = 6 still spans 2 to 6; A follows again from the next frame.
                locked = false;
            }
        }
        if (input->GetInputHolding(id)) {
            // Runs before the release test below, so a release cut reaches the release position.
            pair.B->Set(*p);
            if (sliceWhileHolding && input->GetSlicingEnabled(id) && LinearSlice(GetPair(id))) {
                // The next cut continues from here: after 0 to 4 succeeds, a move to 5 tries 4 to
                // 5. When Report returns false, A stays and the segment keeps growing.
                pair.A->Set(*p);
                if (startFromOutside) {
                    pair = geometry::Pair2D(p->Copy(), p->Copy());
                    locked = false;
                }
            }
        }
        if (input->GetInputReleased(id) && input->GetSlicingEnabled(id)) LinearSlice(GetPair(id));
    }
}

bool Dezera2RLinearControllerObject::LinearSlice(const geometry::Pair2D& pair) {
    // Joints are handled before the objects and do not count in the returned value.
    if (sliceJoints) JointSlicer::LinearSliceJoints(pair);
    const auto results = Dezera2R::LinearSliceAll(pair, sliceLayer.get(), true);
    return Report(results, addForce,
                  [this](geometry::Slice2D& result) { SliceForces::LinearSlice(result, addForceAmount); });
}

geometry::PointList Dezera2RLinearControllerObject::GetLinearVertices(const geometry::Pair2D& pair,
                                                                      float minVertexDistance) {
    geometry::PointList points;
    if (!pair.HasEnds()) return points;
    const geometry::Vector2DPtr p = pair.A->Copy();
    // The negated test also catches NaN, for which every comparison is false. B is still returned.
    if (!(minVertexDistance > 0.0f) || !std::isfinite(minVertexDistance)) {
        engine::Log::Errorf(
            "Dezera2RLinearControllerObject.GetLinearVertices: spacing {} is not a positive number",
            minVertexDistance);
    } else {
        for (int added = 0; added < maxLinearVertices && geometry::Vector2D::Distance(*p, *pair.B) >
                                                             static_cast<double>(minVertexDistance);
             ++added) {
            points.push_back(p->Copy());
            const float dx = static_cast<float>(pair.B->x - p->x);
            const float dy = static_cast<float>(pair.B->y - p->y);
            const float length = std::sqrt(dx * dx + dy * dy);
            p->Inc(dx / length * minVertexDistance, dy / length * minVertexDistance);
        }
    }
    points.push_back(pair.B->Copy());
    return points;
}

void Dezera2RLinearControllerObject::Draw(const engine::Transform& transform) {
    // The switch of pointer 0 governs the drawing of all ten.
    if (!input->GetVisualsEnabled(0)) return;
    visuals->Clear();
    for (int id = 0; id < Dezera2RInputController::pointerCount; ++id) {
        if (!input->GetInputHolding(id)) continue;
        // With no lock there is no entry into an object to show yet.
        if (startFromOutside && !startLocked[static_cast<size_t>(id)]) continue;
        // The extension shows only if extendEnds is on as well, since GetPair checks it.
        const geometry::Pair2D pair = drawExtendedEnds ? GetPair(id) : StoredPair(id);
        if (!pair.HasEnds()) continue;
        if (drawAsPoints) {
            const auto points = GetLinearVertices(pair, minVertexDistance * visuals->visualScale);
            // A lone point has no line to build.
            if (points.size() > 1) visuals->GenerateComplexMesh(points, transform);
        } else {
            visuals->GenerateLinearMesh(pair, transform);
        }
        if (drawCollisions) {
            // Repeats the slice query for each held pointer on each Draw, passing false where
            // LinearSlice passes true, and marks every collision with a zero-length line.
            for (const auto& result : Dezera2R::LinearSliceAll(StoredPair(id), sliceLayer.get(), false)) {
                if (!result || !result->collisions) continue;
                for (const auto& point : *result->collisions)
                    visuals->GenerateLinearMesh(geometry::Pair2D(point, point), transform);
            }
        }
    }
    visuals->Draw();
}

}  // namespace slicing
