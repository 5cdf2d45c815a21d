// The example table asset: the shipped file's rows, the defaults and the
// empty rows of a table that holds none, and bad rows dropped with a line
// in the log while the good ones stay.

#include "game/data/ExcelExample.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace game {
namespace {

using nlohmann::json;

class ExcelExampleTest : public test_support::EngineTest {};

// Loads with no path given, so the default asset is the one read. The last row is checked field by
// field because it mixes an integer, a string, a float and an enum, and the error count of 0 shows
// that no row was dropped on the way.
TEST_F(ExcelExampleTest, TheShippedTableHoldsTypedRows) {
    auto table = ExcelExample::Load();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->SheetName, ExcelExample::kDefaultSheetName);
    EXPECT_EQ(table->WorksheetName, ExcelExample::kDefaultWorksheetName);
    ASSERT_TRUE(table->rows);
    ASSERT_EQ(table->rows->size(), 3u);
    const ExcelExampleData& last = table->rows->back();
    EXPECT_EQ(last.Id(), 3);
    EXPECT_EQ(last.Name(), "Dragon");
    EXPECT_FLOAT_EQ(last.Strength(), 20.0f);
    EXPECT_EQ(last.DIFFICULTY(), Difficulty::Hard);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(ExcelExampleTest, MissingRowsBecomeAnEmptyArrayWhenEnabled) {
    ExcelExample fresh;
    EXPECT_FALSE(fresh.rows) << "none until enabled";
    fresh.OnEnable();
    ASSERT_TRUE(fresh.rows);
    EXPECT_TRUE(fresh.rows->empty());

    // A missing key and an explicit null are treated alike: each form loads quietly and ends with
    // an empty array rather than none, and a name the form leaves out keeps its default.
    for (const json& form : {json::object(), json{{"rows", nullptr}}, json{{"SheetName", "Monsters.xlsx"}}}) {
        SCOPED_TRACE(form.dump());
        auto table = ExcelExample::FromJson(form, "test");
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->rows);
        EXPECT_TRUE(table->rows->empty());
        EXPECT_EQ(table->WorksheetName, ExcelExample::kDefaultWorksheetName);
    }
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);

    // Enabling a second time fills in only what is missing. With one row in the array the size
    // stays 1, so OnEnable is no reset.
    ExcelExampleData row;
    row.Name("Slime");
    fresh.rows->push_back(row);
    fresh.OnEnable();
    EXPECT_EQ(fresh.rows->size(), 1u) << "rows it holds are kept";
}

TEST_F(ExcelExampleTest, BadRowsAreDroppedWithALogLine) {
    struct Case {
        json row;
        const char* logged;
    };
    // The string "7" is not converted to a number, and -1 and 3 lie just outside the accepted
    // difficulties 0 to 2 on either side.
    const Case cases[] = {
        {{{"id", "7"}}, "'id' has the wrong type"},
        {{{"id", 7}, {"strength", "strong"}}, "'strength' has the wrong type"},
        {{{"id", 7}, {"difficulty", 3}}, "difficulty 3 is not 0, 1 or 2"},
        {{{"id", 7}, {"difficulty", -1}}, "difficulty -1 is not 0, 1 or 2"},
        {json::array({7}), "a row is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.dump());
        // Without this, a line left by an earlier case could satisfy the Contains check below.
        log().Clear();
        // The bad row comes first, so the good one is reached only if loading goes on after a
        // drop. Its id 1 differs from the 7 of the bad rows, which tells the survivor apart.
        const json form = {{"rows", json::array({c.row, {{"id", 1}, {"difficulty", 1}}})}};
        auto table = ExcelExample::FromJson(form, "test");
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rows->size(), 1u) << "the good row stays";
        EXPECT_EQ(table->rows->front().Id(), 1);
        EXPECT_EQ(table->rows->front().DIFFICULTY(), Difficulty::Normal);
        EXPECT_TRUE(log().Contains(c.logged));
    }
}

TEST_F(ExcelExampleTest, AFormThatIsNoTableIsRefusedWithALogLine) {
    struct Case {
        json form;
        const char* logged;
        // Whether a table still comes back. Only a root that is not an object refuses the whole
        // form; a bad field is logged and replaced by its default or by an empty array.
        bool loads;
    };
    const Case cases[] = {
        {json::array(), "not a JSON object", false},
        {{{"rows", "none"}}, "'rows' is not an array", true},
        {{{"SheetName", 3}}, "'SheetName' has the wrong type", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.dump());
        log().Clear();
        auto table = ExcelExample::FromJson(c.form, "test");
        EXPECT_EQ(table != nullptr, c.loads);
        if (table) {
            EXPECT_TRUE(table->rows && table->rows->empty());
            EXPECT_EQ(table->SheetName, ExcelExample::kDefaultSheetName);
        }
        EXPECT_TRUE(log().Contains(c.logged));
    }
    // A path without an asset gives null, not an empty table, so callers can tell the two apart.
    EXPECT_EQ(ExcelExample::Load("data/NoSuchTable"), nullptr);
}

}  // namespace
}  // namespace game
