#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace {

using engine::Vector2;
using engine::Vector3;
namespace Mathf = engine::Mathf;

struct DampCase {
    std::string name;
    Vector3 start, target, startVelocity;
    float smoothTime, maxSpeed, dt;
};

// What one run of the spring showed, step by step.
struct DampRun {
    float lastDistance = 0;  // left to the target after the last step
    float fastest = 0;       // largest distance covered a second in one step
    bool crossed = false;    // some step ended beyond the target
    int stepsToArrive = -1;  // first step within 1e-3 of the target
};

// Runs `steps` steps of the form that holds T and reports in world terms;
// `to3` widens a value to a Vector3.
template <class T, class To3>
DampRun RunSpring(const DampCase& c, T start, T target, T velocity, To3 to3, int steps) {
    DampRun run;
    T x = start;
    const Vector3 axis = to3(target) - to3(start);
    for (int i = 1; i <= steps; ++i) {
        const T before = x;
        x = Mathf::SmoothDamp(x, target, velocity, c.smoothTime, c.maxSpeed, c.dt);
        run.fastest = std::max(run.fastest, glm::length(to3(x) - to3(before)) / c.dt);
        if (glm::dot(to3(x) - to3(target), axis) > 1e-6f) run.crossed = true;
        if (run.stepsToArrive < 0 && glm::length(to3(x) - to3(target)) < 1e-3f) run.stepsToArrive = i;
    }
    run.lastDistance = glm::length(to3(x) - to3(target));
    return run;
}

const std::vector<DampCase>& Cases() {
    static const std::vector<DampCase> cases = {
        {"from rest, 1 s", {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, 1.0f, Mathf::Infinity, 1.0f / 60},
        {"downwards, short time", {5, 5, 0}, {-5, 1, 0}, {0, 0, 0}, 0.1f, Mathf::Infinity, 0.02f},
        {"capped at 2 a second", {0, 0, 0}, {0, 6, 3}, {0, 0, 0}, 0.3f, 2.0f, 0.02f},
        {"thrown at the target", {0, 0, 0}, {1, 0, 0}, {50, 0, 0}, 0.5f, Mathf::Infinity, 0.02f},
        {"long frames", {0, 0, 0}, {3, -4, 0}, {0, 0, 0}, 0.2f, Mathf::Infinity, 0.25f},
    };
    return cases;
}

// Every form (float along x, Vector2, Vector3) reaches the target, never
// passes it, and from rest keeps under the speed cap.
TEST(SmoothDampTest, EveryFormReachesItsTargetWithoutPassingItOrTheSpeedCap) {
    for (const DampCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const int steps = static_cast<int>(20.0f * std::max(c.smoothTime, 1.0f) / c.dt);
        std::vector<DampRun> runs = {
            RunSpring(
                c, c.start, c.target, c.startVelocity, [](Vector3 v) { return v; }, steps),
            RunSpring(
                c, Vector2(c.start), Vector2(c.target), Vector2(c.startVelocity),
                [](Vector2 v) { return Vector3(v, 0.0f); }, steps),
        };
        if (c.start.y == c.target.y && c.start.z == c.target.z)
            runs.push_back(RunSpring(
                c, c.start.x, c.target.x, c.startVelocity.x, [](float v) { return Vector3(v, 0.0f, 0.0f); },
                steps));
        for (const DampRun& run : runs) {
            EXPECT_LT(run.lastDistance, 1e-4f);
            EXPECT_FALSE(run.crossed);
            if (c.startVelocity == Vector3(0.0f)) {
                EXPECT_LE(run.fastest, c.maxSpeed * 1.0001f);
            }
        }
    }
}

TEST(SmoothDampTest, ZeroSmoothTimeGoesStraightToTheTargetAndZeroTimeStaysPut) {
    float v = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(2.0f, 7.0f, v, 0.0f, Mathf::Infinity, 0.02f), 7.0f);
    EXPECT_EQ(v, 0.0f);
    Vector3 v3(0.0f);
    EXPECT_EQ(Mathf::SmoothDamp(Vector3(1, 2, 3), Vector3(-1, 0, 9), v3, 0.0f, Mathf::Infinity, 0.02f),
              Vector3(-1, 0, 9));

    v = 0.0f;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(2.0f, 7.0f, v, 0.0f, 10.0f, 0.1f), 3.0f) << "capped at 10 a second";
    EXPECT_FLOAT_EQ(v, 10.0f);

    v = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(2.0f, 7.0f, v, 0.5f, Mathf::Infinity, 0.0f), 2.0f);
    EXPECT_EQ(v, 3.0f) << "no time, no change of state";
}

// The spring settles the way its smooth time says: a longer time is slower,
// and a capped speed slower still.
TEST(SmoothDampTest, LongerSmoothTimeOrLowerCapArrivesLater) {
    auto arrival = [](float smoothTime, float maxSpeed) {
        const DampCase c{"", {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, smoothTime, maxSpeed, 0.02f};
        return RunSpring(
                   c, 0.0f, 10.0f, 0.0f, [](float x) { return Vector3(x, 0, 0); }, 2000)
            .stepsToArrive;
    };
    const int quick = arrival(0.2f, Mathf::Infinity);
    const int slow = arrival(0.8f, Mathf::Infinity);
    const int capped = arrival(0.2f, 5.0f);
    EXPECT_GT(quick, 0);
    EXPECT_GT(slow, quick);
    EXPECT_GT(capped, quick);
    EXPECT_GE(capped * 0.02f, 10.0f / 5.0f) << "10 units at 5 a second take 2 s at least";
}

}  // namespace
