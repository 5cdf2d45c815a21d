// One declaration of a record's fields serves the engine's prefab loader and
// the framework's reflection alike; fields the reflection cannot reach are
// named in an error line and left out, never reached through a copy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectSerializer.h"
#include "framework/core/reflection/JsonMa.h"
#include "framework/core/reflection/SerializeMa.h"

namespace Corvane::test {

struct Leg {
    std::int32_t id = 0;
    std::string label;
    std::vector<std::string> tags;
    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("label", label);
        v.Field("tags", tags);
    }
};
CORVANE_RECORD(Leg)

class Trip : public engine::Component {
    ENGINE_COMPONENT(Trip)
public:
    std::vector<Leg> legs;
    void Fields(engine::FieldVisitor& v) override { v.Field("legs", legs); }
};
ENGINE_REGISTER_COMPONENT(Trip);

// A record list held by a record: reflection reaches it as a list of Legs.
struct Itinerary {
    std::vector<Leg> legs;
    void Fields(engine::FieldVisitor& v) { v.Field("legs", legs); }
};
CORVANE_RECORD(Itinerary)

enum class Mode { Walk, Ride };

// Fields of kinds the reflection has no form for, beside two it has.
struct Mixed {
    std::int32_t before = 1;
    Mode mode = Mode::Walk;  // visited through a copy
    engine::Vector2 at{0.0f};
    engine::Handle<engine::GameObject> target;
    std::string after = "a";
    void Fields(engine::FieldVisitor& v) {
        v.Field("before", before);
        v.Field("mode", mode);
        v.Field("at", at);
        v.Field("target", target);
        v.Field("after", after);
    }
};
CORVANE_RECORD(Mixed)

using RecordDeclarationTest = FrameworkTest;

TEST_F(RecordDeclarationTest, OneDeclarationServesPrefabsAndReflection) {
    const auto roots = engine::ObjectSerializer::Load(nlohmann::json::parse(R"([
      {"id": 1, "name": "trip", "components": [{"type": "Trip", "legs": [
        {"id": 4, "label": "north", "tags": ["a", "b"]}, {"id": 5, "label": "south"}]}]}])"));
    ASSERT_EQ(roots.size(), 1u);
    Trip* trip = roots[0]->GetComponent<Trip>();
    ASSERT_NE(trip, nullptr);
    ASSERT_EQ(trip->legs.size(), 2u);

    Itinerary it{trip->legs};
    const auto viaBinary = SerializeMa::Clone(it);
    const auto viaXml = SerializeMa::DeserializeWithXml<Itinerary>(SerializeMa::SerializeToXml(it));
    const auto viaJson = JsonMa::JsonToObject<Itinerary>(JsonMa::ToJson(it));
    for (const Itinerary* copy : {&viaBinary, &viaXml, &viaJson}) {
        ASSERT_EQ(copy->legs.size(), 2u);
        EXPECT_EQ(copy->legs[0].id, 4);
        EXPECT_EQ(copy->legs[0].label, "north");
        EXPECT_EQ(copy->legs[0].tags, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(copy->legs[1].label, "south");
    }
    EXPECT_EQ(FieldTypeName(RecordOf<Itinerary>().OwnFields()[0].prototype), "List`1");
    EXPECT_EQ(log().Count(engine::LogType::Error), 0);
}

TEST_F(RecordDeclarationTest, UnreachableFieldsAreNamedAndLeftOut) {
    std::vector<std::string> names;
    for (const FieldInfo& f : RecordOf<Mixed>().OwnFields()) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"before", "after"}));
    // No field by name points at the copy an enum is visited through.
    Mixed m;
    EXPECT_EQ(RecordOf<Mixed>().FindField(&m, "mode").ptr, nullptr);
    EXPECT_EQ(RecordOf<Mixed>().FindField(&m, "after").ptr, &m.after);
    const Mixed copy = SerializeMa::Clone(Mixed{7, Mode::Ride, {1, 2}, {}, "z"});
    EXPECT_EQ(copy.before, 7);
    EXPECT_EQ(copy.after, "z");
    EXPECT_EQ(copy.mode, Mode::Walk) << "left out, so the default";
    for (const char* field : {"mode", "at", "target"})
        EXPECT_TRUE(log().Contains(std::string("Mixed.") + field + ": ")) << field;
}

}  // namespace Corvane::test
