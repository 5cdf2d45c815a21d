// A mask clips its children's drawing and hit tests to its rectangle, and
// hides its own graphic unless asked to show it.

#include "engine/core/Runtime.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using namespace engine;

namespace {

// Puts a wide bar inside a masked window and checks the scene two ways, by reading back drawn
// pixels and by sending pointer events to the buttons on both objects. The test points are chosen
// to lie in one rectangle and not the other. A frame has to run before pixels are read, both at
// the start and after the mask's setting changes.
class MaskTest : public test_support::EngineTest {};

TEST_F(MaskTest, ChildrenAreDrawnAndHitOnlyInsideTheMask) {
    auto device = RenderDevice::CreateHeadless(200, 200);
    ASSERT_NE(device, nullptr);
    Runtime::Get().GetSystem<RenderSystem>().SetDevice(device);
    Screen::SetSize(200, 200);
    Canvas* canvas = ui_test::MakeCanvas();
    // A 100 x 100 window in the middle over a bar that runs past its sides.
    Image* window = ui_test::MakeImage(canvas->transform(), "window", {100, 100}, {0, 0}, Color::Red());
    auto* mask = window->gameObject()->AddComponent<Mask>();
    mask->showMaskGraphic = false;
    // Centred on the 200 x 200 screen, the window covers 50 to 150 both ways and the bar 10 to 190
    // by 80 to 120, so x = 30 is on the bar but outside the window.
    Image* bar = ui_test::MakeImage(window->transform(), "bar", {180, 40}, {0, 0}, Color::Green());
    int windowClicks = 0, barClicks = 0;
    window->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++windowClicks; });
    bar->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++barClicks; });
    Frames(1);

    auto shot = device->ReadPixels();
    auto green = [&](int x, int y) { return shot->GetPixel(x, y).g > 0.5f; };
    auto dark = [&](int x, int y) {
        const Color c = shot->GetPixel(x, y);
        return c.r + c.g + c.b < 0.1f;
    };
    EXPECT_TRUE(green(100, 100));
    EXPECT_TRUE(green(55, 100));
    EXPECT_TRUE(dark(30, 100)) << "the bar is cut at the window's left edge";
    EXPECT_TRUE(dark(170, 100)) << "and at its right edge";
    EXPECT_TRUE(dark(100, 60)) << "the window's own graphic is hidden";

    // A click is a press followed by a release at the same point.
    auto click = [](float x, float y) {
        EventSystem::current().ProcessPointer(-1, {x, y}, true);
        EventSystem::current().ProcessPointer(-1, {x, y}, false);
    };
    click(30, 100);
    EXPECT_EQ(barClicks, 0) << "no hit on the bar outside the window";
    click(100, 100);
    EXPECT_EQ(barClicks, 1);
    // y = 140 is past the bar's end at 120 but within the window's at 150, so the window's button
    // takes this click.
    click(100, 140);
    EXPECT_EQ(windowClicks, 1) << "the hidden graphic still takes the pointer";

    mask->showMaskGraphic = true;
    Frames(1);
    shot = device->ReadPixels();
    EXPECT_GT(shot->GetPixel(100, 60).r, 0.5f);
}

}  // namespace
