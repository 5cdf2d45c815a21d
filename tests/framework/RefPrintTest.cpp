/*
 * Compares the exact text RefPrint builds for containers, properties and member lists.
 * PrintClassInfo hands its text to the installed printer, here a capture, while the other two
 * calls leave theirs in the shared buffer RefPrint::sb().
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "ReflectionRecords.h"
#include "framework/core/reflection/RefPrint.h"

namespace Corvane::test {
namespace {

struct CapturePrint : PrintLog {
    std::vector<std::string> texts;
    void WriteLine(const std::string& t) override { texts.push_back(t); }
};

class RefPrintTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The fixture keeps its own pointer to the printer, so the tests can read the texts it
        // received.
        RefPrint::PrintTool() = capture;
    }
    std::shared_ptr<CapturePrint> capture = std::make_shared<CapturePrint>();
};

TEST_F(RefPrintTest, ArraysAndMapsPrintTheirElements) {
    Squad squad;
    squad.versions[0] = VersionInfo{1.5f, "p"};
    squad.byKey["k"] = VersionInfo{2, "q"};
    squad.byRank[1] = "x";  // a text has no fields of its own
    RefPrint::PrintClassInfo(&squad);
    ASSERT_EQ(capture->texts.size(), 1u);
    // Records are written as their field lines and map keys do not appear at all. In byRank the
    // element leaves no line either, but it still counts, hence 个数:1.
    EXPECT_EQ(capture->texts[0],
              "Squad\n"
              "数组names:\nString\ta\nString\tb\n个数:2\n"
              "数组ranks:\nInt32\t1\t\nInt32\t2\t\n个数:2\n"
              "数组versions:\nSingle\tVersion\t1.5\nString\tAssetPath\tp\n个数:1\n"
              "字典byKey:\nSingle\tVersion\t2\nString\tAssetPath\tq\n个数:1\n"
              "字典byRank:\n个数:1\n");
}

TEST_F(RefPrintTest, PropertiesAndMembersGoToTheTextOnly) {
    Hero hero;
    hero.name = "Ann";
    hero.level = 3;
    // The buffer outlives a call, so it is emptied before each print or older text would join the
    // comparison.
    RefPrint::sb().clear();
    RefPrint::PrintProperties(RecordOf<Hero>(), &hero);
    EXPECT_EQ(RefPrint::sb(), "Name Ann\nHp 10\nLevel 3\n");  // own type first, then the base's
    RefPrint::sb().clear();
    RefPrint::PrintMemebers(RecordOf<Hero>(), &hero);
    // The label is "method:" for members of any kind. The private statics created and levelCap are
    // left out, while the public shown is listed.
    EXPECT_EQ(RefPrint::sb(),
              "method: level\nmethod: hp\nmethod: name\n"                               // fields
              "method: shown\nmethod: Name\nmethod: Hp\nmethod: Heal\nmethod: Reset\n"  // Hero's
              "method: Level\nmethod: Describe\n");                                     // Unit's
    EXPECT_TRUE(capture->texts.empty());
}

}  // namespace
}  // namespace Corvane::test
