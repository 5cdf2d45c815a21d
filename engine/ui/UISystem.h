#pragma once
// Lays out and draws the canvases after the scene (a post-render hook of
// the render system): root canvases in screen space fill the screen, the
// layout groups and size fitters arrange their rectangles, and
// every graphic is drawn in canvas order (camera and world canvases, then
// overlays; by sorting layer, sorting order, then first enabled), each
// canvas's graphics in hierarchy order. The same order decides hit tests.

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace engine {

class Canvas;
class Graphic;
class RenderDevice;

struct UIDrawItem {
    Handle<Graphic> graphic;
    Handle<Canvas> canvas;  // the root canvas that maps it to the screen
    float alpha = 1.0f;     // of the canvas groups above
    bool blocksRaycasts = true;
    int sortingOrder = 0;
    int depth = 0;         // position in drawing order
    bool clipped = false;  // by a RectMask2D above: drawn and hit only inside clipRect
    Rect clipRect;         // screen pixels, y up
};

class UISystem : public EngineSystem {
public:
    UISystem();
    ~UISystem() override;
    // Before the render system, so that the hook is in place for its frame.
    int Order() const override { return 900; }
    void OnRender() override;

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);

    // Sizes the root canvases to the screen and applies every rectangle's
    // layout; rebuilds the drawing order.
    void UpdateLayout();
    void UpdateLayout(const Vector2& screenSize);
    const std::vector<UIDrawItem>& drawItems() const { return items_; }

    // Draws every canvas into the device (the render hook calls it).
    void Draw(RenderDevice& device);
    int drawnTriangles() const { return drawnTriangles_; }

private:
    void DriveRootCanvas(Canvas& c, const Vector2& screen);
    void Collect(Canvas* sorting, Canvas* root);

    std::vector<Handle<Canvas>> canvases_;  // enabled, in enable order
    std::vector<UIDrawItem> items_;
    int hook_ = 0;
    int drawnTriangles_ = 0;
};

}  // namespace engine
