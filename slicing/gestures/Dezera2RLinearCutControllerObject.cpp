/*
 * Tracks one segment for pointer 0 and, on release, builds a LinearCut from it and applies it to
 * the objects of sliceLayer. ChangeSize runs on each Step, pressed or not.
 */
#include "slicing/gestures/Dezera2RLinearCutControllerObject.h"

#include "engine/core/FieldVisitor.h"
#include "geometry/linear/LinearCut.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

void Dezera2RLinearCutControllerObject::Step(const geometry::Vector2D& position) {
    ChangeSize(cutSize);
    if (input->GetInputClicked(0)) linearPair.A->Set(position);
    // Holding is still true in the release frame, so B takes the release point before the cut is
    // built.
    if (input->GetInputHolding(0)) linearPair.B->Set(position);
    if (input->GetInputReleased(0)) {
        const geometry::LinearCut cut =
            geometry::LinearCut::Create(linearPair, cutSize * visuals->visualScale);
        Dezera2R::LinearCutSliceAll(cut, sliceLayer.get());
    }
}

void Dezera2RLinearCutControllerObject::Draw(const engine::Transform& transform) {
    // In the click frame B is still the end of the previous drag, so nothing is drawn until
    // holding begins.
    if (!input->GetInputHolding(0)) return;
    visuals->Clear();
    visuals->GenerateLinearCutMesh(linearPair, cutSize, transform);
    visuals->Draw();
}

void Dezera2RLinearCutControllerObject::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    v.Field((prefix + ".cutSize").c_str(), cutSize);
}

}  // namespace slicing
