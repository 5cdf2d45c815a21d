// Object snapshots: taken from declared records (base fields first),
// printed as JSON-like text and turned back into new objects.

#include "framework/tools/tables/MapJsonKeyValue.h"

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "framework/core/reflection/FieldRef.h"
#include "tests/support/EngineFixture.h"

namespace Game {
// Takes snapshots of declared records and checks their printed form, the objects built from them
// and the failure paths. AssignIn fills the class name and the field list, ToString prints them,
// and AssignOut looks the class up by its name and sets the fields that have a matching entry. The
// class name joins the module and the type, as in "Game.Item", so the record declarations must
// agree with the names the tests expect. Some snapshots are filled in by hand, to hold entries
// that a declared record would not give.
struct Item {
    std::int32_t id = 0;
    std::string name;
    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("name", name);
    }
};
CORVANE_MODULE_RECORD("Game", Item)
}  // namespace Game

namespace SnapshotTest {
struct Nothing {
    void Fields(engine::FieldVisitor&) {}
};
CORVANE_MODULE_RECORD("SnapshotTest", Nothing)

struct Unit {
    std::int32_t level = 1;
    void Fields(engine::FieldVisitor& v) { v.Field("level", level); }
};
CORVANE_MODULE_RECORD("SnapshotTest", Unit)

struct Hero : Unit {
    std::int32_t hp = 0;
    float speed = 0;
    double weight = 0;
    bool alive = false;
    std::string title;
    // Visits Hero's own fields and leaves level out, since that belongs to Unit.
    void Fields(engine::FieldVisitor& v) {
        v.Field("hp", hp);
        v.Field("speed", speed);
        v.Field("weight", weight);
        v.Field("alive", alive);
        v.Field("title", title);
    }
};
// Naming Unit as the base is what brings level into a Hero snapshot, ahead of hp and the rest.
CORVANE_MODULE_RECORD_DERIVED("SnapshotTest", Hero, Unit)

struct Marker {
    engine::Vector3 position;
    void Fields(engine::FieldVisitor& v) { v.Field("position", position); }
};
CORVANE_MODULE_RECORD("SnapshotTest", Marker)
}  // namespace SnapshotTest

namespace Corvane::test {
namespace {

class MapJsonKeyValueTest : public test_support::EngineTest {};

// Builds a snapshot without AssignIn, so a test can use duplicate field names, unknown fields or a
// class name that no record has.
MapJsonKeyValue Snapshot(std::string className, std::vector<MapJsonField> fields) {
    MapJsonKeyValue s;
    s.className = std::move(className);
    s.fields = std::move(fields);
    return s;
}

struct PrintCase {
    const char* name;
    MapJsonKeyValue snapshot;
    std::string expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// PrintCase. Without it a parameter would be shown as a dump of its bytes.
void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.name;
}

class MapJsonPrintTest : public MapJsonKeyValueTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(MapJsonPrintTest, PrintsOneLinePerField) {
    EXPECT_EQ(GetParam().snapshot.ToString(), GetParam().expected);
}

Game::Item Sword() {
    Game::Item item;
    item.id = 3;
    item.name = "Sword";
    return item;
}

// GoogleTest evaluates these generators in InitGoogleTest, before any fixture's SetUp, so the
// AssignIn calls in the lambdas cannot rely on what the fixture prepares. The case names become
// parts of the test names and must be unique, using only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapJsonPrintTest,
    ::testing::Values(
        PrintCase{"Item",
                  [] {
                      Game::Item item = Sword();
                      // The lambda returns by value, so the snapshot is out of the temporary
                      // before that is destroyed.
                      return MapJsonKeyValue{}.AssignIn(item);
                  }(),
                  "{\"className\":\"Game.Item\",\n\"id\":3,\n\"name\":\"Sword\"\n}"},
        PrintCase{"NoFields",
                  [] {
                      SnapshotTest::Nothing nothing;
                      return MapJsonKeyValue{}.AssignIn(nothing);
                  }(),
                  "{\"className\":\"SnapshotTest.Nothing\"\n}"},
        PrintCase{"Cleared",
                  [] {
                      Game::Item item = Sword();
                      MapJsonKeyValue s;
                      // AssignIn returns the snapshot itself, so the chained Clear empties s, both
                      // its class name and its fields.
                      s.AssignIn(item).Clear();
                      return s;
                  }(),
                  "{\"className\":\"\"\n}"},
        // Numbers bare, texts quoted as they are (no escaping), empty values
        // as null; bools and other values leave nothing after the colon.
        PrintCase{
            "ValueTexts",
            Snapshot("X", {{"none", {}},
                           {"short", std::int16_t{-7}},
                           {"long", std::int64_t{5000000000}},
                           {"single", 1.5f},
                           {"double", 0.25},
                           {"text", std::string("say \"hi\"\\")},
                           {"flag", true},
                           {"byte", std::uint8_t{4}},
                           {"vector", engine::Vector3{1, 2, 3}}}),
            "{\"className\":\"X\",\n\"none\":null,\n\"short\":-7,\n\"long\":5000000000,\n\"single\":1.5,\n"
            "\"double\":0.25,\n\"text\":\"say \"hi\"\\\",\n\"flag\":,\n\"byte\":,\n\"vector\":\n}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapJsonKeyValueTest, RoundTripGivesANewEqualObject) {
    SnapshotTest::Hero hero;
    hero.level = 12;
    hero.hp = -40;
    hero.speed = 0.1f;
    hero.weight = 81.125;
    hero.alive = true;
    hero.title = "Knight of \"Dawn\"";
    MapJsonKeyValue snapshot;
    snapshot.AssignIn(hero);
    EXPECT_EQ(snapshot.className, "SnapshotTest.Hero");
    std::vector<std::string> names;
    for (const auto& f : snapshot.fields) names.push_back(f.field);
    EXPECT_EQ(names, (std::vector<std::string>{"level", "hp", "speed", "weight", "alive", "title"}));

    // Changed after AssignIn, so the -40 expected below can only come from the snapshot.
    hero.hp = 0;  // the snapshot keeps the values it took
    // The temporary result of AssignOut is gone after this statement, so the reads below rely on
    // copy to keep the new object alive.
    const auto copy = snapshot.AssignOut().As<SnapshotTest::Hero>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), &hero);
    EXPECT_EQ(copy->level, 12);
    EXPECT_EQ(copy->hp, -40);
    // Compared without a tolerance: 0.1f has no exact binary form, so any loss of precision on the
    // way would show here.
    EXPECT_EQ(copy->speed, 0.1f);
    EXPECT_EQ(copy->weight, 81.125);
    EXPECT_TRUE(copy->alive);
    EXPECT_EQ(copy->title, "Knight of \"Dawn\"");
}

TEST_F(MapJsonKeyValueTest, AssignOutTakesTheFirstEntryOfEachExactName) {
    // "Name" differs from the field name in case, so name keeps its empty default. Of the two id
    // entries the first wins, giving 12 and not 9, and the entry "unknown" is passed over.
    const auto item = Snapshot("Game.Item", {{"Name", std::string("wrong case")},
                                             {"id", std::string("12")},
                                             {"id", std::int32_t{9}},
                                             {"unknown", std::int32_t{1}}})
                          .AssignOut()
                          .As<Game::Item>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->id, 12);  // converted from its text
    EXPECT_EQ(item->name, "");
}

TEST_F(MapJsonKeyValueTest, AssignOutGivesNothingWithoutAKnownClass) {
    Game::Item sword = Sword();
    MapJsonKeyValue snapshot;
    snapshot.AssignIn(sword).Clear();
    EXPECT_FALSE(snapshot.AssignOut());
    // An empty class name gives an empty result without an error. This count has to come before
    // the lookup of the unknown class, which writes to the log.
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);

    snapshot.className = "Game.NoSuchItem";
    EXPECT_FALSE(snapshot.AssignOut());
    EXPECT_TRUE(log().Contains("Game.NoSuchItem"));
}

TEST_F(MapJsonKeyValueTest, AssignOutOfAnUnconvertedFieldTypeFails) {
    SnapshotTest::Marker marker;
    MapJsonKeyValue snapshot;
    // Taking the Vector3 into the snapshot works; the exception comes only when AssignOut has to
    // convert it back.
    snapshot.AssignIn(marker);
    try {
        snapshot.AssignOut();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "不存在的常用类型Vector3");
    }
    // Without an entry for it the field keeps its default.
    snapshot.fields.clear();
    // Emptying just the field list leaves the class name in place, so the object can still be
    // made. Clear would drop the name too, and AssignOut would then return nothing.
    EXPECT_TRUE(snapshot.AssignOut().As<SnapshotTest::Marker>());
}

}  // namespace
}  // namespace Corvane::test
