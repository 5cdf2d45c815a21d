/*
 * Round-trips a small record through JsonMa: its Fields method hands each member to a visitor
 * under a name, and that one description serves both writing and reading. The read cases show that
 * bad input yields defaults and, where checked, a log line instead of an exception.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"

#include "framework/core/reflection/JsonMa.h"

namespace Corvane::test {

struct JsonItem {
    std::string name;
    std::int32_t count = 0;
    float price = 0;
    std::vector<std::string> tags;
    void Fields(engine::FieldVisitor& f) {
        f.Field("name", name);
        f.Field("count", count);
        f.Field("price", price);
        f.Field("tags", tags);
    }
};
CORVANE_RECORD(JsonItem)

namespace {

class JsonMaTest : public FrameworkTest {};

TEST_F(JsonMaTest, WritesFieldsInDeclarationOrder) {
    // The price must print as 0.1, not as the longer digits the float has once widened to double.
    JsonItem item{"apple", 3, 0.1f, {"red"}};
    EXPECT_EQ(JsonMa::ToJson(item), R"({"name":"apple","count":3,"price":0.1,"tags":["red"]})");
}

TEST_F(JsonMaTest, ReadsWithMissingMembersAndLogsWrongTypes) {
    auto item = JsonMa::JsonToObject<JsonItem>(R"({"count":7,"extra":1})");
    EXPECT_EQ(item.count, 7);
    EXPECT_EQ(item.name, "");
    EXPECT_TRUE(log().lines().empty());

    // A wrong type costs only its own member: name stays empty while count is still read.
    item = JsonMa::JsonToObject<JsonItem>(R"({"name":5,"count":2})");
    EXPECT_EQ(item.count, 2);
    EXPECT_EQ(item.name, "");
    EXPECT_TRUE(HasLog(engine::LogType::Error, "JsonMa: JsonItem.name expects String, the JSON has number"));

    item = JsonMa::JsonToObject<JsonItem>("{not json");
    EXPECT_TRUE(HasLog(engine::LogType::Error, "JsonMa: the text for JsonItem is not JSON"));
    // 99999999999 is beyond the int32 maximum of 2147483647, so count keeps its default 0 and is
    // not wrapped.
    item = JsonMa::JsonToObject<JsonItem>(R"({"count":99999999999})");
    EXPECT_EQ(item.count, 0);
}

}  // namespace
}  // namespace Corvane::test
