/*
 * Turns pointer presses, drags and releases into cuts. Update runs Operation2 unless the knife is
 * off or guarded, and that sends the pointer's world position to Press, DragAngle and Release.
 * Press stores the start of the gesture; Release cuts along the line from there, or through a
 * point at the drag's angle. The results go to the listeners added with AddAction, while
 * worldPoint carries both ends to the Effect coroutine, which runs the trail.
 */
#include "game/flow/MouseSlice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include "engine/core/ComponentRegistry.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UISystem.h"
#include "framework/core/base/EventMa.h"
#include "framework/core/ui/QvGUITools.h"
#include "framework/core/ui/UIBasicsMa.h"
#include "game/flow/GameController.h"
#include "game/flow/GameEvents.h"
#include "game/flow/GameUtil.h"
#include "game/flow/LevelManager.h"
#include "game/flow/OUSelfDestroy.h"
#include "game/flow/Vibration.h"
#include "game/screens/UIGame.h"
#include "game/sdk/SDKManager.h"
#include "geometry/shapes/Pair2D.h"
#include "geometry/shapes/Vector2D.h"
#include "slicing/object/Dezera2R.h"
#include "slicing/object/SliceForces.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MouseSlice);
namespace {

using engine::Vector3;
constexpr float kPi = std::numbers::pi_v<float>;

bool RaycasterHits(const engine::GraphicRaycaster* raycaster, const engine::PointerEventData& at) {
    if (!raycaster || !raycaster->isActiveAndEnabled()) return false;
    std::vector<engine::RaycastResult> hits;
    raycaster->Raycast(at, hits);
    return !hits.empty();
}

geometry::Vector2D Flat(const Vector3& p) {
    return geometry::Vector2D(static_cast<double>(p.x), static_cast<double>(p.y));
}

}  // namespace

// The returned id is what RemoveAction takes; a refused empty listener gives 0.
int MouseSlice::AddAction(Action action) {
    if (!action) {
        engine::Log::Error("MouseSlice: an empty gesture listener is refused");
        return 0;
    }
    return onAction_.Add(std::move(action));
}

void MouseSlice::RemoveAction(int id) {
    onAction_.Remove(id);
}

void MouseSlice::Fields(engine::FieldVisitor& v) {
    v.Field("isOperation", isOperation);
    v.Field("mCamera", mCamera);
    v.Field("explodeForce", explodeForce);
    v.Field("rotation", rotation);
    v.Field("isEditorRot", isEditorRot);
    v.Field("m_TrailRenderer", m_TrailRenderer);
    v.Field("knifeRect", knifeRect);
}

void MouseSlice::Awake() {
    instance_ = engine::Handle<MouseSlice>(this);
    // The depth PointerWorld hands to ScreenToWorldPoint: an object at z -10 gives 10. It is read
    // once, so moving the object along z later does not change it.
    z = -transform()->position().z;
    if (auto* knife = knifeRect.get()) knife->gameObject()->SetActive(false);
}

void MouseSlice::Start() {
    if (!m_TrailRenderer)
        m_TrailRenderer = engine::Handle<engine::TrailRenderer>(GetComponent<engine::TrailRenderer>());
    if (auto* trail = m_TrailRenderer.get()) {
        trail->startWidth *= kTrailWidth;
        trail->endWidth *= kTrailWidth;
    }
}

void MouseSlice::OnDestroy() {
    if (instance_.get() == this) instance_ = {};
}

void MouseSlice::Update() {
    if (isOperation && !guarded_) Operation2();
}

Vector3 MouseSlice::PointerWorld() const {
    Vector3 screen = engine::Input::mousePosition();
    screen.z = z;
    if (auto* camera = mCamera.get()) return camera->ScreenToWorldPoint(screen);
    return engine::Input::ScreenToWorldPoint(screen);
}

// Looks in two places only: the canvas on the UI root's parent, and each active direct child of
// the kOverlayName object. Layout is updated first so that hits are tested against current
// rectangles.
bool MouseSlice::PointerOverUI() const {
    engine::PointerEventData at;
    const Vector3 mouse = engine::Input::mousePosition();
    at.position = {mouse.x, mouse.y};
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();  // as the event system does
    if (engine::GameObject* root = Corvane::UIBasicsMa::mUIRoot.get()) {
        engine::Transform* parent = root->transform()->parent();
        auto* canvas = parent ? parent->gameObject()->GetComponent<engine::Canvas>() : nullptr;
        if (canvas && RaycasterHits(canvas->GetComponent<engine::GraphicRaycaster>(), at)) return true;
    }
    if (engine::GameObject* overlay = engine::GameObject::Find(kOverlayName)) {
        engine::Transform* t = overlay->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            engine::GameObject* child = t->GetChild(i)->gameObject();
            if (child->activeInHierarchy() &&
                RaycasterHits(child->GetComponent<engine::GraphicRaycaster>(), at))
                return true;
        }
    }
    return false;
}

// Wider than PointerOverUI: it asks the event system for a hit instead of testing chosen canvases.
bool MouseSlice::HitsPointerTarget(const engine::Vector2& screenPosition) {
    engine::PointerEventData at;
    at.position = screenPosition;
    engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout();
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current().RaycastAll(at, hits);
    return !hits.empty();
}

// The result is null when there is no controller, particle or copy, so callers must check it. The
// copy takes x and y from position but kEffectDepth as its z, and rotation turns it about z.
engine::GameObject* MouseSlice::CreateEffect(const Vector3& position, float rotation) {
    GameController* controller = GameController::I();
    const engine::GameObject* effect = controller ? controller->particleCut.get() : nullptr;
    if (!effect) {
        engine::Log::Warning("MouseSlice: no cut particle to place");
        return nullptr;
    }
    engine::GameObject* copy =
        OUSelfDestroy::Spawn(*effect, {position.x, position.y, kEffectDepth}, kEffectTime);
    if (copy) copy->transform()->SetEulerAngles({0.0f, 0.0f, rotation});
    return copy;
}

void MouseSlice::GuardUI() {
    if (auto* knife = knifeRect.get()) knife->gameObject()->SetActive(false);
    // The in-game screen's drag line goes with the knife.
    if (UIGame* screen = UIGame::Find())
        if (engine::GameObject* wire = screen->Wire()) wire->SetActive(false);
    // The guard holds the knife on its own flag, so that a screen that
    // switches the knife off meanwhile is not overruled when it lets go.
    guarded_ = true;
    // Captured as a handle, since the knife may be destroyed before the delay ends; release then
    // does nothing.
    engine::Handle<MouseSlice> self(this);
    auto release = [self] {
        if (auto* knife = self.get()) knife->guarded_ = false;
    };
    if (GameUtil* util = GameUtil::Instance()) {
        util->Delay(kGuardTime, release);
    } else {
        engine::Log::Warning("MouseSlice: no GameUtil for the UI guard's delay; the knife keeps it");
        StartCoroutine(GameUtil::IEDelay(kGuardTime, release));
    }
}

void MouseSlice::Operation2() {
    const Vector3 point = PointerWorld();
    if (LevelInfo* level = LevelManager::I().levelInfo.get(); level && level->cutNum <= 0) return;
    const bool vibrate = engine::PlayerPrefs::GetInt(kVibrationKey, 1) != 0;
    const bool down = engine::Input::GetMouseButtonDown(0);
    const bool up = engine::Input::GetMouseButtonUp(0);
    // Only press and release are tested, so a drag may cross the UI. Letting go over it returns
    // before Release: no cut is made, no gesture listener is called and no up event is sent.
    if ((down || up) && PointerOverUI()) {
        GuardUI();
        return;
    }
    // Press comes first so that a click falling within a single frame still sets the start before
    // Release reads it.
    if (down) Press(point);
    if (engine::Input::GetMouseButton(0)) {
        DragAngle(point, true);
        Corvane::EventMa::Notify(OperationDragEvent::EventId, point);
    }
    if (up) Release(point, vibrate);
}

// Stores the start before the down event goes out, then leaves exactly one entry in worldPoint;
// Release adds the second, and Effect reads the two by index.
void MouseSlice::Press(const Vector3& p) {
    mouseStartPosition = p;
    Corvane::EventMa::Notify(OperationDownEvent::EventId, p);
    worldPoint.clear();
    if (auto* trail = m_TrailRenderer.get()) {
        trail->Clear();
        trail->SetEnabled(true);
    }
    worldPoint.push_back(p);
    // An Effect still running from the last gesture would go on moving the trail and then clear
    // the new one.
    if (effect_) StopCoroutine(effect_);
}

// Gives the direction of the drag from its start to p in radians, from -pi/2 up to just under
// 3pi/2. It measures the angle a between up and the reversed drag, then takes off a quarter turn:
// a drag to the right has a = 90 and gives 0, straight up has 180 and gives pi/2, straight down
// has 0 and gives -pi/2.
float MouseSlice::DragAngle(const Vector3& p, bool publish) {
    const Vector3 up{0.0f, 1.0f, 0.0f};
    const Vector3 d = mouseStartPosition - p;
    const float length = glm::length(d);
    // The clamp stops rounding from pushing the cosine past 1, where acos yields NaN. A drag of
    // zero length takes 0 here, avoiding the division, and ends as -pi/2.
    const float a =
        length > 0.0f ? glm::degrees(std::acos(std::clamp(glm::dot(up, d) / length, -1.0f, 1.0f))) : 0.0f;
    const Vector3 c = glm::cross(up, d);
    dragAngle = a / 180.0f * kPi - kPi / 2.0f;
    // c.z is negative for drags to the left, whose angle has to be mirrored: up and left at 45
    // degrees, a is 135, which gives pi/4 and then 3pi/4.
    if (c.z < 0.0f) dragAngle = kPi - dragAngle;
    if (publish) {
        Corvane::QvGUITools::ShowUI(kDebugAngleId, a);
        Corvane::QvGUITools::ShowUI(kDebugCrossId, c);
        Corvane::QvGUITools::ShowUI(kDebugDragAngleId, dragAngle);
    }
    return dragAngle;
}

MouseSlice::SliceList MouseSlice::PointCut(const Vector3& p, float angle) {
    return slicing::Dezera2R::PointSliceAll(std::make_shared<geometry::Vector2D>(Flat(p)), angle,
                                            &slicerLayer);
}

// Tries a line cut from start to release first. If that cuts nothing, a move within kTapDistance
// counts as a tap and makes no point cut, while a longer one ending in a shape is cut at its end.
// Unless it was a tap, a start or release point lying in a shape is then cut through as well.
// Listeners, trail and up event follow even when nothing was cut.
void MouseSlice::Release(const Vector3& p, bool vibrate) {
    using slicing::Dezera2R;
    SliceList slices = Dezera2R::LinearSliceAll(
        geometry::Pair2D(std::make_shared<geometry::Vector2D>(Flat(mouseStartPosition)),
                         std::make_shared<geometry::Vector2D>(Flat(p))),
        &slicerLayer, true);
    for (const geometry::Slice2DPtr& slice : slices)
        if (slice) slicing::SliceForces::LinearSlice(*slice, explodeForce);
    // Recomputed ahead of the point cuts, which use dragAngle, because the drag step need not have
    // run in the release frame.
    DragAngle(p, false);

    bool endPointCut = false;
    bool tap = false;
    if (!slices.empty()) {
        if (vibrate) Vibration::Vibrate();
    } else if (glm::distance(mouseStartPosition, p) <= kTapDistance) {
        tap = true;
    } else if (Dezera2R::PointInSlicerComponent(Flat(p))) {
        slices = PointCut(p, isEditorRot ? rotation : dragAngle);
        if (vibrate) Vibration::Vibrate();
        engine::Log::Info("MouseSlice: point cut at the release, dragAngle " + std::to_string(dragAngle) +
                          ", rotation " + std::to_string(rotation) + ", isEditorRot " +
                          (isEditorRot ? "true" : "false"));
        // Keeps the later check from cutting the release point twice. After a press in empty space
        // and a release in a shape that the line did not cut, this is the one point cut made.
        endPointCut = true;
    }
    if (!tap) {
        if (Dezera2R::PointInSlicerComponent(Flat(mouseStartPosition)))
            slices = PointCut(mouseStartPosition, dragAngle);
        if (!endPointCut && Dezera2R::PointInSlicerComponent(Flat(p))) slices = PointCut(p, dragAngle);
    }
    // A cut postpones the level controller's result checks.
    if (!slices.empty())
        if (GameController* controller = GameController::I())
            controller->lastRecoveryTime = engine::Time::realtimeSinceStartup();

    // Has to precede the start of Effect, which takes its short way out with fewer than two
    // points.
    worldPoint.push_back(p);
    Invoke(slices);
    effect_ = StartCoroutine(Effect());
    Corvane::EventMa::Notify(OperationUpEvent::EventId, p);
    if (SDKManager* manager = SDKManager::Instance()) manager->OnHit(false);
}

void MouseSlice::Invoke(const SliceList& slices) {
    onAction_.Invoke(slices);
}

engine::Routine MouseSlice::Effect() {
    if (worldPoint.size() < 2) {
        co_await engine::NextFrame{};
        if (auto* trail = m_TrailRenderer.get()) trail->Clear();
        co_return;
    }
    // Copied before the first wait, because a new Press clears worldPoint.
    const Vector3 from = worldPoint[0];
    const Vector3 to = worldPoint[1];
    co_await engine::NextFrame{};
    for (int k = 1; k <= kTrailFrames; ++k) {
        // Looked up again in each frame, as the trail may be destroyed while the routine waits.
        if (auto* trail = m_TrailRenderer.get()) {
            // Halfway to kTrailRunFrames the head is midway; from kTrailRunFrames on, t stays at 1
            // and any further frames hold the head at the end point.
            const float t = std::min(1.0f, static_cast<float>(k) / kTrailRunFrames);
            Vector3 head = from + (to - from) * t;
            head.z = 0.0f;
            trail->transform()->SetPosition(head);
        }
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    if (auto* trail = m_TrailRenderer.get()) trail->Clear();
}

}  // namespace game
