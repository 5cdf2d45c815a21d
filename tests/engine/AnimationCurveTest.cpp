// Keyed curves: linear between keys, held past the ends, 0 without keys.

#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"

namespace {

using engine::AnimationCurve;

TEST(AnimationCurveTest, EvaluatesBetweenAndPastItsKeys) {
    const AnimationCurve curve({{1, 10}, {0, 0}, {2, 0}});  // keys out of order
    struct Case {
        float time, value;
    };
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{0.25f, 2.5f}, Case{1, 10}, Case{1.5f, 5}, Case{3, 0}})
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(0.3f), 0.3f);
}

}  // namespace
