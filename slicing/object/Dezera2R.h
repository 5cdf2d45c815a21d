#pragma once
// The component that makes a scene object sliceable: its slicing settings,
// its cached shape, the process-wide registry of enabled sliceable objects
// and the slice entry points.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "geometry/complex/ComplexCut.h"
#include "geometry/linear/LinearCut.h"
#include "geometry/merging/MergeResult.h"
#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Polygon2D.h"
#include "geometry/slice/Slice2D.h"
#include "geometry/slice/SliceType.h"
#include "slicing/object/Dezera2REventHandling.h"
#include "slicing/object/Dezera2RShape.h"
#include "slicing/object/Joint2DRef.h"
#include "slicing/object/MaterialSettings.h"
#include "slicing/object/Slice2DLayer.h"
#include "slicing/object/SliceLimit.h"
#include "slicing/object/VirtualSpriteRenderer.h"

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
    using SliceType = geometry::SliceType;
    enum class TextureType : std::int32_t {
        Sprite = 0,
        Mesh = 1,
        Mesh3D = 2,
        SpriteAnimation = 3,
        None = 4,
        Custom = 5
    };
    enum class ShapeType : std::int32_t { Outline = 0, Solid = 1 };
    enum class ColliderType : std::int32_t { PolygonCollider = 0, EdgeCollider = 1 };
    enum class InstantiationMethod : std::int32_t { Quality = 0, Performance = 1 };
    enum class CenterOfSliceTransform : std::int32_t { KeepTransform = 0, PieceCenter = 1 };
    enum class AnchorType : std::int32_t {
        MakeDynamic = 0,
        FreeConstraints = 1,
        KeepAttached = 2,
        DetachOnly = 3
    };

    // Process-wide mode of free-hand and cut slicing (read by the algorithms).
    static inline SliceType& complexSliceType = geometry::complexSliceType;
    // Piece names: origin name, separator, piece number, closing text.
    static inline std::string pieceNameSeparator = " (";
    static inline std::string pieceNameClosing = ")";

    TextureType textureType = TextureType::Sprite;
    Slicing2DLayer slicingLayer = Slicing2DLayer::Layer1;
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
    std::shared_ptr<geometry::PolygonList> anchorPolygons = geometry::MakePolygonList();
    std::shared_ptr<std::vector<engine::Handle<engine::Collider2D>>> anchorColliders =
        std::make_shared<std::vector<engine::Handle<engine::Collider2D>>>();

    using Handle = engine::Handle<Dezera2R>;
    using List = std::vector<Handle>;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;
    void OnCloned(const engine::Component& source) override;

    // Registry of enabled sliceable objects, in order of enabling. An object
    // destroyed in this frame stays listed until its removal.
    static const List& GetList() { return liveSlicers; }
    static List GetListCopy() { return liveSlicers; }
    static int GetListCount() { return static_cast<int>(liveSlicers.size()); }
    // The handle's object unless it is being destroyed: objects on their way
    // out are not cut, tracked or merged again.
    static Dezera2R* Live(const Handle& h);
    // Refills and returns the one shared list with the registered objects
    // that are not being destroyed and match the filter (null matches all).
    static const List& GetListLayer(const Slice2DLayer* layer);
    // Empties the registry (engine reset).
    static void ResetRegistry();
    // The first registered object, not being destroyed, whose world polygon
    // holds the point.
    static Dezera2R* PointInSlicerComponent(const geometry::Vector2D& point);

    // Slice-all operations: each cuts the objects the filter gives, in
    // registry order; pieces made on the way are not cut again.
    static std::vector<geometry::Slice2DPtr> LinearSliceAll(const geometry::Pair2D& slice,
                                                            const Slice2DLayer* layer = nullptr,
                                                            bool perform = true);
    static std::vector<geometry::Slice2DPtr> LinearCutSliceAll(const geometry::LinearCut& linearCut,
                                                               const Slice2DLayer* layer = nullptr);
    static std::vector<geometry::Slice2DPtr> ComplexCutSliceAll(const geometry::ComplexCut& complexCut,
                                                                const Slice2DLayer* layer = nullptr);
    // Every matching object's result, cut or not.
    static std::vector<geometry::Slice2DPtr> PolygonSliceAll(const geometry::Vector2D& position,
                                                             const geometry::Polygon2D& slicePolygon,
                                                             bool destroy,
                                                             const Slice2DLayer* layer = nullptr);
    static std::vector<geometry::MergeResultPtr> PolygonMergeAll(const geometry::Polygon2D& slicePolygon,
                                                                 const Slice2DLayer* layer = nullptr);
    static std::vector<geometry::MergeResultPtr> ComplexMergeAll(const geometry::PointList& slice,
                                                                 const Slice2DLayer* layer = nullptr);
    static std::vector<geometry::Slice2DPtr> ComplexSliceAll(const geometry::PointList& slice,
                                                             const Slice2DLayer* layer = nullptr);
    static std::vector<geometry::Slice2DPtr> PointSliceAll(const geometry::Vector2DPtr& point, float rotation,
                                                           const Slice2DLayer* layer = nullptr);
    static std::vector<geometry::Slice2DPtr> ExplodeAll(const Slice2DLayer* layer = nullptr,
                                                        std::int32_t explosionSlices = 0);
    static std::vector<geometry::Slice2DPtr> ExplodeByPointAll(const geometry::Vector2DPtr& point,
                                                               const Slice2DLayer* layer = nullptr);
    static std::vector<geometry::Slice2DPtr> ExplodeInPointAll(const geometry::Vector2DPtr& point,
                                                               const Slice2DLayer* layer = nullptr);

    // Per-object slices. A result without piece objects made nothing.
    geometry::Slice2DPtr LinearSlice(const geometry::Pair2D& slice, bool perform = true);
    geometry::Slice2DPtr ComplexSlice(const geometry::PointList& slice);
    geometry::Slice2DPtr PointSlice(const geometry::Vector2DPtr& point, float rotation);
    geometry::Slice2DPtr Explode(std::int32_t explosionSlices);
    geometry::Slice2DPtr ExplodeByPoint(const geometry::Vector2DPtr& point, std::int32_t explosionSlices);
    geometry::Slice2DPtr ExplodeInPoint(const geometry::Vector2DPtr& point, std::int32_t explosionSlices);

    // Thick cuts: an object inside the cut's outline is removed; the strip
    // the cut takes away is never made into a piece.
    geometry::Slice2DPtr LinearCutSlice(const geometry::LinearCut& linearCut);
    geometry::Slice2DPtr ComplexCutSlice(const geometry::ComplexCut& complexCut);
    // Slice by a polygon; pieces inside the destroy polygon (may be null)
    // are dropped, and an object wholly inside it is removed.
    geometry::Slice2DPtr PolygonSlice(const geometry::Polygon2DPtr& slice,
                                      const geometry::Polygon2DPtr& slicePolygonDestroy);
    // Merges; only the first merged polygon is used.
    geometry::MergeResultPtr PolygonMerge(const geometry::Polygon2D& slice, bool perform);
    geometry::MergeResultPtr ComplexMerge(const geometry::PointList& slice, bool perform);
    void PerformMergeResult(const geometry::PolygonList* polygons, const geometry::MergeResult& mergeResult);

    // The pipeline: one new object per piece polygon (world space), after
    // the slice events allowed it. Returns the new objects.
    geometry::GameObjectList PerformResult(const geometry::PolygonList& result, geometry::Slice2D& slice);

    // Listeners of this object's events and of the process-wide ones.
    void AddEvent(Dezera2REventHandling::Slice2DEvent e) { eventHandler->sliceEvent.Add(std::move(e)); }
    void AddResultEvent(Dezera2REventHandling::Slice2DResultEvent e) {
        eventHandler->sliceResultEvent.Add(std::move(e));
    }
    void AddAnchorEvent(Dezera2REventHandling::Slice2DEvent e) {
        eventHandler->anchorSliceEvent.Add(std::move(e));
    }
    void AddAnchorResultEvent(Dezera2REventHandling::Slice2DResultEvent e) {
        eventHandler->anchorSliceResultEvent.Add(std::move(e));
    }
    static void AddGlobalEvent(Dezera2REventHandling::Slice2DEvent e) {
        Dezera2REventHandling::globalSliceEvent.Add(std::move(e));
    }
    static void AddGlobalResultEvent(Dezera2REventHandling::Slice2DResultEvent e) {
        Dezera2REventHandling::globalSliceResultEvent.Add(std::move(e));
    }
    static void AddGlobalAnchorEvent(Dezera2REventHandling::Slice2DEvent e) {
        Dezera2REventHandling::anchorGlobalSliceEvent.Add(std::move(e));
    }
    static void AddGlobalResultAnchorEvent(Dezera2REventHandling::Slice2DResultEvent e) {
        Dezera2REventHandling::anchorGlobalSliceResultEvent.Add(std::move(e));
    }

    // Prepares the shape and the rendering; splits an object whose collider
    // has several outlines.
    void Initialize();
    bool MatchLayers(const Slice2DLayer* sliceLayer) const;

    std::int32_t GetLayerID() const { return static_cast<std::int32_t>(slicingLayer); }
    // The cached body unless it is gone or being destroyed, else looked up
    // and cached.
    engine::Rigidbody2D* GetRigibody();
    // The joints of other bodies connected to this body (when it has one).
    void RecalculateJoints();
    const std::vector<Joint2DRef>& GetConnectedJoints() const { return connectedJoints; }

private:
    // Null when the limit is reached or the object has no polygon.
    geometry::Polygon2DPtr GetSlicePolygon();
    // The per-object template: checks, a private copy of the world
    // polygon for the algorithm, then the pipeline.
    template <class Cut>
    geometry::Slice2DPtr CutSlice(const geometry::Slice2DPtr& empty, const Cut& cut);
    template <class Algorithm>
    geometry::Slice2DPtr Run(const geometry::Slice2DPtr& empty, Algorithm&& algorithm, bool perform = true);
    template <class Operation>
    static std::vector<geometry::Slice2DPtr> SliceAll(const Slice2DLayer* layer, Operation&& operation);
    void ReconnectJoints(geometry::Slice2D& slice);
    // Registers the anchor listeners and reads the anchor polygons when
    // anchorsList holds a collider.
    void InitializeAnchors();
    bool AnchorSliceHandler(geometry::Slice2D& slice);
    void AnchorResultHandler(geometry::Slice2D& slice);
    void InitializeRendering();

    static inline List liveSlicers;
    static inline List layerSlicers;

    engine::Handle<engine::Rigidbody2D> rigidBody;
    std::vector<Joint2DRef> connectedJoints;
    engine::Handle<engine::MeshFilter> meshFilter;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    engine::Handle<engine::SpriteRenderer> spriteRendererComponent;
};

}  // namespace slicing
