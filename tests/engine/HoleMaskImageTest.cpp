// The hole mask image (its rectangle less a circle or a rectangle, read
// from its material in the root canvas's units) and the raycast filters
// that the event system asks before a graphic takes a press.

#include "engine/ui/HoleMaskImage.h"

#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using namespace engine;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The covered share of `mesh` within 1% of `area`, no vertex outside `rect`.
void ExpectCovers(const UIMesh& mesh, const Rect& rect, float area) {
    // The tolerance is a share of the rectangle's area and not of the expected one, so it also
    // works where nothing should be left. For 400 x 400 it is 1600 square units, which leaves room
    // for a circle built from straight edges.
    EXPECT_NEAR(mesh.Area(), area, rect.width * rect.height * 0.01f);
    for (const UIVertex& v : mesh.vertices) {
        EXPECT_GE(v.position.x, rect.xMin());
        EXPECT_LE(v.position.x, rect.xMax());
        EXPECT_GE(v.position.y, rect.yMin());
        EXPECT_LE(v.position.y, rect.yMax());
    }
}

TEST(HoleMaskImageMesh, CircleHolesAreCutAndClippedToTheRectangle) {
    const Rect rect{-200, -200, 400, 400};
    const float full = 160000.0f, nan = std::nanf("");
    struct Case {
        const char* what;
        Vector2 centre;
        float radius;
        float area;
    };
    // A centre on an edge or a corner leaves a half or a quarter of the disc inside, so only that
    // part is taken off. In the covering case the farthest corner, (-200, -200), is about 424 from
    // the centre, less than the radius of 450. A radius that is zero, negative or not a number, or
    // a centre that is not a number, cuts nothing.
    const Case cases[] = {
        {"inside", {50, -20}, 60, full - kPi * 3600},
        {"half over the right edge", {200, 0}, 100, full - kPi * 10000 / 2},
        {"a quarter over a corner", {200, 200}, 100, full - kPi * 10000 / 4},
        {"covering the whole rectangle", {100, 100}, 450, 0},
        {"clear of the rectangle", {500, 0}, 100, full},
        {"radius zero", {0, 0}, 0, full},
        {"negative radius", {0, 0}, -50, full},
        {"no number as radius", {0, 0}, nan, full},
        {"no number as centre", {nan, 0}, 50, full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIMesh mesh;
        HoleMaskImage::CircleHoleMesh(mesh, rect, c.centre, c.radius, Color::Black());
        ExpectCovers(mesh, rect, c.area);
    }
    // The width is zero here, so the mesh must stay without vertices instead of getting flat
    // triangles.
    UIMesh none;
    HoleMaskImage::CircleHoleMesh(none, {0, 0, 0, 100}, {0, 0}, 10, Color::Black());
    EXPECT_TRUE(none.vertices.empty()) << "an empty rectangle draws nothing";
}

TEST(HoleMaskImageMesh, RectangleHolesAreCutAndClippedToTheRectangle) {
    const Rect rect{-200, -200, 400, 400};
    const float full = 160000.0f;
    struct Case {
        const char* what;
        Vector2 centre;
        Vector2 half;
        float area;
    };
    // The second vector holds half sizes, so {40, 20} cuts 80 x 40. Over the top edge the hole
    // spans y 170 to 210 and is clipped at 200, which leaves 100 x 30. Over the left edge it spans
    // x -230 to -190 and is clipped at -200, which leaves 10 x 100. A half size of zero or below
    // cuts nothing.
    const Case cases[] = {
        {"inside", {100, 100}, {40, 20}, full - 80 * 40},
        {"over the top edge", {0, 190}, {50, 20}, full - 100 * 30},
        {"over the left edge", {-210, 0}, {20, 50}, full - 10 * 100},
        {"covering the whole rectangle", {0, 0}, {300, 300}, 0},
        {"clear of the rectangle", {0, 400}, {50, 50}, full},
        {"no width", {0, 0}, {0, 50}, full},
        {"negative height", {0, 0}, {50, -50}, full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIMesh mesh;
        HoleMaskImage::RectHoleMesh(mesh, rect, c.centre, c.half, Color::Black());
        ExpectCovers(mesh, rect, c.area);
    }
}

class HoleMaskImageTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(400, 400);
        canvas = ui_test::MakeCanvas();
    }
    // These tests run no frames, so the layout is brought up to date by hand before a rectangle is
    // read or a click is sent.
    static void Layout() { Runtime::Get().GetSystem<UISystem>().UpdateLayout(); }
    // Sends a press and a release at the same point straight to the current event system, without
    // going through the input queue.
    static void Click(Vector2 at) {
        EventSystem::current().ProcessPointer(EventSystem::kMousePointerId, at, true);
        EventSystem::current().ProcessPointer(EventSystem::kMousePointerId, at, false);
    }
    Canvas* canvas = nullptr;
};

TEST_F(HoleMaskImageTest, TheMaterialsShaderAndParametersPlaceTheHoleInCanvasUnits) {
    // A 200 x 200 image right of the canvas's centre; holes centred on it.
    RectTransform* rt = ui_test::MakeRect(canvas->transform(), "mask", {.5f, .5f}, {.5f, .5f}, {.5f, .5f},
                                          {200, 200}, {100, 0});
    auto* image = rt->gameObject()->AddComponent<HoleMaskImage>();
    Layout();
    // This rectangle is in the image's own space, the same space as the mesh vertices that are
    // held against it.
    const Rect rect = image->rectTransform()->rect();
    struct Case {
        const char* what;
        const char* shader;  // null: no material
        float area;
    };
    // The circle takes off pi * 50 * 50 and the rectangle, from half sizes 30 and 10, takes off 60
    // x 20. With another shader, or with no material, the image stays whole.
    const Case cases[] = {
        {"circle", HoleMaskImage::kCircleShader, 40000 - kPi * 2500},
        {"rectangle", HoleMaskImage::kRectShader, 40000 - 60 * 20},
        {"another shader", "UI/Default", 40000},
        {"no material", nullptr, 40000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image->material = c.shader ? std::make_shared<Material>(c.shader) : nullptr;
        if (image->material) {
            // (100, 0) is the image's centre in canvas units. Read in the image's own units it
            // would lie on the right edge, and only half of the circle would be cut, far outside
            // the 1% tolerance.
            image->material->SetVector(HoleMaskImage::kCenter, {100, 0, 0, 0});
            image->material->SetFloat(HoleMaskImage::kRadius, 50);
            image->material->SetFloat(HoleMaskImage::kHalfWidth, 30);
            image->material->SetFloat(HoleMaskImage::kHalfHeight, 10);
        }
        UIMesh mesh;
        image->OnPopulateMesh(mesh);
        ExpectCovers(mesh, rect, c.area);
    }
    // A copy keeps the parameters.
    image->material = std::make_shared<Material>(HoleMaskImage::kCircleShader);
    // The centre is left unset on this material, which the last two checks rely on: the copy reads
    // it as zero and still reports that it is not there.
    image->material->SetFloat(HoleMaskImage::kRadius, 50);
    const auto copy = Material::CopyOf(*image->material);
    EXPECT_EQ(copy->GetFloat(HoleMaskImage::kRadius), 50.0f);
    EXPECT_EQ(copy->GetVector(HoleMaskImage::kCenter), Vector4(0.0f)) << "an unset parameter reads zero";
    EXPECT_FALSE(copy->HasProperty(HoleMaskImage::kCenter));
}

// Takes presses only on the right half of the screen.
class RightHalfFilter : public Component, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(RightHalfFilter)
public:
    // Works on screen pixels and ignores the camera; x = 200 itself belongs to the half that takes
    // presses.
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera*) const override {
        return screenPoint.x >= 200;
    }
};

TEST_F(HoleMaskImageTest, AFilterAboveAGraphicDecidesWhereItTakesPresses) {
    RectTransform* panel =
        ui_test::MakeRect(canvas->transform(), "panel", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    // The image is as large as the screen, so both test points lie on it and only the filter can
    // make the outcome differ.
    Image* image = ui_test::MakeImage(panel->transform(), "button", {400, 400}, {0, 0});
    int clicks = 0;
    image->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // The filter sits on the parent and not on the button's own object, so the test passes only if
    // filters further up the hierarchy are asked too.
    auto* filter = panel->gameObject()->AddComponent<RightHalfFilter>();
    Layout();
    struct Case {
        const char* what;
        bool filterOn;
        Vector2 at;
        int clicks;
    };
    const Case cases[] = {
        {"left, filtered", true, {100, 200}, 0},
        {"right, filtered", true, {300, 200}, 1},
        {"left, the filter disabled", false, {100, 200}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Disabling the component must take the filter out of the decision: the point on the left
        // that was refused in the first case then counts as a click.
        filter->SetEnabled(c.filterOn);
        // The count starts again for each case, so the expected numbers do not add up from row to
        // row.
        clicks = 0;
        Click(c.at);
        EXPECT_EQ(clicks, c.clicks);
    }
}

}  // namespace
