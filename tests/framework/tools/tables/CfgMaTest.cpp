// The configuration-table loader on real table files in a temporary assets
// folder: both header dialects with their key rules and silent drops, the
// cell converters, the binary forms, and truncated or corrupt binary files,
// which are errors raised to the caller with a sound dictionary.

#include "framework/tools/tables/CfgMa.h"

#include <clocale>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "framework/core/resources/ResourcesMa.h"
#include "tests/support/EngineFixture.h"

namespace Corvane::test {
namespace {

// Loads small tables into dictionaries of row objects and checks the rows, the keys and what
// happens on bad input. Each row type lists its columns in Fields, which the loader uses to match
// header names and convert cells; PlainRow reads its binary record itself. LoadResource finds a
// file under the assets root and follows CfgMa's static switches, so a test sets those first,
// while the Parse methods take the content directly. The Bytes helper builds the binary files,
// including broken ones.
struct ItemRow : BaseOrm {
    int32_t id = 0;
    std::string name;
    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("name", name);
        v.Field("uniqueId", uniqueId);
    }
};

struct ArrayRow : BaseOrm {
    int32_t id = 0;
    std::vector<int32_t> vals;
    void Fields(engine::FieldVisitor& v) {
        // uniqueId is not listed, so a one-row header for this type needs no such column, unlike
        // one for ItemRow.
        v.Field("id", id);
        v.Field("vals", vals);
    }
};

// The defaults are deliberately not what a bad cell gives, so a field set to zero, false or '0'
// can be told from one never written.
struct ValueRow : BaseOrm {
    int32_t id = 0;
    bool flag = true;
    char letter = 'x';
    uint8_t small = 9;
    float ratio = 9;
    double big = 9;
    int64_t wide = 9;
    OrmDecimal money = 9;
    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("flag", flag);
        v.Field("letter", letter);
        v.Field("small", small);
        v.Field("ratio", ratio);
        v.Field("big", big);
        v.Field("wide", wide);
        v.Field("money", money);
    }
};

// The plain binary form: the row reads its own record.
struct PlainRow : BaseOrm {
    int32_t id = 0;
    std::string name;
    void Fields(engine::FieldVisitor& v) { v.Field("id", id); }
    // Reads in the order the record was written and leaves uniqueId alone; the loader fills that
    // from id.
    void LoadBinary(TableBinaryReader& br) override {
        id = br.ReadInt32();
        name = br.ReadString();
    }
};

// Binary fields of types without a binary form only.
struct EmptyRecordRow : BaseOrm {
    std::vector<int32_t> vals;
    // An array has no binary form, so a record of this type reads no bytes and the reader would
    // never move forward.
    void Fields(engine::FieldVisitor& v) { v.Field("vals", vals); }
};

// Little-endian records.
struct Bytes {
    std::string data;
    // Writes the lowest byte first, so 258 becomes 02 01 00 00. The cast to unsigned makes the
    // bits of a negative number come out in two's complement.
    Bytes& Int32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& Text(const std::string& s) {
        // The length goes out in groups of seven bits, lowest first, with the high bit set while
        // more follow: 200 becomes C8 01. The test sits inside the loop so that a length of 0
        // still writes its one byte.
        for (uint32_t n = static_cast<uint32_t>(s.size());; n >>= 7) {
            data.push_back(static_cast<char>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
            if (n < 0x80) break;
        }
        data += s;
        return *this;
    }
    // Writes bytes as given, for lengths that Text would never produce.
    Bytes& Raw(std::initializer_list<int> bytes) {
        for (int b : bytes) data.push_back(static_cast<char>(b));
        return *this;
    }
};

class CfgMaTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The assets root is shared by the whole program, so it is kept here and put back in
        // TearDown.
        savedRoot_ = engine::Paths::AssetsRoot();
        engine::Paths::SetAssetsRoot(tempDir());
        ResourcesMa::loadType = ELoadType::Resource;
    }
    void TearDown() override {
        engine::Paths::SetAssetsRoot(savedRoot_);
        EngineTest::TearDown();
    }
    void WriteTable(const std::string& fileName, const std::string& content) {
        const auto folder = tempDir() / "Assets/kivAsset/CSV";
        std::filesystem::create_directories(folder);
        // Binary mode keeps line ends and record bytes exactly as given. The stream is a
        // temporary, so the file is closed before the next statement loads it.
        std::ofstream(folder / fileName, std::ios::binary) << content;
    }
    int Lines(engine::LogType type) { return log().Count(type); }

private:
    std::filesystem::path savedRoot_;
};

TEST_F(CfgMaTest, OneRowMatchesNamesWithoutCaseAndNeedsEveryField) {
    CfgMa::mode = CfgMa::ExcelReadMode::OneRow;
    // Mixes both kinds of line end and has a blank line, which is skipped. Rows are keyed by id, 3
    // and 4, and not by the UNIQUEID values 30 and 40.
    WriteTable("Items.csv", "ID,Name,UNIQUEID\r\n3,sword,30\n\n4,shield,40\n");
    ConfigDic<ItemRow> items;
    CfgMa::LoadResource<ItemRow>("Items", items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[3]->name, "sword");
    EXPECT_EQ(items[3]->uniqueId, 30);
    EXPECT_EQ(items[4]->id, 4);

    WriteTable("Partial.csv", "ID,Name\n3,sword\n");
    // An entry put in beforehand shows whether a failed load touches the dictionary.
    ConfigDic<ItemRow> kept{{99, std::make_shared<ItemRow>()}};
    CfgMa::LoadResource<ItemRow>("Partial", kept);
    EXPECT_EQ(kept.size(), 1u) << "the dictionary stays as it was";
    EXPECT_TRUE(log().Contains("资源文件 <Partial> 不存在ORM类 <ItemRow> 所需的 <UNIQUEID> 字段"));
}

TEST_F(CfgMaTest, OneRowScalarTakesTheFirstOfRepeatedColumns) {
    ConfigDic<ItemRow> items;
    // Without regard to case, name and NAME are the same column, and the one further left wins.
    CfgMa::ParseOne("t", "id,name,NAME,uniqueid\n1,first,second,0\n", items);
    EXPECT_EQ(items[1]->name, "first");
}

TEST_F(CfgMaTest, TwoRowMatchesTheNameBeforeTheColonExactly) {
    // The part after the colon is not part of the name, so "id:int" matches the field id.
    WriteTable("Typed.csv", "id:int,name:string\n5,axe\n");
    ConfigDic<ItemRow> items;
    CfgMa::LoadResource<ItemRow>("Typed", items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[5]->name, "axe");
    EXPECT_EQ(items[5]->uniqueId, 0) << "uniqueId comes only from its own column";

    // Unlike the one-row form, this one respects case, so "Id" does not match id.
    EXPECT_THROW(CfgMa::ParseTwo("Cased", "Id,name\n5,axe\n", items), CfgLoadError);
    EXPECT_EQ(items.size(), 1u) << "a bad header fails before the dictionary is cleared";
    // A column without a name is an error even though no field asks for it.
    EXPECT_THROW(CfgMa::ParseTwo("Blank", "id,,name\n5,,axe\n", items), CfgLoadError);

    WriteTable("Cased.csv", "Id,name\n5,axe\n");
    EXPECT_THROW(CfgMa::LoadResource<ItemRow>("Cased", items), CfgLoadError) << "raised to the caller";
    EXPECT_EQ(items.size(), 1u);
}

TEST_F(CfgMaTest, ArrayFieldTakesEveryColumnOfItsName) {
    ConfigDic<ArrayRow> rows;
    CfgMa::ParseTwo("Arrays", "id,vals,vals,vals\n5,1,2,3\n", rows);
    ASSERT_EQ(rows.count(5), 1u);
    EXPECT_EQ(rows[5]->vals, (std::vector<int32_t>{1, 2, 3}));

    // The matching columns need not be adjacent: 4 and 5 are collected from either side of x.
    CfgMa::ParseOne("Arrays", "ID,VALS,x,Vals\n6,4,ignored,5\n", rows);
    EXPECT_EQ(rows[6]->vals, (std::vector<int32_t>{4, 5}));

    // The row has two cells for three columns, so the missing array element is an error and not a
    // zero.
    EXPECT_THROW(CfgMa::ParseTwo("Short", "id,vals,vals\n5,1\n", rows), CfgLoadError);
}

TEST_F(CfgMaTest, KeyRulesAndDuplicates) {
    // Rows count non-empty lines: the header is row 0.
    const std::string table =
        "id,name\n"
        "bad,one\n"  // row 1: stored under -1, reported
        "7,first\n"  // row 2
        "\n"
        "7,second\n"   // row 3: replaces key 7, one warning
        "4,four\n"     // row 4
        "bad,five\n";  // row 5: dropped silently
    ConfigDic<ItemRow> items;
    CfgMa::ParseTwo("Keys", table, items);
    // The keys left are -1, 7 and 4. The second bad key would also become -1, which is already
    // taken.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[-1]->name, "one");
    EXPECT_EQ(items[7]->name, "second");
    EXPECT_EQ(log().Count("Keys表的主键配置有错，应该为int型 行1 内容bad"), 1);
    EXPECT_EQ(log().Count("主键配置有错"), 1) << "row 5 is dropped without a message";
    EXPECT_EQ(log().Count("资源文件 <Keys> 的Key <7> 重复，系统自动进行覆盖"), 1);
    // The one warning is for key 7; the bad key in row 1 is reported at another level.
    EXPECT_EQ(Lines(engine::LogType::Warning), 1);
}

// A table row and the values expected from it. The row must start with a one-digit id, because the
// check below takes the key from its first character.
struct CellCase {
    const char* row;
    bool flag;
    char letter;
    uint8_t small;
    float ratio;
    double big;
    int64_t wide;
    long double money;
};

// Run under a comma-decimal numeric locale where one exists, so a
// locale-bound parse would misread every fraction.
TEST_F(CfgMaTest, CellConvertersParseTheInvariantFormUnderAnyLocale) {
    // Copied into a string, since later setlocale calls may overwrite the text that the returned
    // pointer refers to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        RecordProperty("note", "de_DE.UTF-8 is not installed; ran under C.UTF-8");
    }
    // A cell that does not parse gives zero and raises no error. For small, 256 and -1 are out of
    // range and 1.5 is not whole. A flag is true for a number other than 0, so 2 is true but the
    // word "true" is false. A letter must be exactly one character, or it becomes '0'. One leading
    // sign is accepted, two are not, and money allows spaces around the number.
    const CellCase cases[] = {
        {"1,1,1,1.5,1.5,1.5,-2.25,12.75", true, '1', 0, 1.5f, 1.5, 0, 12.75L},
        {"2,0,,255,-0.25,1e3,9000000000,0.5", false, '0', 255, -0.25f, 1000.0, 9000000000LL, 0.5L},
        {"3,,xy,256,abc,,+7, 3 ", false, '0', 0, 0.0f, 0.0, 7, 3.0L},
        {"4,true,z,-1,1.5.0,2.5e-1,4.5,1e2", false, 'z', 0, 0.0f, 0.25, 0, 100.0L},
        {"5,2,,7,+1.5,0.1,-3,x", true, '0', 7, 1.5f, 0.1, -3, 0.0L},
        {"6,+-1,,+-1,-+1,++1,+-3,-", false, '0', 0, 0.0f, 0.0, 0, 0.0L},
    };
    std::string table = "id,flag,letter,small,ratio,big,wide,money\n";
    for (const CellCase& c : cases) table += std::string(c.row) + "\n";
    ConfigDic<ValueRow> rows;
    CfgMa::ParseTwo("Cells", table, rows);
    // Restored before the first assertion, because a failed ASSERT returns at once and would leave
    // the locale changed.
    std::setlocale(LC_NUMERIC, saved.c_str());

    ASSERT_EQ(rows.size(), std::size(cases));
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.row);
        const ValueRow& row = *rows.at(c.row[0] - '0');
        EXPECT_EQ(row.flag, c.flag);
        EXPECT_EQ(row.letter, c.letter);
        EXPECT_EQ(row.small, c.small);
        EXPECT_EQ(row.ratio, c.ratio);
        EXPECT_EQ(row.big, c.big);
        EXPECT_EQ(row.wide, c.wide);
        EXPECT_EQ(row.money, c.money);
    }
}

TEST_F(CfgMaTest, SplitAndColourHelpers) {
    BaseOrm orm;
    // The flag decides whether the empty parts at the outer separators are dropped or kept.
    EXPECT_EQ(orm.SplitChar("_1_2_", '_', true), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(orm.SplitChar("_1_2_", '_', false), (std::vector<std::string>{"", "1", "2", ""}));

    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "C.UTF-8");
    const engine::Color red = orm.ConvertColor("255_0_0_128", '_');
    // Separators at both ends do not shift the components.
    const engine::Vector3 v = orm.ConvertVector3("_1.5_-2_0.25_", '_');
    const engine::Vector2 w = orm.ConvertVector2("0.5,4", ',');
    std::setlocale(LC_NUMERIC, saved.c_str());

    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_FLOAT_EQ(red.b, 0.0f);
    // Channels are divided by 255, so 128 gives about 0.50196.
    EXPECT_NEAR(red.a, 0.50196f, 1e-5f);
    EXPECT_EQ(orm.ConvertColor("", '_'), engine::Color::White());
    EXPECT_EQ(v, engine::Vector3(1.5f, -2.0f, 0.25f));
    EXPECT_EQ(orm.ConvertVector3("", '_'), engine::Vector3(0.0f));
    EXPECT_EQ(w, engine::Vector2(0.5f, 4.0f));
    EXPECT_EQ(orm.ConvertColor32("255_0_0_128", '_'), (Color32{255, 0, 0, 128}));
}

TEST_F(CfgMaTest, ReflectiveBinaryReadsOwnFieldsThenUniqueId) {
    CfgMa::isReadByte = true;
    CfgMa::isReadByteRef = true;
    Bytes file;
    // The last number of each record is uniqueId, which is the key in this form: the first record
    // has id 1 but is found under 10.
    file.Int32(1).Text("ab").Int32(10);
    file.Int32(2).Text(std::string(200, 'n')).Int32(20);  // a two-byte length prefix
    file.Int32(3).Text("dup").Int32(10);
    WriteTable("Records.bytes", file.data);
    ConfigDic<ItemRow> items{{99, std::make_shared<ItemRow>()}};
    CfgMa::LoadResource<ItemRow>("Records", items);
    // The old entry 99 is gone and the third record is refused, which leaves 10 and 20. The text
    // form does the opposite and lets a later duplicate replace the earlier row.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[10]->id, 1) << "the first record with a key stays";
    EXPECT_EQ(items[10]->name, "ab");
    EXPECT_EQ(items[20]->name.size(), 200u);
    EXPECT_EQ(log().Count("Records重复包含Id: 10"), 1);
    EXPECT_EQ(Lines(engine::LogType::Error), 1);

    WriteTable("Empty.bytes", "");
    CfgMa::LoadResource<ItemRow>("Empty", items);
    EXPECT_TRUE(items.empty());
}

TEST_F(CfgMaTest, PlainBinaryKeysByTheRowsId) {
    ConfigDic<PlainRow> rows;
    CfgMa::ParseBinary("Plain", Bytes{}.Int32(8).Text("eight").Int32(-2).Text("").data, rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[8]->name, "eight");
    // The record holds no uniqueId, so it is set from id, which is also the key.
    EXPECT_EQ(rows[8]->uniqueId, 8);
    EXPECT_EQ(rows[-2]->id, -2);

    ConfigDic<ItemRow> items;
    // ItemRow does not override LoadBinary, so it cannot be read in the plain form.
    EXPECT_THROW(CfgMa::ParseBinary("NoReader", Bytes{}.Int32(1).data, items), NotImplementedError);
}

// A bad file is an error raised to the caller, with the rows before the fault kept.
TEST_F(CfgMaTest, CorruptBinaryFilesAreAnErrorAndASoundState) {
    // Each file starts with this sound record, so the rows read before the fault can be checked.
    const Bytes good = Bytes{}.Int32(1).Text("ok").Int32(100);
    struct Case {
        const char* what;
        std::string tail;
    };
    // The length 90 4E means 10000, far more than the bytes left, and FF FF FF FF 0F is the
    // largest 32-bit value. Six bytes that all announce another are too many, as five are enough
    // for 32 bits. Each must end in the same error type and not in a huge allocation or an endless
    // read.
    const Case cases[] = {
        {"cut inside an integer", Bytes{}.Raw({2, 0}).data},
        {"cut inside a text", Bytes{}.Int32(2).Raw({5, 'a', 'b'}).data},
        {"a length prefix larger than the file", Bytes{}.Int32(2).Raw({0x90, 0x4E, 'a'}).data},
        {"a length prefix of four gigabytes", Bytes{}.Int32(2).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}).data},
        {"a length prefix that never ends", Bytes{}.Int32(2).Raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x80}).data},
        {"a length prefix cut short", Bytes{}.Int32(2).Raw({0x80}).data},
    };
    CfgMa::isReadByte = true;
    CfgMa::isReadByteRef = true;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log().Clear();
        const std::string name = "Bad" + std::to_string(n++);
        WriteTable(name + ".bytes", good.data + c.tail);
        ConfigDic<ItemRow> items;
        EXPECT_THROW(CfgMa::LoadResource<ItemRow>(name, items), BinaryReadError);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[100]->name, "ok");
    }

    ConfigDic<EmptyRecordRow> empty;
    // One byte is enough for the loader to start a record, which then reads nothing.
    EXPECT_THROW(CfgMa::ParseBinary("NoBytes", "\x01", empty), CfgLoadError) << "a record must read bytes";
    CfgMa::isReadByteRef = false;
    ConfigDic<PlainRow> plain;
    // The text claims three bytes and has one; a row that reads its own record raises the same
    // error as the reflective form.
    EXPECT_THROW(CfgMa::ParseBinary("Plain", Bytes{}.Int32(8).Raw({3, 'a'}).data, plain), BinaryReadError);
}

TEST_F(CfgMaTest, MissingTableAndSpreadsheetReader) {
    ConfigDic<ItemRow> items{{1, std::make_shared<ItemRow>()}};
    CfgMa::LoadResource<ItemRow>("Absent", items);
    EXPECT_TRUE(log().Contains("Not Find TextAsset Resource: Absent"));
    // A missing table is only logged, and the dictionary keeps its entry.
    EXPECT_EQ(items.size(), 1u);

    // Notes the path it is given and reads nothing, so no spreadsheet file is needed.
    struct Recorder : IExcelTool {
        std::string path;
        void ParseExcel(const std::string& assetName, const OrmRowClass&, OrmTable&) override {
            path = assetName;
        }
    } recorder;
    CfgMa::isReadExcel = true;
    CfgMa::excelTool = &recorder;
    CfgMa::LoadResource<ItemRow>("Sheet", items);
    // The relative part is joined to the assets root as it stands, without resolving the parent
    // steps. Where a backslash is no path separator, it stays an ordinary character in the
    // expected path.
    EXPECT_EQ(recorder.path, (tempDir() / "..\\..\\..\\CSV\\Sheet.xlsx").generic_string());
}

}  // namespace
}  // namespace Corvane::test
