/*
 * Slices in a straight line from beside a corner of a picked object to pointer 0. Update refreshes
 * the input, draws linearPair, places its A anew from the target's present outline and handles the
 * right click; LateUpdate moves B and slices at the release. The two share target and verticeID
 * only through A: SelectTarget chooses them and PlaceStart turns them into a point.
 */
#include "slicing/gestures/Dezera2RControllerVertice.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "geometry/shapes/Math2D.h"
#include "slicing/gestures/Slicer3DLinearController.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2RControllerVertice);

namespace {
// An exact comparison, because it looks for a pair still as Pair2D::Zero() made it, not for points
// near the origin.
bool AtOrigin(const geometry::Vector2D& p) {
    return p.x == 0.0 && p.y == 0.0;
}
}  // namespace

void Dezera2RControllerVertice::Fields(engine::FieldVisitor& v) {
    visuals->Fields(v, "visuals");
    v.Field("target", target);
    v.Field("verticeID", verticeID);
    v.Field("addForce", addForce);
    v.Field("addForceAmount", addForceAmount);
}

void Dezera2RControllerVertice::Start() {
    visuals->Initialize(gameObject());
}

void Dezera2RControllerVertice::Update() {
    input->Refresh();
    // This return also skips the placing and picking below. From a zero pair it is LateUpdate that
    // moves B to the pointer and so lets the next Update through.
    if (!visuals->drawSlicer || (AtOrigin(*linearPair.A) && AtOrigin(*linearPair.B))) return;
    visuals->Clear();
    visuals->GenerateLinearMesh(linearPair, *transform());
    visuals->Draw();
    // Runs after the drawing, so the new A is seen in the next frame's line, while a slice in this
    // frame's LateUpdate already starts from it.
    if (Dezera2R* slicer = target.get()) PlaceStart(*slicer);
    if (engine::Input::GetMouseButtonDown(1)) SelectTarget(*input->GetInputPosition(0));
}

void Dezera2RControllerVertice::PlaceStart(Dezera2R& slicer) {
    const geometry::Polygon2DPtr world = slicer.shape->GetWorld();
    if (!world || world->points->empty()) return;
    const geometry::PointList& outline = *world->points;
    const auto n = static_cast<std::int32_t>(outline.size());
    // Tested at each placing, since verticeID is an open setting and the outline can have fewer
    // points after a cut. With 4 points, 0 to 3 pass.
    if (verticeID < 0 || verticeID >= n) {
        engine::Log::Errorf(
            "Dezera2RControllerVertice: corner {} is not a point of the target's outline (0..{})", verticeID,
            n - 1);
        return;
    }
    // Adding n keeps the index from going negative: for corner 0 of 4 points, (0 + 4 - 1) % 4 is
    // 3, the last point. In the same way, the next point after corner 3 is 0.
    const geometry::Vector2D& prev = *outline[static_cast<size_t>((verticeID + n - 1) % n)];
    const geometry::Vector2D& corner = *outline[static_cast<size_t>(verticeID)];
    const geometry::Vector2D& next = *outline[static_cast<size_t>((verticeID + 1) % n)];
    const float angle = geometry::Math2D::FindAngle(prev.ToVector2(), corner.ToVector2(), next.ToVector2());
    engine::Log::Infof("Dezera2RControllerVertice: corner angle {}", angle * 57.29578f);
    // Push moves the point it is called on, so it works on a copy and the target's outline stays
    // as it is.
    geometry::Vector2DPtr start = corner.Copy();
    start->Push(geometry::Vector2D::Atan2(prev, corner) - angle / 2.0f, cornerOffset);
    linearPair.A = start;
}

void Dezera2RControllerVertice::SelectTarget(const geometry::Vector2D& q) {
    if (Dezera2R* current = target.get()) {
        const geometry::Polygon2DPtr world = current->shape->GetWorld();
        // Dropped before the new pick, so a click on empty space leaves no target. A click inside
        // the target keeps it, and the search below can still choose another of its corners.
        if (!world || !world->PointInPoly(q)) {
            target = nullptr;
            linearPair = geometry::Pair2D::Zero();
        }
    }
    Dezera2R* picked = Dezera2R::PointInSlicerComponent(q);
    if (!picked) return;
    target = engine::Handle<Dezera2R>(picked);
    const geometry::Polygon2DPtr world = picked->shape->GetWorld();
    double nearest = 1000000.0;
    for (size_t i = 0; i < world->points->size(); ++i) {
        const double distance = geometry::Vector2D::Distance(*(*world->points)[i], q);
        // The strict comparison lets the first of two equally near corners win: distances 3, 2, 2
        // select index 1.
        if (distance < nearest) {
            nearest = distance;
            verticeID = static_cast<std::int32_t>(i);
        }
    }
}

void Dezera2RControllerVertice::LateUpdate() {
    const geometry::Vector2DPtr p = input->GetInputPosition(0)->Copy();
    // While pressed, B is moved before the slice. In a release frame that no longer counts as
    // pressed, the slice uses B from the frame before, and B catches up with the pointer
    // afterwards.
    if (input->GetInputPressed(0)) linearPair.B->Set(*p);
    if (input->GetInputReleased(0))
        Slicer3DLinearController::LinearSlice(linearPair, addForce, addForceAmount);
    if (!input->GetInputPressed(0)) linearPair.B->Set(*p);
}

}  // namespace slicing
