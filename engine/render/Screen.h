#pragma once
// The size of the screen (window or headless target) in pixels.

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height);
};

}  // namespace engine
