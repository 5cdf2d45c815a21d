// The spreadsheet helpers on an in-memory sheet and a declared record, and
// the table tools' sample component on the real engine.

#include "framework/tools/tables/ExcelHelper.h"

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/core/reflection/RecordRegistry.h"
#include "framework/tools/tables/CfgORM_Example01.h"
#include "framework/tools/tables/ORMNamesapce.h"
#include "tests/support/EngineFixture.h"

namespace Corvane::test {

// Checks the steps of reading a table row: mapping header cells to record fields, telling blank
// rows from filled ones, and turning cell text into a field value. The column map that
// GetFieldLocal builds from the shared sheet is handed on to CheckNullRow, while SetRowData takes
// its cells from a case table and writes through ObjectOf into a local record. The last test runs
// the sample component over engine frames and checks its line and the log.
struct SheetItemRecord {
    std::int32_t id = 7;
    std::string name = "old";
    float ratio = 9;
    double big = 9;
    bool on = true;
    void Fields(engine::FieldVisitor& f) {
        f.Field("id", id);
        f.Field("name", name);
        f.Field("ratio", ratio);
        f.Field("big", big);
        f.Field("on", on);
    }
};
CORVANE_RECORD(SheetItemRecord)

namespace {

class ExcelHelperTest : public test_support::EngineTest {};

// Row 1 is the header, and the text before a colon is the field name: "id:int" gives id, while
// "ratio" needs no colon. A nullopt is a missing cell and "" is a cell with empty text;
// CheckNullRow treats both as blank.
const ExcelSheet kSheet = {
    {std::string("a note")},
    {std::string("id:int"), std::nullopt, std::string("name:string"), std::string("ratio"),
     std::string("other:x")},
    {std::string("key"), std::nullopt, std::string("text"), std::string("num")},
    {std::string("5"), std::nullopt, std::string("axe"), std::string("")},
    {std::nullopt, std::string("beside"), std::string(""), std::nullopt},
};

TEST_F(ExcelHelperTest, HeaderCellsNameTheFieldsAndEmptyRowsAreFound) {
    const auto columns = ExcelHelper::GetFieldLocal("SheetItemRecord", kSheet);
    // The header's "other" is no field of the record, so it is dropped. The fields big and on have
    // no header cell and are absent from the map.
    EXPECT_EQ(columns, (std::map<std::string, std::int32_t>{{"id", 0}, {"name", 2}, {"ratio", 3}}));
    EXPECT_TRUE(ExcelHelper::GetFieldLocal("NoSuchRecord", kSheet).empty());

    const auto fields = RecordOf<SheetItemRecord>().AllFields();
    // Row 3 has "5" and "axe" under mapped columns, so its empty ratio cell does not make it
    // blank.
    EXPECT_FALSE(ExcelHelper::CheckNullRow(fields, columns, kSheet, 3));
    EXPECT_TRUE(ExcelHelper::CheckNullRow(fields, columns, kSheet, 4)) << "only unmapped cells hold text";
    EXPECT_TRUE(ExcelHelper::CheckNullRow(fields, columns, kSheet, 40)) << "a row outside the sheet";
}

TEST_F(ExcelHelperTest, SetRowDataConvertsByTheFieldTypeName) {
    struct Case {
        const char* type;
        const char* field;
        ExcelCell value;
        std::string expected;  // the record's fields after the call
    };
    // std::to_string prints six decimals for float and double, so an untouched 9 reads 9.000000 in
    // the expected texts.
    auto show = [](const SheetItemRecord& r) {
        return std::to_string(r.id) + "|" + r.name + "|" + std::to_string(r.ratio) + "|" +
               std::to_string(r.big) + "|" + (r.on ? "1" : "0");
    };
    const Case cases[] = {
        {"Int32", "id", std::string("42"), "42|old|9.000000|9.000000|1"},
        {"Single", "ratio", std::string("0.5"), "7|old|0.500000|9.000000|1"},
        {"Float", "ratio", std::string("1.5"), "7|old|1.500000|9.000000|1"},
        {"Double", "big", std::string("2.25"), "7|old|9.000000|2.250000|1"},
        {"Boolean", "on", std::string("0"), "7|old|9.000000|9.000000|0"},
        {"Boolean", "on", std::string("true"), "7|old|9.000000|9.000000|0"},
        {"Boolean", "on", std::string("1"), "7|old|9.000000|9.000000|1"},
        {"DBNull", "name", std::nullopt, "7||9.000000|9.000000|1"},
        {"String", "name", std::string("axe"), "7|axe|9.000000|9.000000|1"},
        {"Custom", "name", std::string("as is"), "7|as is|9.000000|9.000000|1"},
        {"Custom", "name", std::nullopt, "7|old|9.000000|9.000000|1"},
        {"Int32", "id", std::string("four"), "7|old|9.000000|9.000000|1"},
        {"Int32", "name", std::string("4"), "7|old|9.000000|9.000000|1"},
        {"Int32", "missing", std::string("4"), "7|old|9.000000|9.000000|1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.field);
        // A new record for each case keeps one case's write out of the next one's expected text.
        SheetItemRecord record;
        ExcelHelper::SetRowData(c.type, ObjectOf(record), c.field, c.value);
        EXPECT_EQ(show(record), c.expected);
    }
    // The log is not cleared between cases, so both counts cover the whole table.
    EXPECT_EQ(log().Count("没有设置: name"), 1);
    EXPECT_EQ(log().Count(engine::LogType::Error), 3)
        << "a bad number, a type that does not fit, no such field";
}

TEST_F(ExcelHelperTest, TheSampleComponentKeepsItsTimingLineAndDrawsIt) {
    static_assert(std::is_empty_v<ORMNamesapce>);
    auto* sample = engine::GameObject::Create("sample")->AddComponent<CfgORM_Example01>();
    Frames(2);
    EXPECT_NE(sample->Line().find(" ms"), std::string::npos) << sample->Line();
    sample->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace Corvane::test
