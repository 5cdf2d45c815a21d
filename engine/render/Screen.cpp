/*
 * Holds one process-wide screen size, 540 by 960 until SetSize changes it; sides of zero or less
 * are ignored.
 */
#include "engine/render/Screen.h"

namespace engine {
namespace {
int w = 540, h = 960;
}
int Screen::width() {
    return w;
}
int Screen::height() {
    return h;
}
float Screen::dpi() {
    return 160.0f;
}
void Screen::SetSize(int width, int height) {
    if (width > 0) w = width;
    if (height > 0) h = height;
}
}  // namespace engine
