/*
 * Takes one record holding arrays, lists and maps through JSON, binary, XML and a reflection
 * clone, and expects the same content back. Filled supplies the sample, and a table of copy
 * functions lets the same checks run on each route. The second test feeds in wrong lengths and
 * keys: the JSON reader logs and returns false, while the XML reader throws.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FrameworkTest.h"
#include "ReflectionRecords.h"
#include "framework/core/reflection/JsonMa.h"
#include "framework/core/reflection/RefCloneTool.h"
#include "framework/core/reflection/RefTools.h"
#include "framework/core/reflection/SerializeMa.h"

namespace Corvane::test {
namespace {

class RecordContainersTest : public FrameworkTest {
protected:
    static Squad Filled() {
        Squad s;
        s.names = {"n1", "n2"};
        s.ranks = {7, 8};
        s.versions[0] = VersionInfo{1.5f, "p"};
        s.byKey["k"] = VersionInfo{2, "q"};
        s.byRank = {{3, "x"}, {-1, "y"}};
        return s;
    }
};

TEST_F(RecordContainersTest, ArraysAndMapsSurviveEveryCopy) {
    struct Case {
        const char* name;
        std::function<Squad(Squad&)> copy;
    };
    const Case cases[] = {
        {"json", [](Squad& s) { return JsonMa::JsonToObject<Squad>(JsonMa::ToJson(s)); }},
        {"binary", [](Squad& s) { return SerializeMa::Clone(s); }},
        {"xml",
         [](Squad& s) { return SerializeMa::DeserializeWithXml<Squad>(SerializeMa::SerializeToXml(s)); }},
        {"clone", [](Squad& s) { return *RefCloneTool::CloneClass<Squad>(s); }},
    };
    Squad original = Filled();
    for (const Case& c : cases) {
        Squad copy = c.copy(original);
        EXPECT_TRUE(RefTools::IsEquality(original, copy)) << c.name;
        // Containers are also compared directly, so a gap in IsEquality cannot hide a field lost
        // in copying.
        EXPECT_EQ(copy.byRank, original.byRank) << c.name;
        EXPECT_EQ(copy.byKey["k"].AssetPath, "q") << c.name;
        EXPECT_EQ(copy.ranks, original.ranks) << c.name;
    }
    Squad other = Filled();
    // Changes one number inside a record held by a map, from 2 to 3, to show that the comparison
    // looks into map values.
    other.byKey["k"].Version = 3;
    EXPECT_FALSE(RefTools::IsEquality(original, other));
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(RecordContainersTest, WrongLengthsAndKeysAreReported) {
    // Map keys become JSON strings and come out in key order, so -1 precedes 3 although it was
    // inserted second.
    EXPECT_EQ(JsonMa::ToJson(Filled()),
              R"({"names":["n1","n2"],"ranks":[7,8],"versions":[{"Version":1.5,"AssetPath":"p"}],)"
              R"("byKey":{"k":{"Version":2.0,"AssetPath":"q"}},"byRank":{"-1":"y","3":"x"}})");
    Squad s;
    EXPECT_FALSE(JsonMa::JsonToObject(RecordOf<Squad>(), &s, R"({"ranks":[1,2,3],"byRank":{"x":"bad"}})"));
    // Three numbers do not fit the array of two, so it keeps its defaults 1 and 2 and is not
    // filled in part. Reading goes on after this error, which is why byRank is reported too.
    EXPECT_EQ(s.ranks, (std::array<std::int32_t, 2>{1, 2}));
    EXPECT_TRUE(s.byRank.empty());
    EXPECT_TRUE(HasLog(engine::LogType::Error, "JsonMa: Squad.ranks expects Int32[], the JSON has array"));
    EXPECT_TRUE(
        HasLog(engine::LogType::Error, "JsonMa: Squad.byRank expects Dictionary`2, the JSON has object"));

    // One element for an array of two: too few is refused just as too many is.
    const std::string xml = R"(<?xml version="1.0"?><Squad><ranks><Int32>1</Int32></ranks></Squad>)";
    EXPECT_THROW(SerializeMa::DeserializeWithXml<Squad>(Bytes(xml.begin(), xml.end())), SerializeError);
    // The map is keyed by integers, so "x" cannot be turned into a key.
    const std::string badKey =
        R"(<?xml version="1.0"?><Squad><byRank><String key="x">a</String></byRank></Squad>)";
    EXPECT_THROW(SerializeMa::DeserializeWithXml<Squad>(Bytes(badKey.begin(), badKey.end())), SerializeError);
}

}  // namespace
}  // namespace Corvane::test
