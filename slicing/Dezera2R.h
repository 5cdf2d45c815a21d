#pragma once
// The component that makes a scene object sliceable: its slicing settings,
// its cached shape, the process-wide registry of enabled sliceable objects
// and the slice entry points.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "geometry/Polygon2D.h"
#include "slicing/Dezera2REventHandling.h"
#include "slicing/Dezera2RShape.h"
#include "slicing/Joint2DRef.h"
#include "slicing/MaterialSettings.h"
#include "slicing/SliceLimit.h"
#include "slicing/VirtualSpriteRenderer.h"

namespace engine {
class Collider2D;
class MeshFilter;
class MeshRenderer;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace slicing {

class Dezera2R : public engine::Component {
    ENGINE_COMPONENT(Dezera2R)
public:
    enum class SliceType : std::int32_t { Regular = 0, CutInside = 1, KeepHolePieces = 2 };
    enum class TextureType : std::int32_t { Sprite = 0, Mesh = 1, Mesh3D = 2, SpriteAnimation = 3, None = 4, Custom = 5 };
    enum class ShapeType : std::int32_t { Outline = 0, Solid = 1 };
    enum class ColliderType : std::int32_t { PolygonCollider = 0, EdgeCollider = 1 };
    enum class InstantiationMethod : std::int32_t { Quality = 0, Performance = 1 };
    enum class CenterOfSliceTransform : std::int32_t { KeepTransform = 0, PieceCenter = 1 };
    enum class AnchorType : std::int32_t { MakeDynamic = 0, FreeConstraints = 1, KeepAttached = 2, DetachOnly = 3 };

    // Process-wide mode of free-hand and cut slicing.
    static inline SliceType complexSliceType = SliceType::Regular;

    TextureType textureType = TextureType::Sprite;
    std::int32_t slicingLayer = 0;  // Slicing2DLayer
    ColliderType colliderType = ColliderType::PolygonCollider;
    MaterialSettingsPtr materialSettings = std::make_shared<MaterialSettings>();
    ShapeType shapeType = ShapeType::Outline;
    SliceLimitPtr limit = std::make_shared<SliceLimit>();
    std::shared_ptr<Dezera2REventHandling> eventHandler = std::make_shared<Dezera2REventHandling>();
    InstantiationMethod instantiateMethod = InstantiationMethod::Quality;
    CenterOfSliceTransform centerOfSlice = CenterOfSliceTransform::KeepTransform;
    bool recalculateMass = false;
    bool anchors = false;
    // Set at start for Sprite and SpriteAnimation objects; shared with the
    // pieces of a Sprite object.
    VirtualSpriteRendererPtr spriteRenderer;
    bool supportJoints = false;
    Dezera2RShapePtr shape = std::make_shared<Dezera2RShape>();
    bool afterSliceRemoveOrigin = true;
    std::shared_ptr<std::vector<engine::Handle<engine::Collider2D>>> anchorsList =
        std::make_shared<std::vector<engine::Handle<engine::Collider2D>>>(1);
    AnchorType anchorType = AnchorType::MakeDynamic;
    std::shared_ptr<geometry::PolygonList> anchorPolygons = std::make_shared<geometry::PolygonList>();
    std::shared_ptr<std::vector<engine::Handle<engine::Collider2D>>> anchorColliders =
        std::make_shared<std::vector<engine::Handle<engine::Collider2D>>>();

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
    void OnCloned(const engine::Component& source) override;

    std::int32_t GetLayerID() const { return slicingLayer; }
    // The cached body when it is alive, else looked up and cached.
    engine::Rigidbody2D* GetRigibody();
    // The joints of other bodies connected to this body (when it has one).
    void RecalculateJoints();
    const std::vector<Joint2DRef>& GetConnectedJoints() const { return connectedJoints; }

private:
    engine::Handle<engine::Rigidbody2D> rigidBody;
    std::vector<Joint2DRef> connectedJoints;
    engine::Handle<engine::MeshFilter> meshFilter;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    engine::Handle<engine::SpriteRenderer> spriteRendererComponent;
};

}  // namespace slicing
