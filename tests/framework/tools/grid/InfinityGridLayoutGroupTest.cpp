// The recycling grid on a real scroll view with a grid layout of six cells,
// three columns of 100 x 100: the cells stay six while the list scrolls,
// each cell shows the item of the place it stands on, cells past the last
// item are off, and a second Init starts again from item 0.

#include "framework/tools/grid/InfinityGridLayoutGroup.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiTestScene.h"

namespace Corvane::test {
namespace {

using engine::GridLayoutGroup;
using engine::RectTransform;
using UI::InfinityGridLayoutGroup;

// Every test goes through Start, which runs Init and a layout pass and then notes where the first
// cell and each column stand. From then on a cell's item is worked out from its position and
// compared with the index the grid last passed to onUpdateBack for that cell. ScrollTo repeats
// this comparison after every small step, so a recycling mistake shows at the step that made it.
// Recycling changes the sibling order of the cells but not their names, so names follow a cell and
// sibling numbers follow a place.
constexpr int kCells = 6;
constexpr int kColumns = 3;
constexpr float kCell = 100.0f;

// The members are public because the BadCase lambdas, which are not part of the class, remove or
// change its components.
class InfinityGridTest : public test_support::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(400, 400);
        engine::Canvas* canvas = ui_test::MakeCanvas();
        // The view is 300 x 200, so three columns and two rows of 100 fill it exactly with the six
        // cells.
        view = ui_test::MakeRect(canvas->transform(), "scroll", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {300, 200}, {0, 0});
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        // Anchors and pivot sit on the top edge: added height extends downwards, and raising the
        // content's y scrolls towards later items.
        content = ui_test::MakeRect(view->transform(), "content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        scroll->content = content;
        layout = content->gameObject()->AddComponent<GridLayoutGroup>();
        layout->cellSize = {kCell, kCell};
        layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = kColumns;
        fitter = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
        fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < kCells; ++i)
            ui_test::MakeRect(content->transform(), "cell" + std::to_string(i), {0, 1}, {0, 1}, {0.5f, 0.5f},
                              {kCell, kCell}, {0, 0});
        grid = content->gameObject()->AddComponent<InfinityGridLayoutGroup>();
        // Keeps the last index given to each cell name. The entry stays when a cell is switched
        // off, so readers of shown must check activeSelf first.
        grid->onUpdateBack = [this](int index, engine::GameObject* cell) {
            shown[cell->name()] = index;
            ++fills;
        };
    }

    // The layout pass must follow Init, since the expected places come from the cells the grid
    // layout has arranged. The recorded positions are the origin for PlaceIndex, so tests call
    // Start before they scroll, and call it again for a second Init.
    void Start(int amount) {
        grid->Init(amount);
        Layout();
        Frames(2);
        ASSERT_TRUE(grid->hasInit);
        first = Cell(0)->anchoredPosition();
        for (int i = 0; i < kCells; ++i)
            columnX[Cell(i)->gameObject()->name()] = Cell(i)->anchoredPosition().x;
    }
    // The UI pass that drawing runs (no drawing in these tests).
    void Layout() { engine::Runtime::Get().GetSystem<engine::UISystem>().UpdateLayout({400, 400}); }
    // Looks a cell up by its current sibling number, so after recycling Cell(0) may be a different
    // object from before.
    RectTransform* Cell(int sibling) const {
        return content->transform()->GetChild(sibling)->gameObject()->GetComponent<RectTransform>();
    }
    // Moves the content to y in steps of 20 units, one scroll step each.
    void ScrollTo(float y) {
        float at = content->anchoredPosition().y;
        while (std::fabs(y - at) > 1e-3f) {
            // The clamp makes the last step land on y and works in both directions; a move of 300
            // takes 15 steps. Each step is shorter than a cell.
            at += std::clamp(y - at, -20.0f, 20.0f);
            content->SetAnchoredPosition({content->anchoredPosition().x, at});
            grid->UpdateChildren();
            Layout();
            CheckPlaces();
        }
    }
    // The item a cell's place stands for, from its row and column.
    int PlaceIndex(RectTransform* cell) {
        // y falls as rows go down, hence first.y minus the cell's y. A cell 200 below and 100 to
        // the right of the first place gives row 2, column 1 and item 2 * 3 + 1 = 7. lround
        // absorbs small float errors.
        const int row = static_cast<int>(std::lround((first.y - cell->anchoredPosition().y) / kCell));
        const int col = static_cast<int>(std::lround((cell->anchoredPosition().x - first.x) / kCell));
        return row * kColumns + col;
    }
    // Cells stay six, in place order, each active one showing its place's item.
    void CheckPlaces() {
        // ASSERT, because the loop below reads all six children by number.
        ASSERT_EQ(content->transform()->childCount(), kCells);
        for (int i = 0; i < kCells; ++i) {
            RectTransform* cell = Cell(i);
            const std::string& name = cell->gameObject()->name();
            // A recycled cell changes its row but keeps its column, so its x must equal the one
            // noted at the start.
            EXPECT_FLOAT_EQ(cell->anchoredPosition().x, columnX[name]) << name;
            if (i > 0) {
                // Sibling order has to follow place order without gaps, also right after a row has
                // moved.
                EXPECT_EQ(PlaceIndex(cell), PlaceIndex(Cell(i - 1)) + 1) << name;
            }
            if (cell->gameObject()->activeSelf()) {
                EXPECT_EQ(shown[name], PlaceIndex(cell)) << name;
            }
        }
    }
    std::set<int> OffPlaces() {
        std::set<int> off;
        for (int i = 0; i < kCells; ++i)
            if (!Cell(i)->gameObject()->activeSelf()) off.insert(PlaceIndex(Cell(i)));
        return off;
    }
    std::set<int> Shown() {
        std::set<int> items;
        for (int i = 0; i < kCells; ++i)
            if (Cell(i)->gameObject()->activeSelf()) items.insert(shown[Cell(i)->gameObject()->name()]);
        return items;
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    GridLayoutGroup* layout = nullptr;
    engine::ContentSizeFitter* fitter = nullptr;
    InfinityGridLayoutGroup* grid = nullptr;
    std::map<std::string, int> shown;
    std::map<std::string, float> columnX;
    engine::Vector2 first{0.0f};
    int fills = 0;
};

TEST_F(InfinityGridTest, FirstLayoutShowsTheFirstCellsAndSwitchesTheLayoutOff) {
    Start(11);
    // Both components must be off after the first pass, or a later layout would put the recycled
    // cells back and resize the content.
    EXPECT_FALSE(layout->enabled());
    EXPECT_FALSE(fitter->enabled());
    // Eleven items in rows of three need four rows, so the height covers the whole list although
    // only six cells exist.
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 4 * kCell);
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3, 4, 5}));
    // realIndex is the highest place index the cells cover, so six cells from place 0 give 5.
    EXPECT_EQ(grid->realIndex, 5);
    CheckPlaces();
}

TEST_F(InfinityGridTest, PassingTheFirstRowMovesItsCellsBelowTheLastRow) {
    Start(11);
    const float lastY = Cell(kCells - 1)->anchoredPosition().y;
    ScrollTo(300);
    // At 300 one row has moved: cell0 to cell2 are now siblings 3 to 5, one cell height below the
    // former last row. They show items 6 to 8, which takes realIndex from 5 to 8.
    for (int i = 0; i < kColumns; ++i) {
        RectTransform* cell = Cell(kColumns + i);
        EXPECT_EQ(cell->gameObject()->name(), "cell" + std::to_string(i));
        EXPECT_FLOAT_EQ(cell->anchoredPosition().y, lastY - kCell);
        EXPECT_EQ(shown[cell->gameObject()->name()], 6 + i);
    }
    EXPECT_EQ(grid->realIndex, 8);
}

TEST_F(InfinityGridTest, ALongListScrollsDownAndBackWithTheSameSixCells) {
    Start(100);
    ScrollTo(3600);
    // 100 items need 34 rows, or 102 places. realIndex counts places rather than items, so it ends
    // at 101, and places 100 and 101 have no item.
    EXPECT_EQ(grid->realIndex, 101);
    EXPECT_EQ(OffPlaces(), (std::set<int>{100, 101}));
    EXPECT_EQ(Shown(), (std::set<int>{96, 97, 98, 99}));
    // Scrolling beyond the top must stop at the first layout and not ask for items below 0.
    ScrollTo(-100);
    EXPECT_EQ(grid->realIndex, 5);
    EXPECT_TRUE(OffPlaces().empty());
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(InfinityGridTest, TheScrollViewsValueChangeRunsAStep) {
    Start(20);
    // UpdateChildren is not called here; the scroll view has to notice the moved content and raise
    // its value change, to which the grid listens.
    content->SetAnchoredPosition({0, 300});
    Layout();
    Frames(1);
    EXPECT_EQ(grid->realIndex, 8);
    EXPECT_EQ(shown["cell0"], 6);
}

TEST_F(InfinityGridTest, FewerChildrenThanMinAmountNeverRecycle) {
    // Set before Init to one more than the six children, so the grid fills its cells once and then
    // leaves them alone.
    grid->minAmount = kCells + 1;
    Start(100);
    const int before = fills;
    ScrollTo(1000);
    EXPECT_EQ(fills, before);
    EXPECT_EQ(grid->realIndex, 5);
    EXPECT_EQ(Cell(0)->gameObject()->name(), "cell0");
}

TEST_F(InfinityGridTest, InitAgainRestoresTheFirstLayoutAndRefillsFromItemZero) {
    Start(10);
    const engine::Vector2 startPos = content->anchoredPosition();
    std::vector<engine::Vector2> places;
    for (int i = 0; i < kCells; ++i) places.push_back(Cell(i)->anchoredPosition());
    ScrollTo(800);
    // Makes sure that some cells are off, so the second Init really has something to switch on
    // again.
    ASSERT_FALSE(OffPlaces().empty());
    // Cleared so that the indices below can only come from the second Init.
    shown.clear();
    Start(20);
    EXPECT_EQ(content->anchoredPosition(), startPos);
    for (int i = 0; i < kCells; ++i) {
        EXPECT_EQ(Cell(i)->gameObject()->name(), "cell" + std::to_string(i));
        EXPECT_EQ(Cell(i)->anchoredPosition(), places[static_cast<size_t>(i)]);
        EXPECT_EQ(shown["cell" + std::to_string(i)], i);
    }
    EXPECT_TRUE(OffPlaces().empty());
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 7 * kCell);
    // The listener of the first Init must not be joined by another, or each scroll event would run
    // the step twice.
    EXPECT_EQ(scroll->onValueChanged.GetListenerCount(), 1);
}

TEST_F(InfinityGridTest, AFixedRowCountScrollsSidewaysColumnByColumn) {
    layout->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    layout->constraintCount = 2;
    layout->startAxis = GridLayoutGroup::Axis::Vertical;
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    // Anchored and pivoted at the left, the content grows to the right, and scrolling forward
    // means a negative x.
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    Start(20);
    const engine::Vector2 origin = Cell(0)->anchoredPosition();
    // Items run down each column of two, column after column.
    auto check = [&] {
        for (int i = 0; i < kCells; ++i) {
            RectTransform* cell = Cell(i);
            const int col = static_cast<int>(std::lround((cell->anchoredPosition().x - origin.x) / kCell));
            const int row = static_cast<int>(std::lround((origin.y - cell->anchoredPosition().y) / kCell));
            // Sibling i stands at realIndex - 5 + i. With realIndex 19 the first cell is place 14,
            // which is column 7, row 0.
            EXPECT_EQ(col * 2 + row, grid->realIndex - (kCells - 1) + i) << cell->gameObject()->name();
            if (cell->gameObject()->activeSelf()) {
                EXPECT_EQ(shown[cell->gameObject()->name()], col * 2 + row);
            }
        }
    };
    auto scrollX = [&](float x) {
        float at = content->anchoredPosition().x;
        while (std::fabs(x - at) > 1e-3f) {
            at += std::clamp(x - at, -20.0f, 20.0f);
            content->SetAnchoredPosition({at, content->anchoredPosition().y});
            grid->UpdateChildren();
            Layout();
            check();
        }
    };
    const float width = content->sizeDelta().x;
    scrollX(-1000);
    EXPECT_EQ(grid->realIndex, 19);
    // Here the width grows while scrolling. Going from place 5 to 19 moves seven columns of two
    // cells, each adding one cell width, and scrolling back takes them away again.
    EXPECT_FLOAT_EQ(content->sizeDelta().x, width + 7 * kCell);
    EXPECT_EQ(Shown(), (std::set<int>{14, 15, 16, 17, 18, 19}));
    scrollX(200);
    EXPECT_EQ(grid->realIndex, 5);
    EXPECT_FLOAT_EQ(content->sizeDelta().x, width);
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3, 4, 5}));
}

// Item counts: content height, and what the end of the list looks like.
struct EndCase {
    const char* name;
    int amount;
    // The content height in rows, the item count divided by three and rounded up: 10 items give 4.
    float rows;
    int lastIndex;           // realIndex at the end
    std::set<int> off;       // places of switched-off cells there
    std::set<int> shownEnd;  // items the active cells show there
};

class InfinityGridEndTest : public InfinityGridTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(InfinityGridEndTest, ScrollingToTheEnd) {
    const EndCase& c = GetParam();
    Start(c.amount);
    EXPECT_FLOAT_EQ(content->sizeDelta().y, c.rows * kCell);
    // 2000 lies far past the content, so this also shows that recycling stops at the last row.
    ScrollTo(2000);
    EXPECT_EQ(grid->realIndex, c.lastIndex);
    EXPECT_EQ(OffPlaces(), c.off);
    EXPECT_EQ(Shown(), c.shownEnd);
}

// For ten items the last row covers places 9 to 11, so 10 and 11 are off and the active cells show
// 6 to 9.
INSTANTIATE_TEST_SUITE_P(
    Counts, InfinityGridEndTest,
    ::testing::Values(EndCase{"TenItems", 10, 4, 11, {10, 11}, {6, 7, 8, 9}},
                      EndCase{"ElevenItems", 11, 4, 11, {11}, {6, 7, 8, 9, 10}},
                      EndCase{"FullRows", 12, 4, 11, {}, {6, 7, 8, 9, 10, 11}},
                      // Fewer items than cells: every cell is filled once and nothing scrolls.
                      EndCase{"FewerItemsThanCells", 4, 2, 5, {}, {0, 1, 2, 3, 4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Content set-ups that cannot initialise.
struct BadCase {
    const char* name;
    // Runs after SetUp and before Init, on a fixture that is otherwise complete.
    std::function<void(InfinityGridTest&)> spoil;
    const char* error;
};

class InfinityGridBadTest : public InfinityGridTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(InfinityGridBadTest, IsReportedAndScrollsNothing) {
    GetParam().spoil(*this);
    grid->Init(20);
    Layout();
    Frames(2);
    EXPECT_TRUE(log().Contains(GetParam().error)) << GetParam().error;
    content->SetAnchoredPosition({0, 500});
    grid->UpdateChildren();
    // Only an upper bound, so a grid that never got as far as setting realIndex passes too; any
    // recycled row would raise it above 5.
    EXPECT_LE(grid->realIndex, 5);
}

// DestroyImmediate takes the component away before Init looks for it. ZeroPerRow keeps all
// components and spoils only the column count.
INSTANTIATE_TEST_SUITE_P(
    Setups, InfinityGridBadTest,
    ::testing::Values(
        BadCase{"NoScrollView", [](InfinityGridTest& t) { engine::GameObject::DestroyImmediate(t.scroll); },
                "no scroll view"},
        BadCase{"NoGridLayout", [](InfinityGridTest& t) { engine::GameObject::DestroyImmediate(t.layout); },
                "no grid layout"},
        BadCase{"NoSizeFitter", [](InfinityGridTest& t) { engine::GameObject::DestroyImmediate(t.fitter); },
                "no content size fitter"},
        BadCase{"ZeroPerRow", [](InfinityGridTest& t) { t.layout->constraintCount = 0; }, "at least 1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Corvane::test
