/*
 * Turns the registered canvases into one flat list of graphics in drawing order and draws it after
 * the scene. OnRender installs a single post-render hook, which calls Draw. Draw first runs
 * UpdateLayout at the device's size: it places the root canvases, lays out their rectangles, and
 * then has Collect fill items_ one sorting canvas at a time. Layout must come before Collect,
 * because clip rectangles are measured from the laid-out corners. Canvases and graphics are held
 * by handles that are tested before use, so one that has gone is skipped.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UISystem::UISystem() = default;

// Systems go together at reset, so the hook is not withdrawn here.
UISystem::~UISystem() = default;

// hook_ stays zero until the hook is in, so later frames do not add a second one. The lambda looks
// the system up when it runs instead of capturing this, since the hook can outlive the system.
void UISystem::OnRender() {
    if (!hook_)
        hook_ = Runtime::Get().GetSystem<RenderSystem>().AddPostRenderHook([](RenderDevice& d) {
            if (auto* ui = Runtime::Get().FindSystem<UISystem>()) ui->Draw(d);
        });
}

void UISystem::AddCanvas(Canvas* c) {
    // A second entry would make the canvas be collected twice. The place in the list also breaks
    // ties between canvases with equal sorting keys.
    for (auto& h : canvases_)
        if (h.get() == c) return;
    canvases_.emplace_back(c);
}

void UISystem::RemoveCanvas(Canvas* c) {
    std::erase_if(canvases_, [c](const Handle<Canvas>& h) { return h.get() == c; });
}

// The size is the screen divided by the scale factor, and the scale multiplies it back: at
// 1920x1080 with factor 2, the rectangle is 960x540 at scale 2. Without an event camera, world
// units are pixels and the centre sits at (960, 540).
void UISystem::DriveRootCanvas(Canvas& c, const Vector2& screen) {
    RectTransform* rt = c.rectTransform();
    if (!rt) return;
    if (auto* scaler = c.GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
        c.SetScaleFactor(scaler->ComputeScaleFactor(screen));
    if (c.renderMode == RenderMode::WorldSpace) return;
    const float s = c.scaleFactor();
    Transform* t = c.transform();
    Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    Quaternion rotation = QuaternionIdentity();
    float worldPerPixel = 1.0f;
    if (Camera* cam = c.eventCamera()) {
        const Transform* ct = cam->transform();
        const float dist = c.planeDistance;
        position = ct->position() + ct->forward() * dist;
        rotation = ct->rotation();
        // World height of the camera's view at planeDistance. A 60 degree field of view at
        // distance 10 gives about 11.55 units, so on a screen 1080 pixels high one pixel is about
        // 0.0107 units.
        const float viewHeight = cam->orthographic
                                     ? 2.0f * cam->orthographicSize
                                     : 2.0f * dist * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
        worldPerPixel = screen.y > 0.0f ? viewHeight / screen.y : 1.0f;
    }
    if (t->position() != position) t->SetPosition(position);
    if (t->rotation() != rotation) t->SetRotation(rotation);
    const Vector3 scale(s * worldPerPixel);
    if (t->localScale() != scale) t->SetLocalScale(scale);
    if (rt->anchorMin() != Vector2(0.0f)) rt->SetAnchorMin(Vector2(0.0f));
    if (rt->anchorMax() != Vector2(0.0f)) rt->SetAnchorMax(Vector2(0.0f));
    if (rt->pivot() != Vector2(0.5f)) rt->SetPivot(Vector2(0.5f));
    if (rt->sizeDelta() != screen / s) rt->SetSizeDelta(screen / s);
}

void UISystem::UpdateLayout() {
    UpdateLayout({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void UISystem::UpdateLayout(const Vector2& screen) {
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h; });
    // Works on a copy, because a canvas enabled or disabled during layout could change canvases_
    // under the loop.
    auto canvases = canvases_;
    for (auto& h : canvases) {
        Canvas* c = h.get();
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        DriveRootCanvas(*c, screen);
        if (RectTransform* rt = c->rectTransform()) {
            rt->ApplyLayoutTree();
            LayoutRebuilder::Rebuild(rt);
        }
    }
    // Sorting canvases: roots and nested ones that override the sorting.
    std::vector<Canvas*> sorting;
    for (auto& h : canvases_)
        if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && c->sortingCanvas() == c)
            sorting.push_back(c);
    // Tuples compare from the left, so an overlay with order -5 still comes after a camera canvas
    // with order 100. The stable sort leaves equal keys in the order of canvases_.
    auto key = [](Canvas* c) {
        const bool overlay = c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay;
        return std::make_tuple(overlay ? 1 : 0, SortingLayer::GetLayerValueFromID(c->sortingLayerID),
                               c->sortingOrder);
    };
    std::stable_sort(sorting.begin(), sorting.end(), [&](Canvas* a, Canvas* b) { return key(a) < key(b); });
    items_.clear();
    for (Canvas* c : sorting) Collect(c, c->rootCanvas());
}

namespace {
// The object's rectangle on screen (pixels, y up), as the bounds of its
// corners.
Rect ScreenRect(const RectTransform& rt, const Camera* cam) {
    // For a rotated object the bounds exceed the rectangle itself: a 100 pixel square turned by 45
    // degrees gives a box about 141 pixels wide and high.
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    Vector2 lo{INFINITY}, hi{-INFINITY};
    for (const Vector3& w : corners) {
        const Vector3 s = cam ? cam->WorldToScreenPoint(w) : w;
        lo = glm::min(lo, Vector2(s.x, s.y));
        hi = glm::max(hi, Vector2(s.x, s.y));
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// Rectangles that do not meet give size zero, never a negative one: for x ranges 0..10 and 20..30,
// x0 is 20 and the right edge is raised from 10 to 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    return Rect::MinMaxRect(x0, y0, std::max(x0, std::min(a.xMax(), b.xMax())),
                            std::max(y0, std::min(a.yMax(), b.yMax())));
}

// A transform still to be walked, with the clip its ancestors leave it; clip counts only when
// clipped is true.
struct Visit {
    Transform* t;
    bool clipped;
    Rect clip;
};
}  // namespace

void UISystem::Collect(Canvas* sorting, Canvas* root) {
    // Depth-first over the canvas's subtree, stopping at nested canvases
    // that sort on their own. A Mask narrows the clip of its subtree; a
    // RectMask2D also clips the graphics of its own object.
    const Camera* cam = root->eventCamera();
    // The walk starts unclipped, so masks above a canvas that sorts on its own do not reach into
    // it.
    std::vector<Visit> stack{{sorting->transform(), false, {}}};
    std::vector<Graphic*> graphics;
    while (!stack.empty()) {
        const Visit at = stack.back();
        Transform* t = at.t;
        stack.pop_back();
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) continue;
        if (t != sorting->transform())
            if (auto* nested = go->GetComponent<Canvas>();
                nested && nested->isActiveAndEnabled() && nested->sortingCanvas() == nested)
                continue;
        const Mask* mask = go->GetComponent<Mask>();
        if (mask && !mask->isActiveAndEnabled()) mask = nullptr;
        Visit here = at;
        const RectTransform* rt = go->GetComponent<RectTransform>();
        if (const RectMask2D* rectMask = go->GetComponent<RectMask2D>();
            rt && rectMask && rectMask->isActiveAndEnabled()) {
            const Rect own = ScreenRect(*rt, cam);
            here.clip = here.clipped ? Intersect(here.clip, own) : own;
            here.clipped = true;
        }
        go->GetComponents(graphics);
        for (Graphic* g : graphics) {
            if (!g->isActiveAndEnabled()) continue;
            const CanvasGroup::State state = CanvasGroup::StateOf(go);
            UIDrawItem item;
            item.graphic = g;
            item.canvas = root;
            item.alpha = state.alpha;
            item.blocksRaycasts = state.blocksRaycasts;
            item.sortingOrder = sorting->sortingOrder;
            // items_ is cleared once for all canvases, so depth runs on from one canvas to the
            // next and equals the item's index.
            item.depth = static_cast<int>(items_.size());
            item.drawn = !mask || mask->showMaskGraphic;
            item.clipped = here.clipped;
            item.clip = here.clip;
            items_.push_back(item);
        }
        // Starts from the clip that already includes this object's RectMask2D. The Mask's
        // rectangle is added for the children only, so it does not cut the graphics of its own
        // object.
        Visit child{nullptr, here.clipped, here.clip};
        if (mask && rt) {
            const Rect own = ScreenRect(*rt, cam);
            child.clip = child.clipped ? Intersect(child.clip, own) : own;
            child.clipped = true;
        }
        const auto& children = t->children();
        // Pushed last to first, so the first child is popped first and its whole subtree comes
        // before the next sibling.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            child.t = *it;
            stack.push_back(child);
        }
    }
}

namespace {
// Rounds to the nearest step, so 0.5 gives 128. NaN and both infinities become 0, which keeps them
// away from lround.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(std::isfinite(v) ? v : 0.0f) * 255.0f));
}
}  // namespace

void UISystem::Draw(RenderDevice& device) {
    const float w = static_cast<float>(device.width()), h = static_cast<float>(device.height());
    UpdateLayout({w, h});
    drawnTriangles_ = 0;
    UIMesh mesh;
    std::vector<ScreenVertex> verts;
    // A copy, so that the loop stays valid if a graphic or an effect causes items_ to be rebuilt.
    auto items = items_;
    for (const UIDrawItem& item : items) {
        Graphic* g = item.graphic.get();
        Canvas* root = item.canvas.get();
        if (!g || !root || !item.drawn || item.alpha <= 0.0f) continue;
        mesh.Clear();
        g->OnPopulateMesh(mesh);
        if (g->GetComponent<BaseMeshEffect>())
            for (BaseMeshEffect* effect : g->gameObject()->GetComponents<BaseMeshEffect>())
                if (effect->isActiveAndEnabled()) effect->ModifyMesh(mesh);
        if (mesh.indices.empty()) continue;
        const auto n = static_cast<std::int32_t>(mesh.vertices.size());
        // Checked after the effects, since they may change the indices too. With 4 vertices only 0
        // to 3 are valid, and one bad index drops the whole mesh.
        if (std::any_of(mesh.indices.begin(), mesh.indices.end(),
                        [n](std::int32_t i) { return i < 0 || i >= n; })) {
            Log::Errorf("UI graphic {} made a mesh with indices out of range; not drawn", g->name());
            continue;
        }
        const Matrix4x4& m = g->transform()->localToWorldMatrix();
        const Camera* cam = root->eventCamera();
        const Color tint = g->canvasRendererColor();
        verts.resize(mesh.vertices.size());
        bool finite = true;
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const UIVertex& v = mesh.vertices[i];
            const Vector3 world = Vector3(m * Vector4(v.position, 0.0f, 1.0f));
            Vector2 s{world.x, world.y};
            if (cam) {
                const Vector3 sp = cam->WorldToScreenPoint(world);
                s = {sp.x, sp.y};
            }
            finite = finite && std::isfinite(s.x) && std::isfinite(s.y);
            // The device counts y downwards: on a screen 1080 high, y 1000 becomes 80. The
            // texture's v is turned over likewise, and the group's alpha scales the alpha channel
            // alone.
            verts[i] = {s.x,
                        h - s.y,
                        Byte(v.color.r * tint.r),
                        Byte(v.color.g * tint.g),
                        Byte(v.color.b * tint.b),
                        Byte(v.color.a * tint.a * item.alpha),
                        v.uv.x,
                        1.0f - v.uv.y};
        }
        if (!finite) continue;  // degenerate transform: nothing sensible to draw
        DeviceRect clip;
        if (item.clipped) {
            if (item.clip.width <= 0.0f || item.clip.height <= 0.0f) continue;  // an empty mask shows nothing
            // Rounds outwards so that partly covered pixels stay, and yMax becomes the top edge.
            // With h 1080 and y from 100.5 to 200.25, the top is 879, the bottom 980 and the
            // height 101.
            const int x0 = static_cast<int>(std::floor(item.clip.xMin()));
            const int y0 = static_cast<int>(std::floor(h - item.clip.yMax()));
            clip = {x0, y0, static_cast<int>(std::ceil(item.clip.xMax())) - x0,
                    static_cast<int>(std::ceil(h - item.clip.yMin())) - y0};
        }
        device.DrawGeometry(g->mainTexture(), DeviceBlend::Alpha, verts, mesh.indices,
                            item.clipped ? &clip : nullptr);
        drawnTriangles_ += static_cast<int>(mesh.indices.size() / 3);
    }
}

}  // namespace engine
