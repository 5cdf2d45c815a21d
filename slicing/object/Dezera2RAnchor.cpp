/*
 * Decides which pieces of a sliced object still hang on its anchors and releases the rest.
 * Dezera2R's two listeners call in: OnAnchorSlice, where false refuses the cut, and
 * OnAnchorSliceResult afterwards, with the new piece objects. Both rely on IsLoose, which tests a
 * world polygon against each anchor's outline, placed by its collider's current transform.
 */
#include "slicing/object/Dezera2RAnchor.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "geometry/shapes/Math2D.h"
#include "geometry/shapes/Polygon2DList.h"
#include "slicing/object/Dezera2R.h"

namespace slicing {

ENGINE_REGISTER_COMPONENT(Dezera2RAnchor);

using geometry::Polygon2DPtr;

// Finds the anchor by pointer, not by shape, so the argument must be an element of anchorPolygons;
// an equal copy gives null.
Polygon2DPtr Dezera2RAnchor::GetPolygonInWorldSpace(const Dezera2R& slicer, const Polygon2DPtr& polygon) {
    const auto& polygons = *slicer.anchorPolygons;
    for (size_t k = 0; k < polygons.size() && k < slicer.anchorColliders->size(); ++k) {
        if (polygons[k] != polygon) continue;
        // An anchor being destroyed holds nothing any more.
        engine::Collider2D* collider = (*slicer.anchorColliders)[k].get();
        return collider && !collider->IsDestroying() ? polygon->ToWorldSpace(*collider->transform())
                                                     : nullptr;
    }
    return nullptr;
}

bool Dezera2RAnchor::IsLoose(const Dezera2R& slicer, const geometry::Polygon2D& worldPolygon) {
    // Anchors without a world polygon are passed over: with one of two destroyed, a piece touching
    // the other is still held, and with both destroyed any piece is loose.
    for (const Polygon2DPtr& anchor : *slicer.anchorPolygons) {
        const Polygon2DPtr world = GetPolygonInWorldSpace(slicer, anchor);
        if (world && geometry::Math2D::PolyCollidePoly(worldPolygon, *world)) return false;
    }
    return true;
}

bool Dezera2RAnchor::OnAnchorSlice(Dezera2R& slicer, geometry::Slice2D& slice) {
    // This copy keeps the handler alive while its listeners run.
    const std::shared_ptr<Dezera2REventHandling> handler = slicer.eventHandler;
    if (handler->anchorSliceEvent.HasListeners() && !handler->AnchorSliceEvent(slice)) return false;
    if (!Dezera2REventHandling::GlobalSliceEvent(slice)) return false;
    // Under KeepAttached a single loose piece refuses the whole cut: of three pieces, two touching
    // an anchor do not save it.
    if (slicer.anchorType != Dezera2R::AnchorType::KeepAttached) return true;
    for (const Polygon2DPtr& piece : geometry::PolygonList(slice.GetPolygons()))
        if (piece && IsLoose(slicer, *piece)) return false;
    return true;
}

void Dezera2RAnchor::OnAnchorSliceResult(Dezera2R& slicer, geometry::Slice2D& slice) {
    // Without this return no anchor could hold a piece, so each would count as loose.
    if (slicer.anchorPolygons->empty()) return;
    geometry::GameObjectList loose;
    for (const auto& handle : geometry::GameObjectList(slice.GetPieceObjects())) {
        engine::GameObject* piece = handle.get();
        if (!piece) continue;
        const geometry::PolygonList polygons = geometry::Polygon2DList::CreateFromSceneObject(*piece);
        if (polygons.empty()) continue;
        if (IsLoose(slicer, *polygons.front()->ToWorldSpace(*piece->transform()))) loose.push_back(handle);
    }
    for (const auto& handle : loose) {
        engine::GameObject* piece = handle.get();
        auto* body = piece->GetComponent<engine::Rigidbody2D>();
        switch (slicer.anchorType) {
            case Dezera2R::AnchorType::MakeDynamic:
                if (!body) body = piece->AddComponent<engine::Rigidbody2D>();
                body->SetIsKinematic(false);
                break;
            case Dezera2R::AnchorType::FreeConstraints:
                if (body) {
                    body->SetConstraints(engine::RigidbodyConstraints2D::None);
                    body->SetUseAutoMass(true);
                }
                break;
            case Dezera2R::AnchorType::KeepAttached:
            case Dezera2R::AnchorType::DetachOnly:
                break;
        }
        if (auto* d = piece->GetComponent<Dezera2R>()) {
            // New containers, because the old ones may be shared with pieces still attached. The
            // one empty handle makes InitializeAnchors register no listeners for this piece.
            d->anchorsList = std::make_shared<std::vector<engine::Handle<engine::Collider2D>>>(1);
            d->anchors = false;
            d->anchorColliders = std::make_shared<std::vector<engine::Handle<engine::Collider2D>>>();
            d->anchorPolygons = geometry::MakePolygonList();
        }
    }
    if (loose.empty()) return;
    // Anchor listeners get a separate result holding just the loose pieces; the original slice
    // keeps its full list.
    auto result =
        geometry::Slice2D::Create(engine::Handle<engine::GameObject>(slicer.gameObject()), slice.sliceType);
    result->SetPieceObjects(std::make_shared<geometry::GameObjectList>(loose));
    slicer.eventHandler->AnchorResult(*result);
}

}  // namespace slicing
