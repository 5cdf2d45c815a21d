// Component lookups by type see every change to an object's components:
// adds, deferred and immediate destruction, clones, and base-type queries.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A component whose per-frame behaviour each test supplies through onUpdate, so a test can change
// the object from inside a running frame. The id is what the checks compare.
class Part : public Component {
    ENGINE_COMPONENT(Part)
public:
    std::string id;
    std::function<void(Part&)> onUpdate;
    void Update() override {
        // Most parts have no hook, and calling an empty std::function throws.
        if (onUpdate) onUpdate(*this);
    }
};

class Wheel : public Part {
    ENGINE_COMPONENT(Wheel)
};

class Other : public Component {
    ENGINE_COMPONENT(Other)
};

ENGINE_REGISTER_COMPONENT(Part);

// Keeps the order of the lookup, so comparisons check order as well as membership. It dereferences
// every entry, so the list must hold no null.
std::vector<std::string> Ids(const std::vector<Part*>& parts) {
    std::vector<std::string> out;
    for (const Part* p : parts) out.push_back(p->id);
    return out;
}

// Returns a Part pointer even for a wheel, which lets one list hold both kinds.
Part* Add(GameObject* g, const std::string& id, bool wheel = false) {
    Part* p = wheel ? g->AddComponent<Wheel>() : g->AddComponent<Part>();
    p->id = id;
    return p;
}

using ComponentLookupTest = test_support::EngineTest;

TEST_F(ComponentLookupTest, LookupsFollowAddsAndRemovalsInOrder) {
    // Rows build on each other: every expectation includes the changes of the rows before it, so
    // they can't be reordered or dropped alone.
    struct Step {
        const char* what;
        std::function<void(GameObject*)> change;
        std::vector<std::string> parts;  // GetComponents<Part>() after it
        const char* wheel;               // GetComponent<Wheel>()'s id, or null
    };
    // Filled by the rows as they run: made[0] is "a", made[1] is "w", made[2] is "b". Pointers
    // stay here after their part is destroyed, so a new row must not use those again.
    std::vector<Part*> made;
    const std::vector<Step> steps = {
        {"nothing yet", [](GameObject*) {}, {}, nullptr},
        {"a part", [&](GameObject* g) { made.push_back(Add(g, "a")); }, {"a"}, nullptr},
        {"a wheel, found as a part too",
         [&](GameObject* g) { made.push_back(Add(g, "w", true)); },
         {"a", "w"},
         "w"},
        {"an unrelated component", [](GameObject* g) { g->AddComponent<Other>(); }, {"a", "w"}, "w"},
        {"the first part destroyed at once",
         [&](GameObject*) { GameObject::DestroyImmediate(made[0]); },
         {"w"},
         "w"},
        {"a second part", [&](GameObject* g) { made.push_back(Add(g, "b")); }, {"w", "b"}, "w"},
        {"the wheel destroyed at once",
         [&](GameObject*) { GameObject::DestroyImmediate(made[1]); },
         {"b"},
         nullptr},
    };
    GameObject* g = GameObject::Create("car");
    for (const Step& s : steps) {
        // Ask before and after the change, so a stale answer would show.
        (void)g->GetComponents<Part>();
        (void)g->GetComponent<Wheel>();
        s.change(g);
        EXPECT_EQ(Ids(g->GetComponents<Part>()), s.parts) << s.what;
        // Starts with three nulls to show that the call replaces the contents. If it appended
        // instead, Ids would dereference a null.
        std::vector<Part*> into{nullptr, nullptr, nullptr};
        g->GetComponents(into);
        EXPECT_EQ(Ids(into), s.parts) << s.what;
        const Wheel* w = g->GetComponent<Wheel>();
        EXPECT_EQ(w ? w->id : "(none)", s.wheel ? s.wheel : "(none)") << s.what;
        // The single lookup must agree with the front of the list. Once "a" is gone the wheel
        // comes first, so asking for a Part gives "w".
        EXPECT_EQ(g->GetComponent<Part>() ? g->GetComponent<Part>()->id : "",
                  s.parts.empty() ? "" : s.parts.front())
            << s.what;
    }
}

TEST_F(ComponentLookupTest, ADeferredDestroyHidesTheComponentAtOnceAndForAfter) {
    GameObject* g = GameObject::Create("car");
    Part* first = Add(g, "first");
    Add(g, "second");
    std::vector<std::string> seenInFrame;
    first->onUpdate = [&](Part& self) {
        // Called from the component's own Update, so the removal waits and self is still usable on
        // the next line, while lookups already leave it out.
        GameObject::Destroy(&self);
        seenInFrame = Ids(self.gameObject()->GetComponents<Part>());
    };
    Frames(1);
    EXPECT_EQ(seenInFrame, std::vector<std::string>{"second"});
    EXPECT_EQ(Ids(g->GetComponents<Part>()), std::vector<std::string>{"second"});
    EXPECT_EQ(g->components().size(), 2u);  // the transform and the second part
    EXPECT_EQ(g->GetComponent<Part>()->id, "second");
}

TEST_F(ComponentLookupTest, ADestroyedObjectAndACloneAnswerForThemselves) {
    GameObject* original = GameObject::Create("car");
    Add(original, "a");
    // Asks the original before cloning, so an answer remembered by it would exist when the copy is
    // made; the copy must still find its own part.
    ASSERT_NE(original->GetComponent<Part>(), nullptr);
    GameObject* copy = GameObject::Instantiate(original);
    Part* copied = copy->GetComponent<Part>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->gameObject(), copy);
    EXPECT_NE(copied, original->GetComponent<Part>());

    GameObject::Destroy(copy);  // outside a frame: removed at once
    ASSERT_NE(original->GetComponent<Part>(), nullptr);
    EXPECT_EQ(original->GetComponent<Part>()->id, "a");
}

}  // namespace
