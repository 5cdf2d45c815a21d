// The result pipeline: the pieces of a cut become new physical objects.

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/TargetJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "geometry/settings/Dezera2RSettings.h"
#include "geometry/settings/SliceStatistics.h"
#include "geometry/shapes/Polygon2DList.h"
#include "slicing/object/ComponentCopier.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/MeshFallback.h"

namespace slicing {

using engine::GameObject;
using geometry::Polygon2DPtr;

namespace {

// Removes at once instead of at the end of the frame: PerformResult clones the origin right after
// this, and a collider still waiting for removal would be cloned along with it.
template <class T>
void DestroyAllNow(GameObject& g) {
    for (T* c : g.GetComponents<T>()) GameObject::DestroyImmediate(c);
}

// `local` as the mesh builder would read it back from the piece: when its
// first polygon collider is `collider`, written from `local` as one path,
// `local` takes the collider's own points (floats plus the collider's
// offset), so that no second polygon is made; null otherwise.
Polygon2DPtr AsColliderShape(const Polygon2DPtr& local, const GameObject& piece,
                             const engine::Collider2D* collider) {
    // The cast gives null for an edge collider and for a collider that was not made, so both take
    // the slower path through the piece.
    const auto* polygonCollider = dynamic_cast<const engine::PolygonCollider2D*>(collider);
    if (!polygonCollider || piece.GetComponent<engine::PolygonCollider2D>() != polygonCollider)
        return nullptr;
    // A polygon with holes needs more than one path, and path 0 alone would lose them.
    if (polygonCollider->pathCount() != 1 || !local->holes->empty()) return nullptr;
    const std::vector<engine::Vector2> path = polygonCollider->GetPath(0);
    geometry::PointList& points = *local->points;
    if (path.size() != points.size()) return nullptr;  // the path was refused
    const engine::Vector2 offset = polygonCollider->offset();
    // Writes into the point objects of `local` itself, so the caller's polygon changes too. A path
    // point (1, 2) with a collider offset of (0.5, 0) becomes (1.5, 2).
    for (size_t i = 0; i < path.size(); ++i) {
        const engine::Vector2 p = path[i] + offset;
        points[i]->x = p.x;
        points[i]->y = p.y;
    }
    return local;
}

// The sprite mesh of a piece, with the ear clipper when the triangulation
// fails, so that every piece of a result is whole. `shape` is the piece's
// collider shape when at hand; a retry reads it afresh, since a build
// changes its shape in place.
void SpriteMesh(GameObject& piece, Polygon2DPtr shape, const VirtualSpriteRenderer& sprite,
                geometry::PolygonTriangulator2D::Triangulation triangulation,
                std::optional<engine::Vector2> uvOffset) {
    // The first build takes `shape` and leaves null behind, so a second build falls through to the
    // overload that reads the piece. A null `shape` takes that overload from the start.
    BuildMeshWithFallback(piece.name(), triangulation, [&](geometry::PolygonTriangulator2D::Triangulation t) {
        if (const Polygon2DPtr first = std::exchange(shape, nullptr))
            return geometry::Polygon2D::SpriteToMesh(piece, *first, sprite, t, uvOffset);
        return geometry::Polygon2D::SpriteToMesh(piece, sprite, t, uvOffset);
    });
}

}  // namespace

// Runs in a fixed order: ask the listeners, read what the pieces need from the origin, strip the
// origin if it is to be cloned, build the pieces, move the joints, tell the result, remove the
// origin. An empty list or a veto returns no pieces and leaves the origin as it was. `result` must
// not be the slice's own list, because the slice is given a new list here.
geometry::GameObjectList Dezera2R::PerformResult(const geometry::PolygonList& result,
                                                 geometry::Slice2D& slice) {
    geometry::GameObjectList made;
    if (result.empty()) return made;
    made.reserve(result.size());
    GameObject& origin = *gameObject();
    const engine::Handle<GameObject> originHandle(&origin);
    // Set before the events are raised, so that a listener deciding on the cut can look at the
    // polygons and at the object being cut.
    slice.SetPolygons(geometry::MakePolygonList(result));
    slice.originObject = originHandle;

    // Veto: the object's own event first, then the global one.
    const std::shared_ptr<Dezera2REventHandling> handler = eventHandler;
    // The local `handler` shares ownership of the events, so they outlive a listener that replaces
    // or removes the object's own. The same handler is told the result at the end.
    if (!handler->SliceEvent(slice)) return made;
    if (!Dezera2REventHandling::GlobalSliceEvent(slice)) return made;
    if (!originHandle || origin.IsDestroying()) return made;  // a listener removed the object

    // Stays 1.0 when mass is not recalculated, and becomes 0.0 when there is no local polygon. It
    // is measured before the colliders are stripped below, because GetLocal may still have to read
    // one of them.
    double originArea = 1.0;
    if (recalculateMass) {
        const Polygon2DPtr local = shape->GetLocal();
        originArea = local ? local->GetArea() : 0.0;
    }
    engine::Rigidbody2D* originBody = GetRigibody();
    std::shared_ptr<engine::PhysicsMaterial2D> colliderMaterial;
    bool colliderTrigger = false;
    // Read now because the first collider may be a box, circle or capsule that is destroyed
    // further down. An origin without a collider gives its pieces a null material and no trigger.
    if (const auto* collider = origin.GetComponent<engine::Collider2D>()) {
        colliderMaterial = collider->sharedMaterial();
        colliderTrigger = collider->isTrigger();
    }

    // Despite its name, GetComponentsCopy yields the instantiation method: the settings are asked
    // with the object's own choice as input.
    const auto method = [this] { return Dezera2RSettings::GetComponentsCopy(instantiateMethod); };
    // The performance method clones the origin once per piece, so what a piece must not inherit is
    // taken off the origin first: the sprite renderer that a mesh replaces, and the simple
    // colliders that would keep the uncut outline.
    if (method() == InstantiationMethod::Performance) {
        if (textureType == TextureType::Sprite && spriteRendererComponent) {
            GameObject::DestroyImmediate(spriteRendererComponent.get());
            spriteRendererComponent.reset();
        }
        DestroyAllNow<engine::BoxCollider2D>(origin);
        DestroyAllNow<engine::CircleCollider2D>(origin);
        DestroyAllNow<engine::CapsuleCollider2D>(origin);
    }

    engine::Transform& originTransform = *origin.transform();
    const auto triangulation = materialSettings->GetTriangulation();
    int n = 0;
    for (const Polygon2DPtr& polygon : result) {
        // Counts from 1 in list order, so the third polygon becomes the piece with number 3
        // between the separator and the closing text.
        ++n;
        const std::string name = origin.name() + pieceNameSeparator + std::to_string(n) + pieceNameClosing;
        GameObject* piece = nullptr;
        if (method() == InstantiationMethod::Quality) {
            SliceStatistics::IncSlicesCreatedWithQuality();
            piece = GameObject::Create(name);
            // Built asleep and woken whole, as a clone is.
            piece->SetActive(false);
            // The parent comes first and the world position and rotation after it, because they
            // would no longer hold if the parent changed later.
            piece->transform()->SetParent(originTransform.parent(), false);
            piece->transform()->SetPosition(originTransform.position());
            piece->transform()->SetRotation(originTransform.rotation());
        } else {
            SliceStatistics::IncSlicesCreatedWithPerformance();
            piece = GameObject::Instantiate(&origin, originTransform.position(), originTransform.rotation(),
                                            originTransform.parent());
        }
        piece->SetName(name);
        // A newly created object does not have the origin's scale. As both share one parent, equal
        // local scales give equal world scales, which the conversion to local space below relies
        // on.
        piece->transform()->SetLocalScale(originTransform.localScale());
        piece->SetLayer(origin.layer());
        piece->SetTag(origin.tag());
        // Listed before it is complete, so a piece that turns out to have no slicer is still
        // returned and told to the listeners.
        made.push_back(engine::Handle<GameObject>(piece));
        // Copied while the piece is still inactive. It then takes the origin's own active flag, so
        // pieces of an inactive origin stay inactive.
        if (method() == InstantiationMethod::Quality) {
            ComponentCopier::Copy(*this, *piece);
            piece->SetActive(origin.activeSelf());
        }

        Dezera2R* d = piece->GetComponent<Dezera2R>();
        if (!d) {
            engine::Log::Errorf("piece \"{}\" has no Dezera2R: it is left without shape and collider", name);
            continue;
        }
        // Each piece gets a limit object of its own, one generation further on. An origin with
        // counter 2 gives every piece a 3, and cutting one piece later does not count against its
        // siblings.
        d->limit = std::make_shared<SliceLimit>();
        d->limit->counter = limit->counter + 1;
        d->limit->maxSlices = limit->maxSlices;
        d->limit->enabled = limit->enabled;
        // Starts without listeners: those registered on the origin do not pass to its pieces,
        // which still raise the process-wide events.
        d->eventHandler = std::make_shared<Dezera2REventHandling>();
        // A shape keeps the first local polygon it reads, so the piece needs an empty one that
        // will read the collider made below. It finds nothing until its slicer is set.
        d->shape = std::make_shared<Dezera2RShape>();
        d->shape->SetDezera2R(d);
        d->shape->ForceUpdate();
        // A separate object because materialOffset is shifted per piece further down, and a shared
        // one would add up the shifts of all siblings. The material itself stays shared.
        auto settings = std::make_shared<MaterialSettings>();
        settings->materialOffset = materialSettings->materialOffset;
        settings->materialScale = materialSettings->materialScale;
        settings->material = materialSettings->material;
        settings->triangulation = materialSettings->triangulation;
        settings->batching = materialSettings->batching;
        d->materialSettings = settings;

        ComponentCopier::CopyRigidbody2D(originBody, *d, *polygon, originArea);

        if (Dezera2RSettings::GetCenterOfSliceTransform(centerOfSlice) ==
            CenterOfSliceTransform::PieceCenter) {
            // Moves the piece's pivot to the centre of its polygon. The local centre is multiplied
            // by the lossy scale to get a world length: a centre of (2, 1) at scale 3 gives a
            // shift of (6, 3) along the piece's axes.
            const Polygon2DPtr local = polygon->ToLocalSpace(*piece->transform());
            const engine::Rect bounds = local->GetBounds();
            const engine::Vector2 c = bounds.center();
            const engine::Vector3 scale = originTransform.lossyScale();
            piece->transform()->Translate(
                piece->transform()->TransformDirection(engine::Vector3(c.x * scale.x, c.y * scale.y, 0.0f)));
            // The mesh points are measured from the new pivot, so the uv offset takes up the same
            // centre. It adds to what the origin had: (2, 1) plus a centre of (0.5, 0) gives (2.5,
            // 1).
            settings->materialOffset += c;
        }

        // Converted again after the move: a local polygon computed earlier would put the collider
        // off by the shift.
        const Polygon2DPtr local = polygon->ToLocalSpace(*piece->transform());
        engine::Collider2D* collider = nullptr;
        if (colliderType == ColliderType::PolygonCollider)
            collider = local->CreatePolygonCollider(*piece);
        else
            collider = local->CreateEdgeCollider(*piece);
        if (collider) {
            collider->SetSharedMaterial(colliderMaterial);
            collider->SetIsTrigger(colliderTrigger);
        }

        if (textureType == TextureType::Sprite || textureType == TextureType::SpriteAnimation) {
            if (!spriteRenderer) {
                engine::Log::Errorf("\"{}\" has no sprite state: piece \"{}\" gets no mesh", origin.name(),
                                    name);
            } else if (textureType == TextureType::Sprite) {
                d->spriteRenderer = spriteRenderer;
                SpriteMesh(*piece, AsColliderShape(local, *piece, collider), *spriteRenderer, triangulation,
                           settings->materialOffset);
            } else {
                // A piece of an animated sprite becomes a plain sprite piece, and its mesh is
                // built without a uv offset.
                d->textureType = TextureType::Sprite;
                SpriteMesh(*piece, AsColliderShape(local, *piece, collider), *spriteRenderer, triangulation,
                           std::nullopt);
            }
        }
    }

    // Joints are carried over while the origin is not yet marked for removal:
    // its body is then still the one GetRigibody finds.
    if (!made.empty()) {
        // Written again because the listeners received the slice by reference and could have
        // changed it. The piece list must be set before ReconnectJoints, which reads it.
        slice.originObject = originHandle;
        slice.SetPieceObjects(std::make_shared<geometry::GameObjectList>(made));
        if (supportJoints) ReconnectJoints(slice);
    }
    // Outside a frame a removal is immediate: it waits until the result is told.
    const bool inFrame = engine::Runtime::Get().inFrame();
    // Inside a frame this only marks the origin, so the listeners told next can still reach it.
    if (afterSliceRemoveOrigin && inFrame) GameObject::Destroy(&origin);
    if (!made.empty()) handler->Result(slice);
    if (afterSliceRemoveOrigin && !inFrame) {
        if (GameObject* g = originHandle.get()) GameObject::Destroy(g);
    }
    return made;
}

// Works in two passes. The first looks at joints sitting on the pieces and destroys those whose
// anchor lies outside the piece. The second takes the joints of other objects that held the origin
// and ties each to a piece containing its connection point.
void Dezera2R::ReconnectJoints(geometry::Slice2D& slice) {
    RecalculateJoints();
    for (const auto& pieceHandle : slice.GetPieceObjects()) {
        GameObject* piece = pieceHandle.get();
        if (!piece) continue;
        const geometry::PolygonList polygons = geometry::Polygon2DList::CreateFromSceneObject(*piece);
        for (const Joint2DRef& ref : Joint2DRef::GetJoints(*piece)) {
            engine::Joint2D* joint = ref.GetJoint();
            if (!joint) continue;
            // A joint that is neither anchored nor a target joint is tested at (0, 0), the piece's
            // pivot.
            engine::Vector2 anchor{0.0f};
            if (const engine::AnchoredJoint2D* a = ref.anchoredJoint.get())
                anchor = a->anchor();
            else if (const engine::TargetJoint2D* t = ref.targetJoint.get())
                anchor = t->anchor();
            // Anchor and polygon are both in the piece's local space, so neither is converted.
            // Only the first polygon counts, and a piece without one loses its joints.
            if (polygons.empty() || !polygons.front()->PointInPoly(geometry::Vector2D(anchor))) {
                GameObject::Destroy(joint);
                continue;
            }
            if (engine::Rigidbody2D* other = joint->connectedBody())
                if (auto* otherSlicer = other->gameObject()->GetComponent<Dezera2R>())
                    otherSlicer->RecalculateJoints();
        }
    }
    if (!GetRigibody()) return;
    for (const Joint2DRef& ref : connectedJoints) {
        engine::AnchoredJoint2D* joint = ref.anchoredJoint.get();
        if (!joint || joint->IsDestroying()) continue;
        for (const auto& pieceHandle : slice.GetPieceObjects()) {
            GameObject* piece = pieceHandle.get();
            Dezera2R* d = piece ? piece->GetComponent<Dezera2R>() : nullptr;
            if (!d) continue;
            d->shape->GetLocal();
            const Polygon2DPtr world = d->shape->GetWorld();
            if (!world) continue;
            // The search does not stop at the first hit: if the point lies in pieces 1 and 2, the
            // joint ends on 2. A joint whose point is in no piece keeps its connected body.
            if (world->PointInPoly(geometry::Vector2D(joint->WorldConnectedAnchor())))
                joint->SetConnectedBody(d->GetRigibody());
        }
    }
}

}  // namespace slicing
