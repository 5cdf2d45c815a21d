// The vibration switch on the engine's recorded haptics.

#include "framework/tools/interaction/VibrationController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "tests/support/EngineFixture.h"

namespace Marrow::Tidewell::Vibration::test {
namespace {

// Checks that Impact adds a request to the engine's recorded haptics only while the vibrate flag
// is set, and that the static instance follows whichever controller woke last. Both tests read
// their results from engine::Haptics, and no frames need to run between the calls.
class VibrationControllerTest : public test_support::EngineTest {};

TEST_F(VibrationControllerTest, ImpactVibratesOnlyWhileSwitchedOn) {
    auto* controller = engine::GameObject::Create("Vibration")->AddComponent<VibrationController>();
    controller->Impact();
    // A new controller has vibrate off, so the first call must leave no request.
    EXPECT_TRUE(engine::Haptics::Requests().empty());

    controller->vibrate = true;
    for (int call = 1; call <= 3; ++call) {
        controller->Impact();
        // The list grows by exactly one for each call. The assertion also keeps back() from being
        // read on an empty list.
        ASSERT_EQ(engine::Haptics::Requests().size(), static_cast<std::size_t>(call));
        EXPECT_EQ(engine::Haptics::Requests().back().type, engine::HapticTypes::LightImpact);
    }
    controller->vibrate = false;
    controller->Impact();
    // The three earlier requests stay listed, so an unchanged count shows that the last call added
    // nothing.
    EXPECT_EQ(engine::Haptics::Requests().size(), 3u);
}

TEST_F(VibrationControllerTest, TheLastControllerToWakeIsTheInstance) {
    EXPECT_EQ(VibrationController::instance(), nullptr);
    engine::GameObject* first = engine::GameObject::Create("First");
    auto* a = first->AddComponent<VibrationController>();
    EXPECT_EQ(VibrationController::instance(), a);
    EXPECT_TRUE(engine::Haptics::appleSupportActive());

    auto* b = engine::GameObject::Create("Second")->AddComponent<VibrationController>();
    EXPECT_EQ(VibrationController::instance(), b);

    // The first one's end leaves the support to the second.
    engine::GameObject::DestroyImmediate(first);
    EXPECT_EQ(VibrationController::instance(), b);
    EXPECT_TRUE(engine::Haptics::appleSupportActive());
    // This time the destroyed controller is the current instance, so both the pointer and the
    // support flag must be cleared.
    engine::GameObject::DestroyImmediate(b->gameObject());
    EXPECT_EQ(VibrationController::instance(), nullptr);
    EXPECT_FALSE(engine::Haptics::appleSupportActive());
}

}  // namespace
}  // namespace Marrow::Tidewell::Vibration::test
