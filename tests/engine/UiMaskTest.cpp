// A RectMask2D cuts what its descendants draw to its rectangle, and the
// pointer outside it misses them.

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using namespace engine;

namespace {

// Sits on the same object as the image under test and counts the clicks the event system delivers
// to it. The count only grows, so callers compare it before and after.
class ClickCounter : public Component, public IPointerClickHandler {
    ENGINE_COMPONENT(ClickCounter)
public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// Each test starts with a red image larger than the masked viewport it hangs under. Drawing is
// checked through RedAt and pointer hits through ClicksAt, with the same screen coordinates for
// both.
class UiMaskTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The screen and the device have the same size, so canvas units, pointer positions and
        // pixels agree.
        Screen::SetSize(200, 200);
        device = RenderDevice::CreateHeadless(200, 200);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the
        // pointers set below without checking them.
        ASSERT_NE(device, nullptr);
        Runtime::Get().GetSystem<RenderSystem>().SetDevice(device);
        GameObject* cam = GameObject::Create("cam");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        // On black, the red channel is high only where the content was drawn.
        cam->AddComponent<Camera>()->backgroundColor = Color::Black();

        Canvas* canvas = ui_test::MakeCanvas();
        // A 100 x 100 viewport in the middle of the screen (50..150) over a
        // 180 x 180 red content image.
        viewport = ui_test::MakeRect(canvas->transform(), "viewport", {.5f, .5f}, {.5f, .5f}, {.5f, .5f},
                                     {100, 100}, {0, 0});
        mask = viewport->gameObject()->AddComponent<RectMask2D>();
        // Centred at 100, the content spans 10 to 190 and sticks out 40 beyond the viewport on
        // each side; that ring is what the mask must cut.
        content = ui_test::MakeImage(viewport->transform(), "content", {180, 180}, {0, 0}, Color::Red());
        clicks = content->gameObject()->AddComponent<ClickCounter>();
    }
    // Runs a frame first, so changes made since the last call are in the picture. A failed
    // readback counts as not red.
    bool RedAt(int x, int y) {
        Frames(1);
        auto screen = device->ReadPixels();
        return screen && screen->GetPixel(x, y).r > 0.5f;
    }
    // A press and a release at the same point make one click. Returning the difference lets a test
    // call this repeatedly.
    int ClicksAt(float x, float y) {
        const int before = clicks->clicks;
        EventSystem::current().ProcessPointer(EventSystem::kMousePointerId, {x, y}, true);
        EventSystem::current().ProcessPointer(EventSystem::kMousePointerId, {x, y}, false);
        return clicks->clicks - before;
    }
    std::shared_ptr<RenderDevice> device;
    RectTransform* viewport = nullptr;
    RectMask2D* mask = nullptr;
    Image* content = nullptr;
    ClickCounter* clicks = nullptr;
};

TEST_F(UiMaskTest, ClipsDrawingToItsRectangle) {
    struct Case {
        int x, y;
        bool red;
    };
    // The mask spans 50 to 150: 52 and 147 are just inside, 47 and 153 just outside. All the
    // points lie on the content, so a false can only come from clipping.
    const Case cases[] = {{100, 100, true},  {52, 52, true},  {147, 147, true}, {47, 100, false},
                          {100, 153, false}, {20, 20, false}, {180, 100, false}};
    for (const Case& c : cases) EXPECT_EQ(RedAt(c.x, c.y), c.red) << c.x << ", " << c.y;

    // Nested masks clip to their overlap: a second one over the right half.
    auto* inner =
        ui_test::MakeRect(viewport->transform(), "inner", {.5f, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    // The inner rectangle runs from the viewport's middle to its right edge, x from 100 to 150. So
    // 75 is inside the outer mask only, and 125 inside both.
    inner->gameObject()->AddComponent<RectMask2D>();
    content->transform()->SetParent(inner->transform(), false);
    EXPECT_FALSE(RedAt(75, 100)) << "left half, outside the inner mask";
    EXPECT_TRUE(RedAt(125, 100));

    // The point at x = 40 is outside both masks, so both must be off for it to show.
    mask->SetEnabled(false);
    inner->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_TRUE(RedAt(40, 100)) << "unmasked";
}

TEST_F(UiMaskTest, PointerOutsideTheMaskMissesTheClippedGraphic) {
    // Shows first that a click reaches the counter at all; without it the zero below would prove
    // nothing.
    EXPECT_EQ(ClicksAt(100, 100), 1);
    EXPECT_EQ(ClicksAt(20, 100), 0) << "on the content, but outside the mask";
    // Disabling the mask must lift its limit on the pointer as well as on drawing.
    mask->SetEnabled(false);
    EXPECT_EQ(ClicksAt(20, 100), 1);
}

TEST_F(UiMaskTest, AnEmptyMaskHidesEverything) {
    // A mask with no area must not be taken for no mask. The point tested is its centre, on the
    // content.
    viewport->SetSizeDelta({0, 0});
    EXPECT_FALSE(RedAt(100, 100));
    EXPECT_EQ(ClicksAt(100, 100), 0);
}

}  // namespace
