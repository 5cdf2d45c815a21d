/*
 * Exercises the static haptics interface: the list of requests it keeps, the background device
 * search behind it, the reset between tests and the use count of the Apple support. The tests ask
 * for vibrations or patterns and then read them back from Requests(), where the oldest entry comes
 * first. That list is static state shared by the whole process, so the checks on its size count on
 * starting from an empty one.
 */
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/haptics/HapticRumble.h"
#include "engine/haptics/Haptics.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ResetChecks.h"

namespace {

using engine::Haptics;

class HapticsTest : public test_support::EngineTest {};

TEST_F(HapticsTest, EachVibrationIsKeptWithItsLengthAndTime) {
    Haptics::Vibrate();
    // Five frames lie between the two kept requests; the 0.1 s expected below means that each
    // frame lasts 0.02 s.
    Frames(5);
    Haptics::Vibrate(25);
    Haptics::Vibrate(0);
    EXPECT_TRUE(log().Contains("a vibration of 0 ms is refused"));
    ASSERT_EQ(Haptics::Requests().size(), 2u);
    EXPECT_EQ(Haptics::Requests()[0].durationMs, Haptics::kDefaultDurationMs);
    EXPECT_EQ(Haptics::Requests()[1].durationMs, 25);
    EXPECT_NEAR(Haptics::Requests()[1].time - Haptics::Requests()[0].time, 0.1, 1e-6);
}

TEST_F(HapticsTest, TheListKeepsTheNewestRequestsUpToItsBound) {
    const int asked = Haptics::kMaxRequests + 5;
    for (int i = 1; i <= asked; ++i) Haptics::Vibrate(i);
    ASSERT_EQ(Haptics::Requests().size(), static_cast<std::size_t>(Haptics::kMaxRequests));
    // With five requests more than the bound, lengths 1 to 5 are dropped, so 6 is the oldest one
    // left.
    EXPECT_EQ(Haptics::Requests().front().durationMs, 6);
    EXPECT_EQ(Haptics::Requests().back().durationMs, asked);
}

// The device search runs beside the frames: vibrations asked for while it
// runs are kept, the search ends by itself, and the reset waits for a
// search still running before it closes the subsystem.
TEST_F(HapticsTest, TheDeviceSearchRunsBesideTheFramesAndTheResetWaitsForIt) {
    for (int round = 0; round < 3; ++round) {
        Haptics::Vibrate(20);
        Haptics::Haptic(engine::HapticTypes::Success);
        EXPECT_EQ(Haptics::Requests().size(), 2u);
        // Only the first round waits for the search to end. The later rounds reset straight after
        // asking, when the search may still be running.
        if (round == 0) {
            // The limit keeps a search that never ends from hanging the test; the check after the
            // loop fails instead.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!engine::haptic_rumble::Ready() && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            EXPECT_TRUE(engine::haptic_rumble::Ready());
            Haptics::Vibrate(5);
        }
        Haptics::ResetForTests();
        EXPECT_FALSE(engine::haptic_rumble::Ready());
    }
}

TEST_F(HapticsTest, TheEngineResetForgetsTheRequests) {
    test_support::ExpectResetRestores({
        {"haptics requests", [] { Haptics::Vibrate(); }, [] { return Haptics::Requests().empty(); }},
    });
}

TEST_F(HapticsTest, APatternIsKeptWithItsTypeAndLength) {
    Haptics::Vibrate(12);
    Haptics::Haptic(engine::HapticTypes::LightImpact);
    Haptics::Haptic(engine::HapticTypes::HeavyImpact);
    ASSERT_EQ(Haptics::Requests().size(), 3u);
    // A plain vibration has no type, which tells it apart from a pattern in the same list.
    EXPECT_FALSE(Haptics::Requests()[0].type.has_value());
    EXPECT_EQ(Haptics::Requests()[1].type, engine::HapticTypes::LightImpact);
    EXPECT_EQ(Haptics::Requests()[1].durationMs,
              Haptics::PatternDurationMs(engine::HapticTypes::LightImpact));
    EXPECT_EQ(Haptics::Requests()[2].type, engine::HapticTypes::HeavyImpact);
    EXPECT_GT(Haptics::Requests()[2].durationMs, Haptics::Requests()[1].durationMs);
}

TEST_F(HapticsTest, TheAppleSupportLastsUntilItsLastUserReleasesIt) {
    EXPECT_FALSE(Haptics::appleSupportActive());
    Haptics::InitAppleSupport();
    Haptics::InitAppleSupport();
    // Two calls to init need two releases, so support is still active after this one.
    Haptics::ReleaseAppleSupport();
    EXPECT_TRUE(Haptics::appleSupportActive());
    Haptics::ReleaseAppleSupport();
    EXPECT_FALSE(Haptics::appleSupportActive());
    // One release more than there were inits is logged and must leave the support inactive.
    Haptics::ReleaseAppleSupport();
    EXPECT_TRUE(log().Contains("released more often"));
    EXPECT_FALSE(Haptics::appleSupportActive());
}

}  // namespace
