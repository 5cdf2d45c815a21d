/*
 * Records a path from pointer 0 and, at the release, cuts a band along it, limited by sliceLayer.
 * Step restarts the path at a click, extends it while the pointer is held and slices once. Both
 * the preview and the cut take their points from GetList, so both reach up to the pointer and not
 * just to the last stored point.
 */
#include "slicing/gestures/Dezera2RComplexCutControllerObject.h"

#include <memory>

#include "engine/core/FieldVisitor.h"
#include "geometry/complex/ComplexCut.h"
#include "slicing/gestures/GesturePath.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

void Dezera2RComplexCutControllerObject::Fields(engine::FieldVisitor& v, const std::string& prefix) {
    v.Field((prefix + ".cutSize").c_str(), cutSize);
    v.Field((prefix + ".minVertexDistance").c_str(), minVertexDistance);
}

geometry::PointList Dezera2RComplexCutControllerObject::GetList() const {
    return GesturePath::WithPosition(pointsList, *input->GetInputPosition(0));
}

void Dezera2RComplexCutControllerObject::Step(const geometry::Vector2D& position) {
    ChangeSize(cutSize);
    if (input->GetInputClicked(0)) {
        pointsList.clear();
        pointsList.push_back(position.Copy());
    }
    // Without a click there is no start point, so holding or releasing does nothing until the next
    // one.
    if (pointsList.empty()) return;
    // The spacing grows with the visuals: minVertexDistance 1 at visualScale 2 gives a step of 2.
    const float step = minVertexDistance * visuals->visualScale;
    if (input->GetInputHolding(0) && GesturePath::CheckStep(step, "Dezera2RComplexCutControllerObject"))
        GesturePath::StepTowards(pointsList, position, step);
    if (input->GetInputReleased(0)) {
        // The cut gets a new list of its own, so clearing pointsList below does not empty it.
        const geometry::ComplexCut cut = geometry::ComplexCut::Create(
            std::make_shared<geometry::PointList>(GetList()), cutSize * visuals->visualScale);
        Dezera2R::ComplexCutSliceAll(cut, sliceLayer.get());
        pointsList.clear();
    }
}

void Dezera2RComplexCutControllerObject::Draw(const engine::Transform& transform) {
    if (!input->GetInputHolding(0)) return;
    visuals->Clear();
    visuals->GenerateComplexCutMesh(GetList(), cutSize, transform);
    visuals->Draw();
}

}  // namespace slicing
