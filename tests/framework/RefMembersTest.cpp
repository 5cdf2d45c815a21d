/*
 * Exercises member access by name on Hero, Unit and Recruit: static fields, properties, methods
 * and markers. Calls start from an ObjectOf result, which carries the runtime type, and the
 * record's own state is checked afterwards to show whether a write or call really landed.
 * Properties and methods are also found on the base type, while static fields and type markers are
 * not.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "ReflectionRecords.h"
#include "framework/core/reflection/RefStatic.h"
#include "framework/core/reflection/RefTools.h"

namespace Corvane::test {
namespace {

class RefMembersTest : public FrameworkTest {};

TEST_F(RefMembersTest, OnlyDeclaredMembersAreFoundByName) {
    enum class Member { StaticField, Property, Method };
    struct Case {
        Member member;
        const char* name;
        LooseValue value;  // the value set, or the one argument (none: no argument)
        bool found;
    };
    const Case cases[] = {
        {Member::StaticField, "created", std::int64_t{5}, true},
        {Member::StaticField, "shown", std::int64_t{5}, false},     // public
        {Member::StaticField, "levelCap", std::int64_t{5}, false},  // the base type's
        {Member::StaticField, "hp", std::int64_t{5}, false},        // an instance field
        {Member::Property, "Name", std::string("Ann"), true},
        {Member::Property, "Level", std::int64_t{3}, true},   // the base type's
        {Member::Property, "name", std::string("x"), false},  // a field, not a property
        {Member::Method, "Heal", std::int64_t{4}, true},
        {Member::Method, "Describe", {}, true},  // the base type's
        {Member::Method, "Hidden", {}, false},   // a member function it does not declare
        {Member::Method, "Missing", {}, false},
    };
    Hero hero;
    Unit& asUnit = hero;
    // The reference is a Unit, but the lookup works on the runtime type, so Hero's members are
    // found through it.
    const RecordObject obj = ObjectOf(asUnit);
    for (const Case& c : cases) {
        bool found = false;
        switch (c.member) {
            case Member::StaticField:
                found = RefStatic::RefSetStaticFieldVal(obj, c.name, c.value, true).ptr != nullptr;
                EXPECT_EQ(found, RefStatic::RefStaticField(obj, c.name, false).ptr != nullptr) << c.name;
                break;
            case Member::Property:
                found = RefStatic::RefSetPropertyVal(obj, c.name, c.value) != nullptr;
                break;
            case Member::Method: {
                std::vector<LooseValue> args;
                // An empty value stands for a call without arguments; pushing it would make the
                // argument count 1 and no longer fit Describe.
                if (!std::holds_alternative<std::monostate>(c.value)) args.push_back(c.value);
                // A method counts as found when it gives a result, so this table suits
                // value-returning methods; Reset, which returns nothing, would look missing.
                found =
                    !std::holds_alternative<std::monostate>(RefStatic::RefExecuteMethod(obj, c.name, args));
                break;
            }
        }
        EXPECT_EQ(found, c.found) << c.name;
    }
    // Four rows try to write 5 to a static field, and just this one may take it; shown must keep
    // its 0.
    EXPECT_EQ(Hero::Created(), 5);
    EXPECT_EQ(Hero::shown, 0);
    EXPECT_EQ(hero.name, "Ann");
    EXPECT_EQ(hero.level, 3);
    // Heal ran exactly once: 10 + 4.
    EXPECT_EQ(hero.hp, 14);
    EXPECT_EQ(RefStatic::RefExecuteMethod(obj, "Describe", {}), LooseValue(std::string("level 3")));
    EXPECT_TRUE(HasLog(engine::LogType::Warning, "RefExecuteMethod: Hero declares no method Hidden"));
}

TEST_F(RefMembersTest, BadCallsAndWritesFailClearly) {
    Hero hero;
    const RecordObject obj = ObjectOf(hero);
    EXPECT_THROW(RefStatic::RefSetPropertyVal(obj, "Hp", std::int64_t{1}),
                 std::invalid_argument);  // read-only
    EXPECT_THROW(RefStatic::RefSetPropertyVal(obj, "Level", std::string("x")), std::invalid_argument);
    EXPECT_THROW(RefStatic::RefExecuteMethod(obj, "Heal", {}), std::invalid_argument);
    EXPECT_THROW(RefStatic::RefExecuteMethod(obj, "Heal", {std::string("2")}), std::invalid_argument);
    // The calls with a missing or wrongly typed argument threw before Heal could change anything.
    EXPECT_EQ(hero.hp, 10);
    // The empty result is the same one a null object gives below, so the hp check is what proves
    // that Reset ran.
    EXPECT_EQ(RefStatic::RefExecuteMethod(obj, "Reset", {}), LooseValue{});  // no result
    EXPECT_EQ(hero.hp, 0);
    EXPECT_EQ(RefStatic::RefExecuteMethod(RecordObject{}, "Reset", {}), LooseValue{});
}

TEST_F(RefMembersTest, MarkersOnFieldsAndOnTheTypeItself) {
    // Base fields come first, which fixes the indexes used below: 1 is hp, 2 is name.
    const auto fields = RecordOf<Hero>().AllFields();  // level, hp, name
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_TRUE(RefTools::IsContainAttribute<Tagged>(fields[1]));
    EXPECT_TRUE(RefTools::IsContainAttribute<Marked>(fields[1]));  // a Tagged is a Marked
    EXPECT_FALSE(RefTools::IsContainAttribute<Other>(fields[1]));
    EXPECT_FALSE(RefTools::IsContainAttribute<Marked>(fields[2]));
    Hero hero;
    EXPECT_TRUE(RefTools::IsContainAttribute<Tagged>(RefStatic::SearchField(ObjectOf(hero), "hp", false)));

    EXPECT_TRUE(RefTools::IsHasAttribute<Marked>(RecordOf<Unit>()));
    EXPECT_FALSE(RefTools::IsHasAttribute<Tagged>(RecordOf<Unit>()));
    EXPECT_TRUE(RefTools::IsHasAttribute<Other>(RecordOf<Hero>()));
    EXPECT_FALSE(RefTools::IsHasAttribute<Marked>(RecordOf<Hero>()));     // not inherited
    EXPECT_FALSE(RefTools::IsHasAttribute<Marked>(RecordOf<Recruit>()));  // Unit's declaration is Unit's

    Recruit recruit;
    // Recruit declares nothing, yet the method search goes on to Unit, unlike the marker checks
    // above. The 1 is Unit's initial level.
    EXPECT_EQ(RefStatic::RefExecuteMethod(ObjectOf(recruit), "Describe", {}),
              LooseValue(std::string("level 1")));
    EXPECT_FALSE(RefStatic::RefStaticField(ObjectOf(recruit), "levelCap", true).ptr);
}

}  // namespace
}  // namespace Corvane::test
