// Rectangle layout under anchors and pivots, the canvas scaler, and image
// fill geometry.

#include <cmath>
#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using namespace engine;

namespace {

// The layout tests call UpdateLayout by hand with a chosen screen size, then read the results back
// from the rectangles and the canvas, so they need no device, camera or frame. The mesh tests
// further down skip this fixture and give the ImageMesh builders plain rectangles.
class UiLayoutTest : public test_support::EngineTest {
protected:
    UISystem& ui() { return Runtime::Get().GetSystem<UISystem>(); }
};

// EXPECT rather than ASSERT, so a wrong x doesn't hide a wrong y, and the rows after a failing one
// still run. The label is what identifies the row in the output.
void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// Corner 0 is taken as the bottom left. The result is in world units, which equal screen pixels
// with the origin at the screen's bottom left while the canvas scale is 1.
Vector2 BottomLeft(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[0].x, c[0].y};
}

TEST_F(UiLayoutTest, AnchorsPivotSizeAndPositionPlaceTheRectangle) {
    // The first row of vectors is the input; the second is the expected result, with the corner in
    // world space and the size in the rectangle's own units.
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Vector2 bottomLeft, size;
    };
    // The pivot lands on the anchor plus the anchored position. For "centred" that is (400, 300) +
    // (10, 20) = (410, 320), and half the size less gives (360, 295). With anchors apart,
    // sizeDelta is added to the span between them: 800 - 20 = 780 and 600 - 20 = 580, which leaves
    // margins of 10.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {10, 20}, {360, 295}, {100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {-20, -20}, {0, 0}, {10, 10}, {780, 580}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 40}, {-5, -5}, {695, 555}, {100, 40}},
        {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 60}, {0, 0}, {0, 0}, {800, 60}},
        {"left pivot, offset", {0, .5f}, {0, .5f}, {0, .5f}, {200, 100}, {30, -100}, {30, 150}, {200, 100}},
    };
    Canvas* canvas = ui_test::MakeCanvas();
    // Gives the canvas its 800 x 600 size before children are placed. The loop reads each new
    // rectangle without another pass, so a child's geometry has to be right as soon as it is made.
    ui().UpdateLayout({800, 600});
    for (const Case& c : cases) {
        RectTransform* rt = ui_test::MakeRect(canvas->transform(), c.name, c.anchorMin, c.anchorMax, c.pivot,
                                              c.sizeDelta, c.anchoredPosition);
        ExpectNear(BottomLeft(rt), c.bottomLeft, c.name);
        ExpectNear(rt->rect().size(), c.size, c.name);
    }
}

TEST_F(UiLayoutTest, AnchoredPositionFollowsTransformMovesAndSurvivesResize) {
    Canvas* canvas = ui_test::MakeCanvas();
    ui().UpdateLayout({800, 600});
    RectTransform* panel =
        ui_test::MakeRect(canvas->transform(), "panel", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    RectTransform* corner =
        ui_test::MakeRect(panel->transform(), "corner", {1, 0}, {1, 0}, {1, 0}, {50, 50}, {-10, 10});

    // The corner's anchor is the panel's bottom right, (800, 0). Putting its pivot at (700, 100)
    // must therefore turn into the offset (-100, 100).
    corner->transform()->SetPosition({700, 100, 0});  // moved as a world point, as screens do in overlay mode
    ExpectNear(corner->anchoredPosition(), {-100, 100}, "derived from the move");

    ui().UpdateLayout({1000, 600});  // the screen widens; the corner keeps its offset from the right edge
    ExpectNear(corner->anchoredPosition(), {-100, 100}, "kept");
    // The anchor is now at x = 1000, the pivot 100 to its left, and the left edge another 50
    // further, at 850.
    ExpectNear(BottomLeft(corner), {1000 - 100 - 50, 100}, "moved with its anchor");

    // The clone has to carry the offset set by the move, not the (-10, 10) the corner was made
    // with. Both panels stretch over the same canvas, so the two corners must coincide.
    GameObject* copy = GameObject::Instantiate(panel->gameObject(), canvas->transform());
    ui().UpdateLayout({1000, 600});
    auto* copiedCorner = copy->transform()->GetChild(0)->GetComponent<RectTransform>();
    ASSERT_NE(copiedCorner, nullptr);
    ExpectNear(copiedCorner->anchoredPosition(), {-100, 100}, "clone");
    ExpectNear(BottomLeft(copiedCorner), BottomLeft(corner), "clone placement");
}

TEST_F(UiLayoutTest, CanvasScalerMatchesWidthOrHeight) {
    using Mode = CanvasScaler::ScreenMatchMode;
    struct Case {
        Vector2 screen;
        Mode mode;
        float match, factor;
    };
    // Against the 720 x 1280 reference, a 1080 x 2340 screen has the ratios 1.5 in width and about
    // 1.828 in height. Match 0 takes the width's, 1 the height's, and 0.5 their geometric mean,
    // about 1.656. Expand takes the smaller ratio and Shrink the larger; Shrink's row has match 0
    // and still expects the height's ratio.
    const Case cases[] = {
        {{1080, 1920}, Mode::MatchWidthOrHeight, 0.0f, 1.5f},
        {{1080, 1920}, Mode::MatchWidthOrHeight, 1.0f, 1.5f},
        {{1080, 2340}, Mode::MatchWidthOrHeight, 0.0f, 1.5f},
        {{1080, 2340}, Mode::MatchWidthOrHeight, 1.0f, 2340.0f / 1280.0f},
        {{1080, 2340}, Mode::MatchWidthOrHeight, 0.5f, std::sqrt(1.5f * 2340.0f / 1280.0f)},
        {{1080, 2340}, Mode::Expand, 0.0f, 1.5f},
        {{1080, 2340}, Mode::Shrink, 0.0f, 2340.0f / 1280.0f},
    };
    Canvas* canvas = ui_test::MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {720, 1280};
    // One scaler serves all rows, so each layout pass must work out the factor afresh from the
    // fields just set.
    for (const Case& c : cases) {
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        ui().UpdateLayout(c.screen);
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
        // The canvas is measured in its own units: 1080 x 2340 pixels at 1.5 make 720 x 1560. The
        // scale on its transform, checked next, turns these units back into pixels.
        ExpectNear(canvas->rectTransform()->rect().size(), c.screen / c.factor, "canvas size");
        EXPECT_NEAR(canvas->transform()->lossyScale().x, c.factor, 1e-4f);
    }
    // A reference width of zero gives no usable ratio. The factor must then be exactly 1, not
    // infinity or the previous row's value, and the log must say why.
    scaler->referenceResolution = {0, 1280};
    ui().UpdateLayout({1080, 1920});
    EXPECT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_TRUE(log().Contains("reference resolution"));
}

// Whether a point lies in any triangle of the mesh.
bool Covers(const UIMesh& m, Vector2 p) {
    // Takes the indices three at a time and stops before an incomplete last group, so an empty
    // mesh covers nothing.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                      c = m.vertices[m.indices[i + 2]].position;
        // Twice the signed area of the triangle o, u, v: positive when v is left of the line from
        // o to u, zero when it is on it.
        auto side = [](Vector2 o, Vector2 u, Vector2 v) {
            return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
        };
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        // Only mixed signs put the point outside. Zero counts as neither sign, so edges belong to
        // the triangle, and either winding works.
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

TEST(ImageMeshTest, FilledGeometryCoversTheFilledShare) {
    struct Case {
        FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        float area;       // share of the rectangle
        Vector2 in, out;  // unit-square points inside and outside the fill
    };
    // An amount that is not a number must fill nothing, as zero does.
    const float nan = std::nanf("");
    // Horizontal 0.3 from origin 0 fills u from 0 to 0.3, and from origin 1 u from 0.7 to 1, so
    // the in and out points lie just either side of the cut. The amount 1.5 must be clamped to 1.
    // Where the fill is full or empty, the point that can't exist is set outside the unit square.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.3f, 0, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
        {FillMethod::Horizontal, 0.3f, 1, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
        {FillMethod::Vertical, 0.7f, 0, true, 0.7f, {0.5f, 0.6f}, {0.5f, 0.8f}},
        {FillMethod::Vertical, 1.5f, 1, true, 1.0f, {0.5f, 0.1f}, {2.0f, 2.0f}},
        {FillMethod::Radial360, 0.25f, 0, true, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
        {FillMethod::Radial360, 0.25f, 0, false, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
        {FillMethod::Radial360, 0.125f, 2, true, 0.125f, {0.6f, 0.9f}, {0.4f, 0.9f}},
        {FillMethod::Radial360, 0.5f, 1, true, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        {FillMethod::Radial360, 1.0f, 0, true, 1.0f, {0.9f, 0.1f}, {1.5f, 0.5f}},
        {FillMethod::Radial90, 0.5f, 0, true, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {FillMethod::Radial180, 0.5f, 0, true, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {FillMethod::Radial360, 0.0f, 0, true, 0.0f, {2.0f, 2.0f}, {0.5f, 0.2f}},
        {FillMethod::Radial360, nan, 0, true, 0.0f, {2.0f, 2.0f}, {0.5f, 0.2f}},
    };
    // The uneven sides show that radial fills are measured in the unit square. An eighth of a turn
    // from the top there reaches the corner and covers 0.125 of the area; a true 45 degree cut in
    // this bar would cover only 312.5 of 10000, about 0.03.
    const Rect rect{-100, -25, 200, 50};  // a wide bar
    auto toRect = [&](Vector2 u) { return Vector2{rect.x + u.x * rect.width, rect.y + u.y * rect.height}; };
    for (const Case& c : cases) {
        UIMesh mesh;
        ImageMesh::Filled(mesh, rect, {0, 0, 1, 1}, c.method, c.amount, c.origin, c.clockwise,
                          Color::White());
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " amount " << c.amount
                                        << " origin " << c.origin << " cw " << c.clockwise);
        EXPECT_NEAR(mesh.Area() / (rect.width * rect.height), c.area, 1e-4f);
        // With nothing filled, the in point is only a filler and must not be tested.
        if (c.area > 0) {
            EXPECT_TRUE(Covers(mesh, toRect(c.in)));
        }
        EXPECT_FALSE(Covers(mesh, toRect(c.out)));
        // The uv must follow the position across the whole rectangle, so a partial fill crops the
        // picture instead of squeezing it.
        for (const UIVertex& v : mesh.vertices) {
            EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-4f);
            EXPECT_NEAR(v.uv.y, (v.position.y - rect.y) / rect.height, 1e-4f);
        }
    }
}

TEST(ImageMeshTest, SlicedKeepsBordersAndShrinksThemToFit) {
    UIMesh mesh;
    ImageMesh::Sliced(mesh, {0, 0, 100, 40}, {0, 0, 1, 1}, {10, 10, 10, 10}, {0.25f, 0.25f, 0.25f, 0.25f},
                      true, Color::White());
    // Three columns by three rows of quads, six indices each, which together tile the rectangle
    // without overlap.
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    EXPECT_NEAR(mesh.Area(), 100.0f * 40.0f, 1e-2f);
    // Starts false, so a mesh with no vertex at the inner corner (10, 10) fails too. That point is
    // 10 units in on each axis, where the uv border of 0.25 ends.
    bool cornerUv = false;
    for (const UIVertex& v : mesh.vertices)
        if (v.position == Vector2(10, 10)) {
            cornerUv = v.uv == Vector2(0.25f, 0.25f);
        }
    EXPECT_TRUE(cornerUv) << "the corner slice keeps its size whatever the rectangle";

    // Empties the mesh so that the area below is the second call's alone.
    mesh.Clear();
    ImageMesh::Sliced(mesh, {0, 0, 10, 40}, {0, 0, 1, 1}, {10, 10, 10, 10}, {0.25f, 0.25f, 0.25f, 0.25f},
                      false, Color::White());
    // Borders of 10 + 10 don't fit a width of 10. Shrunk to 5 each they leave the middle column no
    // width, and the area is still 400.
    EXPECT_NEAR(mesh.Area(), 10.0f * 40.0f - 0.0f, 1e-2f)
        << "borders wider than the rectangle share its width";
}

}  // namespace
