#pragma once
// Base of everything a canvas draws: colour, hit testing (raycastTarget)
// and the mesh in its rectangle's local space.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Insets of the hit area from the rectangle (left, bottom, right, top,
    // local units); negative values grow it. Set by code (press feedback).
    Vector4 raycastPadding{0.0f};

    void Fields(FieldVisitor& v) override;
    void Awake() override;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above (or on) this object.
    Canvas* canvas() const;

    // Fills `mesh` for this frame (local space, colours before the canvas
    // tint and groups' alpha).
    virtual void OnPopulateMesh(UIMesh& mesh);
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

    // Whether `screenPoint` (pixels, y up) falls on this graphic, seen
    // through `eventCamera` (null for overlay canvases).
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

    // A tint on top of `color` (what button transitions change).
    const Color& canvasRendererColor() const { return tint_; }
    void SetCanvasRendererColor(const Color& c) { tint_ = c; }
    void CrossFadeColor(const Color& target, float /*duration*/, bool /*ignoreTimeScale*/, bool useAlpha);

private:
    Color tint_ = Color::White();
};

}  // namespace engine
