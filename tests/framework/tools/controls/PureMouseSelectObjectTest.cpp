// Pointer selection through the main camera on button release, and the drag
// rectangle drawn in screen pixels while the left button is held.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Texture.h"
#include "framework/tools/controls/PureMouseSelectObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Offscreen.h"

using namespace engine;
using Corvane::PureMouseSelectObject;

namespace {

// Sends clicks and drags to a selector on a 200 by 150 offscreen target and checks what it picks,
// which pointer positions it records and which pixels it paints. SetUp creates the target, the
// camera and the selector, and Crate adds boxes to aim at. The pointer is placed before the button
// changes, and a frame runs between press and release, so that the selector meets both changes at
// a known position.
constexpr int kTerrain = 8;
const Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

class PureMouseSelectObjectTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        device = test_support::UseOffscreen(200, 150);
        test_support::AddMainCamera(Color::Black());  // 15 pixels a unit
        LayerMask::SetLayerName(kTerrain, "Terrain");
        selector = GameObject::Create("Selector")->AddComponent<PureMouseSelectObject>();
        selector->isDebug = true;
    }
    // At 15 pixels a unit a crate is 30 pixels wide. The origin falls on the screen's centre (100,
    // 75), and a crate at x = 4 is centred on 100 + 4 * 15 = 160.
    GameObject* Crate(const char* name, const Vector3& position, int layer) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(position);
        g->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        g->SetLayer(layer);
        return g;
    }
    void Click(int button, const Vector2& at) {
        InputSystem::InjectMousePosition(at);
        InputSystem::InjectMouseButton(button, true);
        Frames(1);
        InputSystem::InjectMouseButton(button, false);
        Frames(1);
    }
    std::shared_ptr<RenderDevice> device;
    PureMouseSelectObject* selector = nullptr;
};

TEST_F(PureMouseSelectObjectTest, ReleasingEitherButtonSelectsWhatIsUnderThePointer) {
    Crate("Rock", {0, 0, 0}, kTerrain);
    Crate("Cloud", {4, 0, 0}, 0);  // on a layer it does not look at
    struct Case {
        const char* what;
        int button;
        Vector2 at;
        bool overUI;
        const char* selected;  // null: nothing selected
        const char* logged;    // null: nothing logged
    };
    // Three outcomes are told apart: a hit sets selectObj and logs its name, a miss logs a message
    // and selects nothing, and a click over the UI or with the middle button does neither.
    const Case cases[] = {
        {"left on the rock", 0, {100, 75}, false, "Rock", "Rock"},
        {"right on the rock", 1, {100, 75}, false, "Rock", "Rock"},
        {"right on nothing", 1, {20, 20}, false, nullptr, "没有选择任何物体"},
        {"left on the default layer", 0, {160, 75}, false, nullptr, "没有选择任何物体"},
        {"left on the rock over the UI", 0, {100, 75}, true, nullptr, nullptr},
        {"middle on the rock", 2, {100, 75}, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An ignored click leaves selectObj alone, so a pick from the pass before would otherwise
        // look like this one's result.
        selector->selectObj = nullptr;
        log().Clear();
        // The flag is captured by value, so the installed function does not depend on the loop
        // variable after this pass.
        Input::SetPointerOverUI([ui = c.overUI](int) { return ui; });
        Click(c.button, c.at);
        if (c.selected) {
            ASSERT_TRUE(selector->selectObj);
            EXPECT_EQ(selector->selectObj->name(), c.selected);
        } else {
            EXPECT_FALSE(selector->selectObj);
        }
        if (c.logged)
            EXPECT_TRUE(log().Contains(c.logged));
        else
            EXPECT_EQ(log().Count(LogType::Info), 0);
    }
}

TEST_F(PureMouseSelectObjectTest, LeftButtonTracksItsPressAndRelease) {
    InputSystem::InjectMousePosition({30, 40});
    InputSystem::InjectMouseButton(0, true);
    Frames(1);
    EXPECT_TRUE(selector->mouseDown);
    EXPECT_EQ(selector->mouseStartPosition, Vector2(30, 40));
    // Move and release arrive in the same frame, so the end position must be the new point, not
    // the one from the frame before.
    InputSystem::InjectMousePosition({90, 60});
    InputSystem::InjectMouseButton(0, false);
    Frames(1);
    EXPECT_FALSE(selector->mouseDown);
    EXPECT_TRUE(selector->mouseUp);
    EXPECT_EQ(selector->mouseEndPosition, Vector2(90, 60));
    EXPECT_EQ(selector->mousePosition, Vector2(90, 60));
}

TEST_F(PureMouseSelectObjectTest, DragRectangleIsDrawnWhileHeldWithAMaterial) {
    auto pixel = [&](int x, int y) { return device->ReadPixels()->GetPixel(x, y); };
    // The first frame fixes the start corner at (20, 20), the second stretches the rectangle to
    // (120, 100). The button stays down, so the caller has to release it before the next drag can
    // begin with a new press.
    auto drag = [&] {
        InputSystem::InjectMousePosition({20, 20});
        InputSystem::InjectMouseButton(0, true);
        Frames(1);
        InputSystem::InjectMousePosition({120, 100});
        Frames(1);
    };
    // No material: nothing is drawn.
    drag();
    EXPECT_TRUE(test_support::Near(pixel(70, 20), Color::Black()));
    InputSystem::InjectMouseButton(0, false);
    Frames(1);

    selector->drawMat = std::make_shared<Material>();
    drag();
    // The middles of the four edges, with x = (20 + 120) / 2 = 70 and y = (20 + 100) / 2 = 60,
    // then two opposite corners.
    for (auto [x, y] : {std::pair{70, 20}, {70, 100}, {20, 60}, {120, 60}, {20, 20}, {120, 100}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_TRUE(test_support::Near(pixel(x, y), kYellow));
    }
    // The centre and a point two pixels inside an edge stay black: the rectangle is a thin
    // outline, not a fill.
    EXPECT_TRUE(test_support::Near(pixel(70, 60), Color::Black()));
    EXPECT_TRUE(test_support::Near(pixel(70, 22), Color::Black()));

    InputSystem::InjectMouseButton(0, false);
    Frames(1);
    // The material is still set, so it is the release that removes the outline.
    EXPECT_TRUE(test_support::Near(pixel(70, 20), Color::Black()));
}

}  // namespace
