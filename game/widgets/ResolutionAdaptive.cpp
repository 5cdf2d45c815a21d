/*
 * Adapts the camera once, at start, by comparing the screen's aspect with the design's. Start
 * always runs the field of view path and adds the orthographic path only for an assigned
 * orthographic camera. Both paths share one check of the sizes they divide by.
 */
#include "game/widgets/ResolutionAdaptive.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ResolutionAdaptive);

void ResolutionAdaptive::Fields(engine::FieldVisitor& v) {
    v.Field("camera", camera);
    v.Field("width", width);
    v.Field("height", height);
    v.Field("baseFieldOfView", baseFieldOfView);
}

void ResolutionAdaptive::Start() {
    MainCameraAdjust2();
    // The call above changes only the field of view, so the orthographic size read here is still
    // the original one.
    if (camera && camera->orthographic) MainCameraAdjust();
}

bool ResolutionAdaptive::ScreenAndDesignValid() const {
    if (width > 0.0f && height > 0.0f && engine::Screen::width() > 0 && engine::Screen::height() > 0)
        return true;
    engine::Log::Errorf("ResolutionAdaptive: no view change for a design of {} x {} on a {} x {} screen",
                        width, height, engine::Screen::width(), engine::Screen::height());
    return false;
}

void ResolutionAdaptive::MainCameraAdjust2() {
    engine::Camera* cam = camera.get();
    if (!cam) {
        engine::Log::Warning("ResolutionAdaptive: no camera to adapt");
        return;
    }
    const int sw = engine::Screen::width(), sh = engine::Screen::height();
    // Tested before the design size is checked, so this screen gets its fixed view even when width
    // or height is 0.
    if (sw == kSpecialWidth && sh == kSpecialHeight) {
        cam->fieldOfView = kSpecialFieldOfView;
        return;
    }
    if (!ScreenAndDesignValid()) return;
    const float screenW = static_cast<float>(sw), screenH = static_cast<float>(sh);
    // c is the screen's height in design units once its width is fitted to the design's. With a
    // 1080 x 1920 design on a 1080 x 2400 screen, c = 2400, r = 1.25 and the view is multiplied by
    // 1.125. A screen that is not taller gives c = height, so r = 1 and no change.
    const float c = screenH / screenW > height / width ? width / screenW * screenH : height;
    const float r = c / height;
    // Works on the current value, so each further call would multiply the view again.
    cam->fieldOfView *= r > 1.0f ? kTallDamping * r : r;
}

void ResolutionAdaptive::MainCameraAdjust() {
    engine::Camera* cam = camera ? camera.get() : engine::Camera::main();
    if (!cam) {
        engine::Log::Warning("ResolutionAdaptive: no camera to adapt");
        return;
    }
    if (!ScreenAndDesignValid()) return;
    baseFieldOfView = cam->orthographic ? cam->orthographicSize : cam->fieldOfView;
    const float q = (width / height) / (static_cast<float>(engine::Screen::width()) /
                                        static_cast<float>(engine::Screen::height()));
    // For the same sizes q = 0.5625 / 0.45 = 1.25, and a size of 5 becomes 6.25. On a wider screen
    // q is below 1 and the maximum keeps the current view.
    const float view = std::max(baseFieldOfView, q * baseFieldOfView);
    if (cam->orthographic)
        cam->orthographicSize = view;
    else
        cam->fieldOfView = view;
    engine::Log::Infof("ResolutionAdaptive: view ratio {}", q);
}

}  // namespace game
