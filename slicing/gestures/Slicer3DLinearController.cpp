/*
 * Turns a press, drag and release of mouse button 0 into one straight cut. LateUpdate projects the
 * mouse into the world; the press sets end A of linearPair, held frames move end B and set armed,
 * and the first frame without the button clears armed and calls LinearSlice. linearPairs is
 * emptied at the start of every update, so a cut's pair stays listed for one frame.
 */
#include "slicing/gestures/Slicer3DLinearController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/SliceForces.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Slicer3DLinearController);

void Slicer3DLinearController::Fields(engine::FieldVisitor& v) {
    v.Field("addForce", addForce);
    v.Field("addForceAmount", addForceAmount);
    v.Field("drawSlicer", drawSlicer);
    v.Field("lineWidth", lineWidth);
    v.Field("zPosition", zPosition);
    v.Field("slicerColor", slicerColor);
    v.Field("armed", armed);
}

void Slicer3DLinearController::LateUpdate() {
    linearPairs.clear();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        // Logged once per stretch without a camera. The early return leaves armed as it is, so a
        // pending cut waits until there is a camera again.
        if (!reportedNoCamera_)
            engine::Log::Error("Slicer3DLinearController: there is no main camera to measure the mouse with");
        reportedNoCamera_ = true;
        return;
    }
    reportedNoCamera_ = false;
    engine::Vector3 mouse = engine::Input::mousePosition();
    // The z of the screen point is its depth: with the camera at z = -10 this is 10, which reaches
    // the plane z = 0 when the camera looks along +z.
    mouse.z = -camera->transform()->position().z;
    const engine::Vector3 world = camera->ScreenToWorldPoint(mouse);
    const geometry::Vector2D p(world.x, world.y);

    if (engine::Input::GetMouseButtonDown(0)) linearPair.A->Set(p);
    const bool held = engine::Input::GetMouseButton(0);
    if (held) {
        linearPair.B->Set(p);
        armed = true;
        return;
    }
    if (!armed) return;
    armed = false;
    LinearSlice(linearPair, addForce, addForceAmount);
    linearPairs.push_back(geometry::Pair2D(linearPair.A->Copy(), linearPair.B->Copy()));
}

void Slicer3DLinearController::LinearSlice(const geometry::Pair2D& pair, bool addForce,
                                           float addForceAmount) {
    // Copies: the results keep the cut's points, and the pair's move on.
    const geometry::Pair2D cut(pair.A->Copy(), pair.B->Copy());
    // The cut runs in the range expression, so it happens once and also with addForce off.
    for (const geometry::Slice2DPtr& result : Dezera2R::LinearSliceAll(cut, nullptr, true))
        if (addForce && result) SliceForces::LinearSlice(*result, addForceAmount);
}

}  // namespace slicing
