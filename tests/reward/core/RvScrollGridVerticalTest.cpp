// The recycling scroll grid: its layout from the template and the area,
// a fixed pool of cells that always shows the rows in view while the list
// scrolls by steps, by jumps and by a real drag, and the bottom report of
// RvScrollRectControl.

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/host/PointerRouter.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "reward/core/views/RvScrollGridVertical.h"
#include "reward/core/views/RvScrollRectControl.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScrollGridScene.h"

using namespace engine;

namespace Torvik::Bramble::RvSDK {
namespace {

class RvScrollGridVerticalTest : public test_support::EngineTest {
protected:
    // Builds a new grid on each call and points the fixture at it. The listener is added before
    // any count is set, so the very first filling of the cells is recorded too.
    RvScrollGridVertical* Make(const test_support::ScrollGridSettings& s = {}) {
        grid = test_support::MakeScrollGrid(s);
        grid->AddCellListener(
            [this](RvScrollGridCell& cell) { shown[cell.gameObject()->GetInstanceID()] = cell.index(); });
        return grid;
    }
    // How far the content has moved up past the area's top edge: 0 at the start of the list,
    // growing as it scrolls down.
    float Top() const { return grid->content()->offsetMax().y; }
    int Active() const {
        int n = 0;
        for (const auto& c : grid->cellList()) n += c->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // The identities of the pool's cells. Equal sets before and after a step mean that the same
    // objects were used again and none was replaced.
    std::set<std::uint64_t> Ids() const {
        std::set<std::uint64_t> ids;
        for (const auto& c : grid->cellList()) ids.insert(c->gameObject()->GetInstanceID());
        return ids;
    }
    // Every entry of every row in view has an active cell in its place
    // that was last filled with that entry, and no active cell shows an
    // entry past the list.
    void ExpectViewFilled(const std::string& where) const {
        const int count = grid->cellCount();
        const int col = grid->col();
        const float ch = grid->cellHeight();
        const float cw = grid->cellWidth();
        std::map<int, const RvScrollGridCell*> byIndex;
        for (const auto& h : grid->cellList()) {
            const RvScrollGridCell* c = h.get();
            if (!c->gameObject()->activeSelf()) continue;
            EXPECT_LT(c->index(), count) << where;
            byIndex[c->index()] = c;
        }
        // Rounds up, so a last row that is only partly filled counts: 25 entries in two columns
        // make 13 rows.
        const int rows = (count + col - 1) / col;
        // The rows that are at least partly in view. With rows 200 high, an area of 1000 and the
        // content moved by 250, the first is floor(1.25) = 1 and the last is ceil(6.25) - 1 = 6.
        // At 0 the last is 4, as a row that only touches the lower edge is not in view.
        const int first = static_cast<int>(std::floor(Top() / ch));
        const int last = std::min(
            rows - 1, static_cast<int>(std::ceil((Top() + test_support::kScrollGridArea.y) / ch)) - 1);
        // The content can be pulled above its start, which makes the first row negative, hence the
        // lower bound of 0. The inner condition stops at the last entry when its row is not full.
        for (int r = std::max(0, first); r <= last; ++r)
            for (int j = 0; j < col && r * col + j < count; ++j) {
                const int index = r * col + j;
                auto it = byIndex.find(index);
                // Fatal, because the iterator is used right below.
                ASSERT_NE(it, byIndex.end()) << where << ": no cell shows entry " << index;
                const RvScrollGridCell* c = it->second;
                const Vector2 p = c->GetComponent<RectTransform>()->anchoredPosition();
                // Cells are placed by their centre, with y running downwards as negative values.
                // Entry 5 in two columns is row 2, column 1: x is 1.5 cell widths, and y is -500
                // for rows 200 high.
                EXPECT_FLOAT_EQ(p.x, cw * (j + 0.5f)) << where << " entry " << index;
                EXPECT_FLOAT_EQ(p.y, -ch * (r + 0.5f)) << where << " entry " << index;
                // A cell in the right place may still show old data, so the entry it was last
                // filled with is checked as well.
                EXPECT_EQ(shown.at(c->gameObject()->GetInstanceID()), index) << where;
            }
    }

    RvScrollGridVertical* grid = nullptr;
    std::map<std::uint64_t, int> shown;  // cell object -> entry it was filled with last
};

TEST_F(RvScrollGridVerticalTest, LayoutFollowsTheTemplateTheAreaAndTheCount) {
    struct Case {
        const char* name;
        Vector2 cellSize;
        int count;
        int col, row, cells;
        float cellHeight, contentHeight;
    };
    // A row is the template's height plus 10, and the content is all rows plus 40, but at least
    // the area's 1000: 13 rows of 200 give 2640. The pool has one row more than the area needs, (5
    // + 1) * 2 = 12 cells, but no more than there are entries. In the last case 1000 / 300 rounds
    // up to 4 rows, and the 10 cells that would allow are cut to 7. A template wider than the area
    // still gets one column.
    const Case cases[] = {
        {"25 entries in two columns", {300, 190}, 25, 2, 5, 12, 200, 2640},
        {"no entries", {300, 190}, 0, 2, 5, 0, 200, 1000},
        {"a negative count is none", {300, 190}, -4, 2, 5, 0, 200, 1000},
        {"fewer entries than the pool", {300, 190}, 3, 2, 5, 3, 200, 1000},
        {"a template wider than the area", {700, 190}, 25, 1, 5, 6, 200, 5040},
        {"an area row that is partly seen", {250, 290}, 7, 2, 4, 7, 300, 1240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make({.cellSize = c.cellSize});
        grid->SetCellCount(c.count);
        EXPECT_TRUE(grid->inited());
        EXPECT_EQ(grid->col(), c.col);
        EXPECT_EQ(grid->row(), c.row);
        EXPECT_FLOAT_EQ(grid->cellHeight(), c.cellHeight);
        EXPECT_EQ(grid->cellList().size(), static_cast<size_t>(c.cells));
        EXPECT_FLOAT_EQ(grid->content()->rect().height, c.contentHeight);
        EXPECT_FALSE(grid->tempCell->activeSelf()) << "the template is put away";
        // Checked both at once and after a frame: the cells must be in place as soon as the count
        // is set, and the frame's own updates must not disturb them.
        ExpectViewFilled(c.name);
        Frames(1);
        ExpectViewFilled(c.name);
        // Puts the whole scene of this case away before the next one is built.
        grid->gameObject()->transform()->parent()->gameObject()->SetActive(false);
    }
}

TEST_F(RvScrollGridVerticalTest, AShrinkingListHidesItsSurplusCellsAndAGrowingOneShowsThem) {
    Make();
    grid->SetCellCount(25);
    // 25 entries already fill the pool of 12, so every later count has to make do with these same
    // cells, hidden or shown.
    const auto ids = Ids();
    grid->SetCellCount(0);
    EXPECT_EQ(Active(), 0);
    EXPECT_FLOAT_EQ(grid->content()->rect().height, 1000.0f);
    grid->SetCellCount(3);
    EXPECT_EQ(Active(), 3);
    ExpectViewFilled("three entries");
    grid->SetCellCount(40);
    EXPECT_EQ(Ids(), ids) << "the pool was full already";
    EXPECT_EQ(Active(), 12);
    ExpectViewFilled("forty entries");
}

TEST_F(RvScrollGridVerticalTest, CellsAreCutAtTheViewportsEdges) {
    auto device = RenderDevice::CreateHeadless(800, 1200);
    ASSERT_NE(device, nullptr);
    // The device has to be in place before the frame below, as its pixels are what the test reads.
    Runtime::Get().GetSystem<RenderSystem>().SetDevice(device);
    Make();
    grid->SetCellCount(100);
    Frames(1);
    // The area spans 100..1100 of the screen's height; the pool's last row
    // hangs 100 below it. The middle of the first column:
    auto lit = [&](int y) { return device->ReadPixels()->GetPixel(250, y).r > 0.5f; };
    EXPECT_TRUE(lit(600));
    // The pool's sixth row has its centre at screen height 0 and reaches up to about 95, so this
    // pixel would be lit if the cells were not cut.
    EXPECT_FALSE(lit(50)) << "below the area";
    EXPECT_FALSE(lit(1150)) << "above the area";
}

TEST_F(RvScrollGridVerticalTest, ScrollingAThousandRowsRecyclesTheSameCells) {
    Make();
    grid->SetCellCount(2000);  // 1000 rows of two
    Frames(1);
    const auto ids = Ids();
    ASSERT_EQ(ids.size(), 12u);
    ScrollRect* scroll = grid->scrollRect();
    // Row by row down the whole list, then jumps of many rows each way.
    for (int step = 1; step <= 1000; ++step) {
        // Position 1 is the top and 0 the bottom. The content is 200040 high and the area 1000, so
        // each step moves the list by about 199, close to one row.
        scroll->SetVerticalNormalizedPosition(1.0f - step / 1000.0f);
        Frames(1);
        if (step % 50 == 0) ExpectViewFilled("step " + std::to_string(step));
    }
    // The jumps cover the whole list in both directions and, from 0.5 to 0.4999, a move of about
    // 20 that stays within a fraction of a row.
    for (float to : {1.0f, 0.0f, 0.5f, 0.4999f, 0.731f, 1.0f}) {
        scroll->SetVerticalNormalizedPosition(to);
        Frames(1);
        ExpectViewFilled("jump to " + std::to_string(to));
    }
    EXPECT_EQ(Ids(), ids);
    // Counts the children of the content itself, so a stray object that the pool's list does not
    // know of would show too.
    EXPECT_EQ(grid->content()->transform()->children().size(), 12u) << "no cell was made or lost";

    // At the far end the list shrinks to a few entries: the content is
    // pulled back and the cells come back from far below.
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frames(1);
    // Three entries need only the minimum height of 1000, which equals the area, so the one
    // possible scroll offset is 0.
    grid->SetCellCount(3);
    Frames(1);
    EXPECT_FLOAT_EQ(Top(), 0.0f);
    EXPECT_EQ(Active(), 3);
    ExpectViewFilled("shrunk");
}

TEST_F(RvScrollGridVerticalTest, ADragThroughThePointerScrollsAndTheFlingGlidesOn) {
    InputSystem::Get().SetScreenSize(800, 1200);
    PointerRouter::Install();
    Make();
    grid->SetCellCount(2000);
    Frames(1);
    const auto ids = Ids();
    // Screen pixels (y up): the area's middle is the screen's middle.
    InputSystem::InjectMousePosition({400, 300});
    Frames(1);
    InputSystem::InjectMouseButton(0, true);
    Frames(1);
    // Fifteen moves of 40 carry the pointer from 300 to 900, 600 in all. The check below asks for
    // only 500, which leaves room for the distance a drag may need before it starts.
    for (float y = 340; y <= 900; y += 40) {
        InputSystem::InjectMousePosition({400, y});
        Frames(1);
    }
    const float released = Top();
    EXPECT_GT(released, 500.0f) << "the content follows the pointer up";
    InputSystem::InjectMouseButton(0, false);
    Frames(1);
    // The glide has to come to a full stop, with a velocity of exactly zero, before the list is
    // checked.
    ASSERT_TRUE(FramesUntil([&] { return grid->scrollRect()->velocity() == Vector2(0.0f); }));
    // At least one whole row beyond the point of release, so the cells had to be recycled during
    // the glide as well.
    EXPECT_GT(Top(), released + 200.0f) << "the fling carried the list on";
    ExpectViewFilled("after the fling");
    EXPECT_EQ(Ids(), ids);
}

TEST_F(RvScrollGridVerticalTest, WithoutAUsableTemplateNothingIsBuiltAndEachCallSaysSo) {
    struct Case {
        const char* name;
        test_support::ScrollGridSettings settings;
    };
    // The spacing is part of a row's height, so it is set to 0 along with the template's height;
    // otherwise the rows would still be 10 high.
    const Case cases[] = {
        {"no template", {.withTemplate = false}},
        {"a template with no height", {.cellSize = {300, 0}, .spacing = 0}},
        {"a template with no width", {.cellSize = {0, 190}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        Make(c.settings);
        grid->SetCellCount(10);
        grid->SetCellCount(20);
        // Two calls, two messages: the grid tries again each time the count is set instead of
        // giving up silently after the first failure.
        EXPECT_EQ(log().Count("RvScrollGridVertical on 'Grid'"), 2);
        EXPECT_FALSE(grid->inited());
        EXPECT_TRUE(grid->cellList().empty());
        EXPECT_TRUE(grid->transform()->children().empty());
        // Refreshing, and a frame's update, must also get by with no cells.
        grid->RefreshAllCells();
        Frames(1);
        grid->gameObject()->transform()->parent()->gameObject()->SetActive(false);
    }
}

TEST_F(RvScrollGridVerticalTest, ADragThatEndsAtTheBottomReportsIt) {
    struct Case {
        float position;
        int reports;
    };
    // The threshold for the bottom lies between 0.0005, which still counts, and 0.002, which does
    // not. On this list that is about 100 and 400 above the end.
    for (const Case& c : {Case{0.0005f, 1}, Case{0.002f, 0}, Case{0.0f, 1}, Case{0.5f, 0}}) {
        SCOPED_TRACE(c.position);
        Make();
        grid->SetCellCount(2000);
        auto* control = grid->gameObject()->AddComponent<RvScrollRectControl>();
        int reports = 0;
        control->OnBottom = [&] { ++reports; };
        Frames(1);
        grid->scrollRect()->SetVerticalNormalizedPosition(c.position);
        Frames(1);
        // A sideways drag: the grid scrolls vertically only, so the
        // position holds.
        auto& events = EventSystem::current();
        // Press, move 60 sideways, release. The move makes it a drag, and the report is expected
        // once that drag ends.
        events.ProcessPointer(-1, {400, 600}, true);
        events.ProcessPointer(-1, {460, 600}, true);
        events.ProcessPointer(-1, {460, 600}, false);
        EXPECT_EQ(reports, c.reports);
        // The old grid sits in the same place on the screen, so it is put away before the next
        // round's pointer events.
        grid->gameObject()->transform()->parent()->gameObject()->SetActive(false);
        Frames(1);
    }

    // No listener, and a control on an object with no scroll view.
    Make();
    grid->SetCellCount(2000);
    // Nothing is set as listener here, so the drag below ends at the bottom with no one to tell
    // and must pass quietly.
    grid->gameObject()->AddComponent<RvScrollRectControl>();
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<RvScrollRectControl>();
    Frames(1);
    EXPECT_TRUE(log().Contains("RvScrollRectControl on 'Bare': the object has no scroll view"));
    // Moved to the very bottom, so that the end of the drag reaches the point where a listener
    // would be called.
    grid->scrollRect()->SetVerticalNormalizedPosition(0.0f);
    Frames(1);
    EventSystem::current().ProcessPointer(-1, {400, 600}, true);
    EventSystem::current().ProcessPointer(-1, {460, 600}, true);
    EventSystem::current().ProcessPointer(-1, {460, 600}, false);
}

}  // namespace
}  // namespace Torvik::Bramble::RvSDK
