#pragma once
// The root of a UI tree and its drawing order. A root canvas in screen
// space sizes its rectangle to the screen (divided by its scale factor);
// in overlay mode world units are screen pixels (y up). A nested canvas
// draws with its parent unless it overrides the sorting.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = 100.0f;
    bool overrideSorting = false;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    float referencePixelsPerUnit = 100.0f;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws with (itself when root or
    // overriding).
    Canvas* sortingCanvas() const;
    // Screen pixels per canvas unit (set by a CanvasScaler, else as set).
    float scaleFactor() const;
    void SetScaleFactor(float f);
    // The render mode in effect (a nested canvas follows its root).
    RenderMode effectiveRenderMode() const;
    // The camera that maps this canvas to the screen; null in overlay mode.
    Camera* eventCamera() const;
    RectTransform* rectTransform() const;

    // A world point of this canvas in screen pixels (y up).
    Vector2 WorldToScreen(const Vector3& world) const;

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
