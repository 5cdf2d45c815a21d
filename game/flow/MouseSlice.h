#pragma once
// The game's knife: the primary pointer button turned into cuts. A press
// records the start, a drag steers the point-cut direction, a release cuts
// every live sliceable object along press-to-release. A straight cut that
// cuts nothing falls back to a point cut at the release point (drags over
// 5 units); end points inside a shape get a point cut along the drag. The
// results go to the onAction listeners, then the trail runs over the cut.
// Presses and releases over the UI are not cuts; with no cuts left in the
// current level the knife ignores all input.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "geometry/slice/Slice2D.h"
#include "slicing/object/Slice2DLayer.h"

namespace engine {
class Camera;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace game {

// What a cut left of a sprite: the sprite's object and the pieces made of it.
struct SlicedSpriteInfo {
    engine::Handle<engine::GameObject> originObject;
    std::vector<engine::Handle<engine::GameObject>> pieces;
};

class MouseSlice : public engine::Component {
    ENGINE_COMPONENT(MouseSlice)
public:
    using SliceList = std::vector<geometry::Slice2DPtr>;
    using Action = std::function<void(const SliceList&)>;

    // Stored int switch of the vibration after a cut (1 on, the default).
    static constexpr const char* kVibrationKey = "VibrationOn";
    // The overlay whose active children with a raycaster also guard input.
    static constexpr const char* kOverlayName = "TopLayer";
    // A straight cut of this length or less that cuts nothing is a tap.
    static constexpr float kTapDistance = 5.0f;
    // How long the UI guard holds the knife.
    static constexpr float kGuardTime = 0.01f;
    static constexpr float kTrailWidth = 12.0f;
    static constexpr float kEffectDepth = -28.0f;
    static constexpr float kEffectTime = 1.0f;
    // Trail effect: frames for the head to reach the release point, and in all.
    static constexpr int kTrailRunFrames = 10;
    static constexpr int kTrailFrames = 30;
    // Debug display ids of the drag angle's parts.
    static constexpr std::int32_t kDebugAngleId = 1;
    static constexpr std::int32_t kDebugCrossId = 2;
    static constexpr std::int32_t kDebugDragAngleId = 3;

    // The knife of the scene, or null.
    static MouseSlice* I() { return instance_.get(); }

    bool isOperation = false;
    // Screen-to-world camera; the main camera's conversion when unset.
    engine::Handle<engine::Camera> mCamera;
    float z = 60.0f;
    engine::Vector3 mouseStartPosition{0.0f};
    std::vector<engine::Vector3> worldPoint;
    float dragAngle = 0.0f;
    slicing::Slice2DLayer slicerLayer;
    float explodeForce = 50.0f;
    float rotation = 0.0f;
    bool isEditorRot = false;
    engine::Handle<engine::TrailRenderer> m_TrailRenderer;
    engine::Handle<engine::Transform> knifeRect;

    // Records of sliced sprites; the level controller and the restart empty
    // it, nothing in the game fills it.
    std::vector<SlicedSpriteInfo> infoList;

    // Listeners of a finished gesture, called with its results (also when
    // empty). Adding returns an id for removal.
    int AddAction(Action action);
    void RemoveAction(int id);
    std::size_t ActionCount() const { return onAction_.Count(); }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The knife trail (KnifeEffect): its head runs from the press to the
    // release point in 10 frames, rests there for 20, then clears.
    engine::Routine Effect();
    // Places an active copy of the level controller's cut particle at x, y
    // of `position` (depth kEffectDepth), turned by `rotation` degrees about
    // the depth axis, removed 1 s of real time later. Null without a
    // controller or its cut particle.
    engine::GameObject* CreateEffect(const engine::Vector3& position, float rotation);
    // Whether a raycast of every pointer target at a screen point hits one.
    static bool HitsPointerTarget(const engine::Vector2& screenPosition);
    // Whether the knife is held by the UI guard right now.
    bool IsGuarded() const { return guarded_; }

private:
    void Operation2();
    engine::Vector3 PointerWorld() const;
    bool PointerOverUI() const;
    void GuardUI();
    void Press(const engine::Vector3& p);
    void Release(const engine::Vector3& p, bool vibrate);
    void Invoke(const SliceList& slices);
    // Drag direction of the vector press point minus `p`, as a rotation.
    float DragAngle(const engine::Vector3& p, bool publish);
    SliceList PointCut(const engine::Vector3& p, float angle);

    engine::EventList<const SliceList&> onAction_;
    bool guarded_ = false;
    engine::Coroutine effect_;
    static inline engine::Handle<MouseSlice> instance_;
};

}  // namespace game
