// Focus changes reach every active and enabled component, once per change.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// One list for all probes, so the order of lines across objects can be checked. It lives as long
// as the process, so SetUp has to clear it between tests.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Writes "<object>:<focus>" for each focus message; `onFocus` may change
// the scene while the message goes round.
class FocusProbe : public Component {
    ENGINE_COMPONENT(FocusProbe)
public:
    std::function<void()> onFocus;
    void OnApplicationFocus(bool hasFocus) override {
        Heard().push_back(gameObject()->name() + ":" + (hasFocus ? "in" : "out"));
        // Called after the line is written, so a probe's own message is kept whatever the callback
        // does to the scene.
        if (onFocus) onFocus();
    }
};

using Lines = std::vector<std::string>;

class ApplicationFocusTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Heard().clear();
    }
    static FocusProbe* Probe(const std::string& name) {
        return GameObject::Create(name)->AddComponent<FocusProbe>();
    }
    static Lines Focus(bool hasFocus) {
        // Cleared first, so the result holds the messages of this one change.
        Heard().clear();
        Runtime::Get().SetApplicationFocus(hasFocus);
        return Heard();
    }
};

TEST_F(ApplicationFocusTest, OnlyActiveAndEnabledComponentsHearEachChangeOnce) {
    Probe("active");
    Probe("disabled")->SetEnabled(false);
    Probe("inactive")->gameObject()->SetActive(false);
    FocusProbe* child = Probe("child");
    // The third way of going unheard: the child is enabled and its own object is active, but the
    // parent is switched off.
    child->transform()->SetParent(Probe("hiddenParent")->transform());
    child->transform()->parent()->gameObject()->SetActive(false);
    Frames(1);

    EXPECT_TRUE(Runtime::Get().hasFocus()) << "the application starts focused";
    EXPECT_TRUE(Focus(true).empty()) << "no change, no message";
    // Of the five probes only "active" answers; the parent's probe is silent too.
    EXPECT_EQ(Focus(false), (Lines{"active:out"}));
    EXPECT_FALSE(Runtime::Get().hasFocus());
    EXPECT_TRUE(Focus(false).empty());
    EXPECT_EQ(Focus(true), (Lines{"active:in"}));
}

TEST_F(ApplicationFocusTest, ComponentsAddedOrDestroyedWhileItGoesRoundAreSafe) {
    FocusProbe* first = Probe("first");
    FocusProbe* second = Probe("second");
    first->onFocus = [second] {
        GameObject::Destroy(second->gameObject());
        Probe("late");
    };
    // Not started yet: a component hears the focus from the moment it is enabled.
    EXPECT_EQ(Focus(false), (Lines{"first:out"})) << "a destroyed one hears nothing; a new one waits";
    // Without this the next message would run the callback again, on a `second` that has been
    // destroyed.
    first->onFocus = nullptr;
    // Gives "late" the frame it needs to start; after it, both hear the next change in order of
    // creation.
    Frames(1);
    EXPECT_EQ(Focus(true), (Lines{"first:in", "late:in"}));
}

}  // namespace
