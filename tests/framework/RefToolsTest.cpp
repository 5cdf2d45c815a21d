/*
 * Tests type lookup by name, field lists along the base chain, loosely typed reads and writes, and
 * record comparison. Several cases hinge on where a field is declared: DerivedRecord inherits id
 * from BaseRecord and declares the rest itself.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "ReflectionRecords.h"
#include "framework/core/reflection/AssemblyTool.h"
#include "framework/core/reflection/RefStatic.h"
#include "framework/core/reflection/RefTools.h"
#include "framework/core/text/FormatError.h"

namespace Corvane::test {
namespace {

class RefToolsTest : public FrameworkTest {};

TEST_F(RefToolsTest, FindsOnlyDeclaredTypesByName) {
    // The dotted, the C++ and the bare name lead to the same RecordType object, so addresses can
    // be compared.
    EXPECT_EQ(AssemblyTool::SearchType("Corvane.test.VersionInfo"), &RecordOf<VersionInfo>());
    EXPECT_EQ(AssemblyTool::SearchType("Corvane::test::VersionInfo"), &RecordOf<VersionInfo>());
    EXPECT_EQ(AssemblyTool::SearchType("VersionInfo"), &RecordOf<VersionInfo>());
    EXPECT_EQ(AssemblyTool::SearchType("std::string"), nullptr);
    EXPECT_EQ(AssemblyTool::SearchType("NoSuchClass"), nullptr);
}

TEST_F(RefToolsTest, FieldListsFollowTheBaseChain) {
    const RecordType& derived = RecordOf<DerivedRecord>();
    EXPECT_TRUE(RefTools::IsSubClass<BaseRecord>(derived));
    EXPECT_FALSE(RefTools::IsSubClass<DerivedRecord>(RecordOf<BaseRecord>()));
    auto names = [](const std::vector<FieldInfo>& fields) {
        std::vector<std::string> out;
        for (auto& f : fields) out.push_back(f.name);
        return out;
    };
    // The walk stops before the given base, which leaves id out. With nullptr it runs to the end
    // of the chain and adds the base's fields after the derived ones, the reverse of AllFields().
    EXPECT_EQ(names(RefTools::GetFieldParentAry<BaseRecord>(derived)),
              (std::vector<std::string>{"label", "small", "numbers", "link"}));
    EXPECT_EQ(names(RefTools::GetFieldParentAry(derived, nullptr)),
              (std::vector<std::string>{"label", "small", "numbers", "link", "id"}));
}

TEST_F(RefToolsTest, SetFieldValueConvertsByTypeName) {
    DerivedRecord r;
    const RecordObject obj = ObjectOf(r);
    auto set = [&](const char* field, const LooseValue& v) {
        // The FieldInfo carries nothing but a name, so the target has to be found on obj.
        RefTools::SetFieldValue(FieldInfo{field, {}, nullptr}, obj, v);
    };
    set("id", std::string("42"));
    EXPECT_EQ(r.id, 42);
    set("id", 2.0);
    EXPECT_EQ(r.id, 2);
    set("label", std::int64_t{5});
    EXPECT_EQ(r.label, "5");
    EXPECT_THROW(set("id", std::string("x")), FormatError);
    try {
        set("small", std::int64_t{1});
        FAIL() << "Int16 is not a common type";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "不存在的常用类型Int16");
    }
    try {
        set("link", std::int64_t{1});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "不存在的常用类型DerivedRecord");
    }
    // The refusal comes from the conversion, so the vector is never assigned.
    EXPECT_THROW(set("numbers", std::int64_t{1}), std::invalid_argument);  // converted as Int32, not a list
}

TEST_F(RefToolsTest, FieldsByNameFromTheRuntimeType) {
    DerivedRecord r;
    r.id = 3;
    BaseRecord& asBase = r;
    const RecordObject obj = ObjectOf(asBase);
    EXPECT_EQ(obj.type, &RecordOf<DerivedRecord>());
    // With false the search stays in DerivedRecord's own fields; id sits in the base and needs
    // true.
    EXPECT_FALSE(RefStatic::SearchField(obj, "id", false).ptr);
    EXPECT_TRUE(RefStatic::SearchField(obj, "id", true).ptr);
    // The 32-bit field is read back widened to int64_t, so the expected value must have that type.
    EXPECT_EQ(RefStatic::RefGetFieldVal(obj, "id", true), LooseValue(std::int64_t{3}));
    // A missing field gives nullopt, which differs from an empty LooseValue.
    EXPECT_EQ(RefStatic::RefGetFieldVal(obj, "missing", true), std::nullopt);
    EXPECT_TRUE(RefStatic::RefSetFieldVal(obj, "label", std::string("hi"), false).ptr);
    EXPECT_EQ(r.label, "hi");
    EXPECT_FALSE(RefStatic::RefSetFieldVal(obj, "missing", std::string("x"), true).ptr);
}

TEST_F(RefToolsTest, EqualityByValueAndReferencesByIdentity) {
    DerivedRecord a, b;
    a.label = b.label = "x";
    a.numbers = b.numbers = {1, 2};
    EXPECT_TRUE(RefTools::IsEquality(a, b));
    b.numbers.push_back(3);
    EXPECT_FALSE(RefTools::IsEquality(a, b));
    // Makes the lists equal again, so that link alone decides the next comparison.
    b.numbers = a.numbers;
    a.link = std::make_shared<DerivedRecord>();
    b.link = std::make_shared<DerivedRecord>();
    // Both links point to records with equal content, but they are two objects, and that makes a
    // and b unequal.
    EXPECT_FALSE(RefTools::IsEquality(a, b));
    b.link = a.link;
    EXPECT_TRUE(RefTools::IsEquality(a, b));
}

}  // namespace
}  // namespace Corvane::test
