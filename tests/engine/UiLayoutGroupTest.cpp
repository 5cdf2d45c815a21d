// Layout groups place their active children; size fitters grow a
// rectangle to what is on it; unsound group settings are logged and give
// a defined layout.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/ObjectSerializer.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

using namespace engine;

namespace {

// A child's place in its group: left and top from the group's top-left
// corner (y down), width and height.
struct Placed {
    float left, top, width, height;
};

// Fixture for layouts on an 800 x 600 canvas. A test makes a group with Group, fills it with
// Children, calls Layout and compares each child's place with ExpectPlaced, which measures it
// through PlaceOf.
class UiLayoutGroupTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = ui_test::MakeCanvas();
        Layout();
    }
    // Runs one layout pass directly, with no frame around it. A change to a component is seen in
    // the rectangles after the next call.
    void Layout() { Runtime::Get().GetSystem<UISystem>().UpdateLayout({800, 600}); }
    // Both anchors lie on the canvas centre, so the size given is the real size and does not
    // follow the canvas.
    RectTransform* Group(Vector2 size) {
        return ui_test::MakeRect(canvas->transform(), "group", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, size,
                                 {0, 0});
    }
    // A child asking for min 20 and preferred 50 each way; 40 x 30 when its
    // size is left to it.
    static RectTransform* Child(RectTransform* group, const char* name) {
        auto* rt =
            ui_test::MakeRect(group->transform(), name, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {40, 30}, {0, 0});
        auto* e = rt->gameObject()->AddComponent<LayoutElement>();
        e->minWidth = e->minHeight = 20;
        e->preferredWidth = e->preferredHeight = 50;
        return rt;
    }
    // Three laid-out children with an inactive one and an ignored one among them.
    static std::vector<RectTransform*> Children(RectTransform* group, int count) {
        // Returns just the children that count for the layout. With three, the siblings are child,
        // inactive, child, ignored, child, and the list holds the first, third and fifth, so
        // expected places can be matched by index.
        std::vector<RectTransform*> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(Child(group, "child"));
            // Makes sure that a skipped child takes neither a slot nor the spacing next to it; if
            // it did, the children after it would be shifted.
            if (i == 0) Child(group, "inactive")->gameObject()->SetActive(false);
            if (i == 1) Child(group, "ignored")->GetComponent<LayoutElement>()->ignoreLayout = true;
        }
        return out;
    }
    static Placed PlaceOf(const RectTransform* child, const RectTransform* group) {
        // Corners run from the bottom left over the top left and top right to the bottom right, so
        // [1] is the top left. World y points up, so the top is the group's y minus the child's.
        Vector3 g[4], c[4];
        group->GetWorldCorners(g);
        child->GetWorldCorners(c);
        return {c[1].x - g[1].x, g[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }
    // The text and index merely label a failure, so that the table row and child can be told
    // apart.
    static void ExpectPlaced(const RectTransform* child, const RectTransform* group, Placed want,
                             const char* what, size_t i) {
        const Placed got = PlaceOf(child, group);
        EXPECT_NEAR(got.left, want.left, 0.01f) << what << " child " << i << " left";
        EXPECT_NEAR(got.top, want.top, 0.01f) << what << " child " << i << " top";
        EXPECT_NEAR(got.width, want.width, 0.01f) << what << " child " << i << " width";
        EXPECT_NEAR(got.height, want.height, 0.01f) << what << " child " << i << " height";
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiLayoutGroupTest, RowsAndColumnsFollowPaddingSpacingAlignmentAndExpansion) {
    struct Case {
        const char* name;
        bool vertical;
        Vector2 groupSize;
        // In the order left, right, top, bottom: {0, 5, 0, 5} leaves 5 at the right and 5 at the
        // bottom, so the column at the lower right starts at 300 - 5 - 50 = 245 and 200 - 5 - 150
        // = 45.
        RectOffset padding;
        float spacing;
        // Places the children as one block in the space left by the padding. Centred: 280 wide
        // inside, 3 * 50 + 2 * 5 = 160 used, so half of the 120 left over plus 10 of padding gives
        // 70.
        TextAnchor alignment;
        // Control lets the group set a child's size from its min and preferred values; without it
        // the child keeps its 40 x 30. Expansion shares out the space left over: (280 - 10) / 3 =
        // 90 wide in the row and (200 - 20) / 3 = 60 high in the column.
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        std::vector<Placed> want;
    };
    // The minimums add up to 60 and the preferred sizes to 150. A group 100 wide has 40 of those
    // 90 to give, so each child gets 20 + 30 * 4/9 = 33.33, and the three fill the group exactly.
    const float third = 20 + 30 * (40.0f / 90.0f);  // min plus 4/9 of the way to preferred
    const Case cases[] = {
        {"preferred sizes from the top left",
         false,
         {300, 200},
         {10, 10, 5, 5},
         5,
         TextAnchor::UpperLeft,
         true,
         true,
         false,
         false,
         {{10, 5, 50, 50}, {65, 5, 50, 50}, {120, 5, 50, 50}}},
        {"centred",
         false,
         {300, 200},
         {10, 10, 5, 5},
         5,
         TextAnchor::MiddleCenter,
         true,
         true,
         false,
         false,
         {{70, 75, 50, 50}, {125, 75, 50, 50}, {180, 75, 50, 50}}},
        {"expanded both ways",
         false,
         {300, 200},
         {10, 10, 5, 5},
         5,
         TextAnchor::MiddleCenter,
         true,
         true,
         true,
         true,
         {{10, 5, 90, 190}, {105, 5, 90, 190}, {200, 5, 90, 190}}},
        {"squeezed between min and preferred",
         false,
         {100, 50},
         {},
         0,
         TextAnchor::UpperLeft,
         true,
         true,
         false,
         false,
         {{0, 0, third, 50}, {third, 0, third, 50}, {2 * third, 0, third, 50}}},
        {"sizes left to the children, upper right",
         false,
         {300, 200},
         {},
         0,
         TextAnchor::UpperRight,
         false,
         false,
         false,
         false,
         {{180, 0, 40, 30}, {220, 0, 40, 30}, {260, 0, 40, 30}}},
        {"negative spacing overlaps",
         false,
         {300, 200},
         {},
         -10,
         TextAnchor::UpperLeft,
         true,
         true,
         false,
         false,
         {{0, 0, 50, 50}, {40, 0, 50, 50}, {80, 0, 50, 50}}},
        {"column, expanded along it",
         true,
         {300, 200},
         {},
         10,
         TextAnchor::UpperLeft,
         true,
         true,
         false,
         true,
         {{0, 0, 50, 60}, {0, 70, 50, 60}, {0, 140, 50, 60}}},
        {"column, lower right",
         true,
         {300, 200},
         {0, 5, 0, 5},
         0,
         TextAnchor::LowerRight,
         true,
         true,
         false,
         false,
         {{245, 45, 50, 50}, {245, 95, 50, 50}, {245, 145, 50, 50}}},
    };
    for (const Case& c : cases) {
        RectTransform* group = Group(c.groupSize);
        // The settings live in the shared base class, so rows and columns can be set up by the
        // same lines below.
        HorizontalOrVerticalLayoutGroup* g = nullptr;
        if (c.vertical)
            g = group->gameObject()->AddComponent<VerticalLayoutGroup>();
        else
            g = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
        g->padding = c.padding;
        g->spacing = c.spacing;
        g->childAlignment = c.alignment;
        g->childControlWidth = c.controlWidth;
        g->childControlHeight = c.controlHeight;
        g->childForceExpandWidth = c.expandWidth;
        g->childForceExpandHeight = c.expandHeight;
        const auto children = Children(group, 3);
        Layout();
        for (size_t i = 0; i < children.size(); ++i) ExpectPlaced(children[i], group, c.want[i], c.name, i);
        // All groups sit on one canvas. Switching off the finished one keeps it out of the layout
        // passes of later cases.
        group->gameObject()->SetActive(false);
    }
    // Negative spacing is a valid setting too: the children overlap and nothing is logged.
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(UiLayoutGroupTest, GridFillsFromItsCornerAlongItsAxisUnderItsConstraint) {
    using G = GridLayoutGroup;
    struct Case {
        const char* name;
        // Where the first cell goes within the block of cells, not where the block goes. From the
        // lower right the block of 170 x 90 still sits at the group's upper left, so its first
        // cell is at 170 - 50 = 120 and 90 - 40 = 50.
        G::Corner corner;
        G::Axis axis;
        // Flexible fits as many columns as the width allows: three need 3 * 50 + 2 * 10 = 170 of
        // the 200, four would need 230. A fixed count is kept even if the cells run out of the
        // group, as the last row at 200 shows.
        G::Constraint constraint;
        // Ignored when flexible, so the 0 there logs nothing, while a fixed column count of 0 is
        // an error.
        int count;
        Vector2 cellSize;
        // Moves the whole block: two columns by three rows take 110 x 140 of 200 x 200, which
        // leaves (200 - 110) / 2 = 45 at the left and (200 - 140) / 2 = 30 at the top.
        TextAnchor alignment;
        bool logged;
        std::vector<Vector2> want;  // left, top of each cell
    };
    const Case cases[] = {
        {"flexible: as many columns as fit",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         0,
         {50, 40},
         TextAnchor::UpperLeft,
         false,
         {{0, 0}, {60, 0}, {120, 0}, {0, 50}, {60, 50}}},
        {"from the lower right",
         G::Corner::LowerRight,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         0,
         {50, 40},
         TextAnchor::UpperLeft,
         false,
         {{120, 50}, {60, 50}, {0, 50}, {120, 0}, {60, 0}}},
        {"two rows, filled down first",
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         G::Constraint::FixedRowCount,
         2,
         {50, 40},
         TextAnchor::UpperLeft,
         false,
         {{0, 0}, {0, 50}, {60, 0}, {60, 50}, {120, 0}}},
        {"two columns, centred",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         2,
         {50, 40},
         TextAnchor::MiddleCenter,
         false,
         {{45, 30}, {105, 30}, {45, 80}, {105, 80}, {45, 130}}},
        {"a column count of 0 reads as 1",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         0,
         {50, 40},
         TextAnchor::UpperLeft,
         true,
         {{0, 0}, {0, 50}, {0, 100}, {0, 150}, {0, 200}}},
        {"a zero cell size stacks empty cells",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         0,
         {0, 0},
         TextAnchor::UpperLeft,
         true,
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        // The error count at the end of the pass is for this case alone, so messages of the case
        // before must go first.
        log().Clear();
        RectTransform* group = Group({200, 200});
        auto* g = group->gameObject()->AddComponent<GridLayoutGroup>();
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        g->constraint = c.constraint;
        g->constraintCount = c.count;
        g->cellSize = c.cellSize;
        // Without spacing, empty cells all land on the same spot; a spacing of 10 would still set
        // them 10 apart.
        g->spacing = c.cellSize.x > 0 ? Vector2{10, 10} : Vector2{0, 0};
        g->childAlignment = c.alignment;
        const auto children = Children(group, 5);
        Layout();
        // The second pass meets the same bad setting again and must not add another message.
        Layout();
        for (size_t i = 0; i < children.size(); ++i)
            ExpectPlaced(children[i], group, {c.want[i].x, c.want[i].y, c.cellSize.x, c.cellSize.y}, c.name,
                         i);
        EXPECT_EQ(log().Count(LogType::Error), c.logged ? 1 : 0)
            << c.name << ": logged once, not every frame";
        group->gameObject()->SetActive(false);
    }
}

TEST_F(UiLayoutGroupTest, NonNumbersInARowReadAsUnset) {
    RectTransform* group = Group({300, 100});
    auto* row = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // A spacing that is not a number would spread into the position of each child after the first,
    // so it has to be replaced before it is used.
    row->spacing = std::nanf("");
    // With expansion on, the spare width of the group would be shared out and hide that the second
    // child asks for none.
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    const auto children = Children(group, 2);
    // Not a number counts as no preferred width and the negative minimum as 0, so the width is 0
    // while the height stays 50. Neither is logged, which leaves the spacing as the one error.
    children[1]->GetComponent<LayoutElement>()->preferredWidth = std::nanf("");
    children[1]->GetComponent<LayoutElement>()->minWidth = -5;
    Layout();
    Layout();
    ExpectPlaced(children[0], group, {0, 0, 50, 50}, "spacing as 0", 0);
    ExpectPlaced(children[1], group, {50, 0, 0, 50}, "no width asked for", 1);
    EXPECT_EQ(log().Count(LogType::Error), 1) << "the spacing, logged once";
}

TEST_F(UiLayoutGroupTest, FitterGrowsToATextsPreferredSize) {
    RectTransform* rt = Group({10, 10});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->text = "Daily reward";
    text->fontSize = 30;
    auto* fitter = rt->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    Layout();
    const float width = rt->rect().width;
    EXPECT_NEAR(width, text->preferredWidth(), 0.01f);
    // Keeps the check above from passing with a text measured as empty, where both sides would be
    // 0.
    EXPECT_GT(width, 100.0f);
    EXPECT_EQ(rt->rect().height, 10.0f) << "an unconstrained axis is left alone";

    text->text = "Daily reward, collected";
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Layout();
    EXPECT_GT(rt->rect().width, width);
    EXPECT_NEAR(rt->rect().height, text->preferredHeight(), 0.01f);
    EXPECT_GT(rt->rect().height, 20.0f);

    // Wrapped to a fixed width, the height grows by lines.
    const float oneLine = rt->rect().height;
    // The fitter has to let go of the width first, or the next pass would overwrite the size set
    // below. The width is half that of the shorter first text, so the longer one now needs at
    // least two lines.
    fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width / 2);
    Layout();
    EXPECT_GE(text->lineCount(), 2);
    EXPECT_NEAR(rt->rect().height, oneLine * static_cast<float>(text->lineCount()), 2.0f);
}

TEST_F(UiLayoutGroupTest, FitterGrowsToAGroupsChildrenPaddingAndSpacing) {
    RectTransform* list = Group({10, 10});
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->padding = {10, 10, 10, 10};
    column->spacing = 5;
    // On the same object as the column: the column reports what its children need, and the fitter
    // turns that into the size of the rectangle.
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    // Also adds an inactive and an ignored child, which must not show up in the sums below.
    Children(list, 2);  // 50 x 50 each
    auto tex = std::make_shared<Texture>(64, 32);
    // Its rectangle is 5 x 5, but it asks for the size of its sprite, 64 x 32, and that is what
    // the column counts.
    Image* icon = ui_test::MakeImage(list->transform(), "icon", {5, 5}, {0, 0});
    icon->sprite = Sprite::Create(tex, {0, 0, 64, 32});
    // A row inside the column: a text beside a fixed box.
    RectTransform* row =
        ui_test::MakeRect(list->transform(), "row", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {1, 1}, {0, 0});
    // A group inside a group reports its own needs upwards, so the row's start size of 1 x 1 plays
    // no part in the size of the list.
    row->gameObject()->AddComponent<HorizontalLayoutGroup>()->spacing = 4;
    auto* label =
        ui_test::MakeRect(row->transform(), "label", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {1, 1}, {0, 0})
            ->gameObject()
            ->AddComponent<Text>();
    label->text = "x 100";
    label->fontSize = 40;
    Child(row, "box");
    Layout();

    const float rowWidth = label->preferredWidth() + 4 + 50;
    const float rowHeight = std::max(label->preferredHeight(), 50.0f);
    // Across a column the widest child decides. The 20 is the left and right padding together.
    EXPECT_NEAR(list->rect().width, 20 + std::max(64.0f, rowWidth), 0.01f);
    // Along the column the sizes add up: padding of 20, two children of 50, the icon's 32, the
    // row, and three gaps of 5 between the four.
    EXPECT_NEAR(list->rect().height, 20 + 50 + 5 + 50 + 5 + 32 + 5 + rowHeight, 0.01f);
    EXPECT_NEAR(PlaceOf(row, list).top, 10 + 50 + 5 + 50 + 5 + 32 + 5, 0.01f);

    auto* grid = Group({10, 10});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // The count is not set here, so the two columns checked below rest on its default.
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->cellSize = {50, 40};
    g->spacing = {10, 10};
    g->padding = {5, 5, 0, 0};
    auto* gridFitter = grid->gameObject()->AddComponent<ContentSizeFitter>();
    gridFitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    gridFitter->verticalFit = ContentSizeFitter::FitMode::MinSize;
    Children(grid, 5);
    Layout();
    EXPECT_NEAR(grid->rect().width, 10 + 110, 0.01f) << "two columns";
    // Five cells in two columns need three rows: 3 * 40 + 2 * 10 = 140, with no padding at the top
    // or bottom. The fit is MinSize, so a grid reports its full height as its minimum too.
    EXPECT_NEAR(grid->rect().height, 140, 0.01f) << "three rows";
}

TEST_F(UiLayoutGroupTest, PrefabEntriesSetUpTheLayoutComponents) {
    // Builds the objects from JSON below the canvas and returns the top-level ones. Enum fields
    // are given as plain integers, so changing the order of an enum changes what such an entry
    // means.
    auto roots = ObjectSerializer::Load(nlohmann::json::parse(R"([
      {"name": "bar", "components": [
         {"type": "RectTransform", "sizeDelta": [10, 10]},
         {"type": "HorizontalLayoutGroup", "paddingLeft": 5, "spacing": 10, "childAlignment": 4,
          "childForceExpandWidth": false},
         {"type": "ContentSizeFitter", "horizontalFit": 2},
         {"type": "RectMask2D"}],
       "children": [
         {"name": "a", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "preferredWidth": 30}]},
         {"name": "skipped", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "ignoreLayout": true}]},
         {"name": "grid", "components": [
            {"type": "RectTransform"}, {"type": "LayoutElement", "preferredWidth": 40},
            {"type": "GridLayoutGroup", "cellSize": [20, 5], "startCorner": 3, "startAxis": 1,
             "constraint": 2, "constraintCount": 1}],
          "children": [{"name": "cell", "components": [{"type": "RectTransform"}]}]}]}
    ])"),
                                        canvas->transform());
    // Stops the test here on a wrong count, since the lines below read roots[0].
    ASSERT_EQ(roots.size(), 1u);
    Layout();
    auto* bar = roots[0]->GetComponent<RectTransform>();
    EXPECT_NE(roots[0]->GetComponent<RectMask2D>(), nullptr);
    // The bar starts 10 wide and grows to 85: left padding, both preferred widths and one gap. The
    // ignored child adds neither a width nor a second gap, and the right padding is not given and
    // counts as 0.
    EXPECT_NEAR(bar->rect().width, 5 + 30 + 10 + 40, 0.01f);
    // The index counts the ignored child as well, so the grid is child 2 although it is second in
    // the layout.
    auto* grid = roots[0]->transform()->GetChild(2)->GetComponent<RectTransform>();
    EXPECT_NEAR(PlaceOf(grid, bar).left, 45, 0.01f);
    auto* cell = grid->transform()->GetChild(0)->GetComponent<RectTransform>();
    // The cell takes its size from cellSize, not from its own rectangle, which shows that the
    // nested grid was loaded and laid out in the same pass.
    EXPECT_NEAR(PlaceOf(cell, grid).width, 20, 0.01f);
    EXPECT_NEAR(PlaceOf(cell, grid).height, 5, 0.01f);
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

}  // namespace
