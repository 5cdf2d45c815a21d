/*
 * Update refreshes the input and draws the stored pairs; LateUpdate then reads the same flags,
 * moves the pairs and cuts on release. The drawn line is therefore the one left by the previous
 * frame. The cut itself is forwarded to Slicer3DLinearController.
 */
#include "slicing/gestures/Dezera2RLinearController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "slicing/gestures/Slicer3DLinearController.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2RLinearController);

namespace {
bool AtOrigin(const geometry::Vector2D& p) {
    return p.x == 0.0 && p.y == 0.0;
}
}  // namespace

void Dezera2RLinearController::Fields(engine::FieldVisitor& v) {
    visuals->Fields(v, "visuals");
    v.Field("addForce", addForce);
    v.Field("addForceAmount", addForceAmount);
}

void Dezera2RLinearController::Start() {
    visuals->Initialize(gameObject());
    // Gives each pair two points to write into; LateUpdate skips a pair without ends.
    for (auto& pair : pairs) pair = geometry::Pair2D::Zero();
}

void Dezera2RLinearController::Update() {
    input->Refresh();
    if (!visuals->drawSlicer) return;
    visuals->Clear();
    for (int id = 0; id < Dezera2RInputController::pointerCount; ++id) {
        const geometry::Pair2D& pair = pairs[static_cast<size_t>(id)];
        // Skips a pair only when both ends are at the origin, as Start leaves them; a line with
        // one end there is still drawn.
        if (!pair.HasEnds() || (AtOrigin(*pair.A) && AtOrigin(*pair.B))) continue;
        if (input->GetVisualsEnabled(id)) visuals->GenerateLinearMesh(pair, *transform());
    }
    visuals->Draw();
}

void Dezera2RLinearController::LateUpdate() {
    for (int id = 0; id < Dezera2RInputController::pointerCount; ++id) {
        geometry::Pair2D& pair = pairs[static_cast<size_t>(id)];
        if (!pair.HasEnds()) continue;
        const geometry::Vector2DPtr p = input->GetInputPosition(id)->Copy();
        if (input->GetInputClicked(id)) pair.A->Set(*p);
        if (input->GetInputPressed(id)) pair.B->Set(*p);
        // B has not moved in this frame, as pressed is already false. Last held at (5,0) and
        // released at (6,0), the cut ends at (5,0); only then do both ends jump to (6,0), so this
        // must stay ahead of the reset below.
        if (input->GetInputReleased(id) && input->GetSlicingEnabled(id)) LinearSlice(pair);
        if (!input->GetInputPressed(id)) {
            pair.A->Set(*p);
            pair.B->Set(*p);
        }
    }
}

void Dezera2RLinearController::LinearSlice(const geometry::Pair2D& pair) {
    Slicer3DLinearController::LinearSlice(pair, addForce, addForceAmount);
}

}  // namespace slicing
