// Lists of records in components: loaded from JSON with references by the
// file's ids, written back to snapshots, and cloned with references inside
// the copy remapped; curves travel as lists of keys.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/math/AnimationCurve.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Sends a component with a list of records, a curve and a plain integer through load, snapshot,
// reload and clone, and checks the data after each step. The component's visit names the list, and
// each record has a visit of its own for its fields, among them a handle to another object. The
// first test takes one tree through the whole trip; the second loads malformed lists and expects
// the rest of the component to survive with the complaint in the log.
struct Stop {
    std::string label;
    float weight = 1.0f;
    Handle<GameObject> target;
    // The names given here are the JSON keys, for reading and writing alike. A key missing from a
    // record leaves the member at its initial value, so a record without "weight" ends up with 1.
    void Fields(FieldVisitor& v) {
        v.Field("label", label);
        v.Field("weight", weight);
        v.Field("target", target);
    }
};

class Route : public Component {
    ENGINE_COMPONENT(Route)
public:
    std::vector<Stop> stops;
    AnimationCurve ease;
    int after = 0;  // a field after the list: the visit stays in step
    void Fields(FieldVisitor& v) override {
        v.Field("stops", stops);
        v.Field("ease", ease);
        v.Field("after", after);
    }
};
// Lets the text "Route" in a "type" key find this class when JSON is loaded.
ENGINE_REGISTER_COMPONENT(Route);

using RecordListTest = test_support::EngineTest;

// Object 2 is a child of the route and object 3 a second root, which gives one reference inside
// the tree and one outside it. The curve's keys stand in reverse order of time.
const char* kRoute = R"([
  {"id": 1, "name": "route",
   "components": [{"type": "Route", "after": 7,
                   "stops": [{"label": "in", "weight": 2.5, "target": {"ref": 2}},
                             {"label": "out", "target": {"ref": 3}},
                             {"label": "none"}],
                   "ease": [{"time": 1, "value": 4}, {"time": 0, "value": 2}]}],
   "children": [{"id": 2, "name": "inner"}]},
  {"id": 3, "name": "outside"}
])";

TEST_F(RecordListTest, LoadsSnapshotsAndClonesWithReferencesRemapped) {
    auto roots = ObjectSerializer::Load(nlohmann::json::parse(kRoute));
    ASSERT_EQ(roots.size(), 2u);
    GameObject* route = roots[0];
    GameObject* inner = route->transform()->Find("inner")->gameObject();
    GameObject* outside = roots[1];
    Route* r = route->GetComponent<Route>();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->stops.size(), 3u);
    EXPECT_EQ(r->stops[0].label, "in");
    EXPECT_FLOAT_EQ(r->stops[0].weight, 2.5f);
    EXPECT_EQ(r->stops[0].target.get(), inner);
    EXPECT_FLOAT_EQ(r->stops[1].weight, 1.0f) << "a field left out keeps its default";
    EXPECT_EQ(r->stops[1].target.get(), outside);
    EXPECT_FALSE(r->stops[2].target);
    EXPECT_EQ(r->after, 7);
    ASSERT_EQ(r->ease.keys().size(), 2u);
    // Halfway between the keys (0, 2) and (1, 4) the value is 3.
    EXPECT_FLOAT_EQ(r->ease.Evaluate(0.5f), 3.0f);

    const nlohmann::json snap = ObjectSerializer::Snapshot(*route);
    const nlohmann::json& written = snap["components"][0];
    ASSERT_TRUE(written["stops"].is_array());
    EXPECT_EQ(written["stops"][0]["label"], "in");
    // Compared with the id the snapshot itself gave the child, not with the 2 from the source
    // text: a reference has to agree with the ids of its own snapshot.
    EXPECT_EQ(written["stops"][0]["target"]["ref"], snap["children"][0]["id"]);
    // The target is not part of the snapshot, so there is no id to refer to; its name is written
    // under "external" instead.
    EXPECT_EQ(written["stops"][1]["target"]["external"], "outside");
    // The keys come out in order of time, so the one at time 0, second in the source, is now
    // first.
    EXPECT_EQ(written["ease"][0]["time"], 0.0);
    EXPECT_EQ(written["ease"][1]["value"], 4.0);
    auto again = ObjectSerializer::Load(snap);
    ASSERT_EQ(again.size(), 1u);
    Route* reread = again[0]->GetComponent<Route>();
    ASSERT_EQ(reread->stops.size(), 3u);
    // Looked up under the new root, because the first tree is still alive and has an "inner" of
    // its own.
    EXPECT_EQ(reread->stops[0].target.get(), again[0]->transform()->Find("inner")->gameObject());
    EXPECT_FLOAT_EQ(reread->ease.Evaluate(0.5f), 3.0f);

    GameObject* copy = GameObject::Instantiate(route);
    Route* rc = copy->GetComponent<Route>();
    ASSERT_EQ(rc->stops.size(), 3u);
    EXPECT_EQ(rc->stops[0].target.get(), copy->transform()->Find("inner")->gameObject())
        << "inside the copied tree: the copy";
    EXPECT_EQ(rc->stops[1].target.get(), outside) << "outside the copied tree: kept";
    EXPECT_EQ(rc->stops[1].label, "out");
    EXPECT_EQ(rc->after, 7);
    EXPECT_FLOAT_EQ(rc->ease.Evaluate(0.5f), 3.0f);
    EXPECT_EQ(r->stops[0].target.get(), inner) << "the original is untouched";
}

TEST_F(RecordListTest, BadRecordsAreLoggedAndTheGoodOnesKept) {
    struct Case {
        const char* stops;
        std::vector<std::string> labels;
        const char* logged;
    };
    // A value that is no list leaves the list empty. In a mixed list the entries that are not
    // objects are dropped and the others close up in order. A record whose fields have wrong types
    // still counts as a record.
    const Case cases[] = {
        {R"({"label": "a"})", {}, "Route.stops: expected a list of records"},
        {R"([{"label": "a"}, 5, "b", {"label": "c", "target": {"ref": 1}}])",
         {"a", "c"},
         "Route.stops: a record must be an object"},
        {R"([{"label": 3, "weight": "heavy", "target": "x"}])",
         {""},
         "Route.stops[0].weight: expected float"},
    };
    for (const Case& c : cases) {
        // The curve is malformed in all three cases and "after" is valid, so its 2 shows that a
        // bad neighbour does not stop the remaining fields from loading.
        const std::string text = std::string(R"({"id": 1, "name": "r", "components": [{"type": "Route",
            "after": 2, "ease": 3, "stops": )") +
                                 c.stops + "}]}";
        auto roots = ObjectSerializer::Load(nlohmann::json::parse(text));
        ASSERT_EQ(roots.size(), 1u) << c.stops;
        Route* r = roots[0]->GetComponent<Route>();
        ASSERT_NE(r, nullptr) << c.stops;
        std::vector<std::string> labels;
        for (const Stop& s : r->stops) labels.push_back(s.label);
        EXPECT_EQ(labels, c.labels) << c.stops;
        EXPECT_EQ(r->after, 2) << c.stops;
        EXPECT_TRUE(r->ease.keys().empty()) << c.stops;
        EXPECT_TRUE(log().Contains(c.logged)) << c.stops;
        EXPECT_TRUE(log().Contains("Route.ease: expected a list of records")) << c.stops;
        GameObject::DestroyImmediate(roots[0]);
    }
    // Only the last case has a target of the wrong type, and its line is still in the log after
    // the loop.
    EXPECT_TRUE(log().Contains("Route.stops[0].target: expected reference"));
}

}  // namespace
