/*
 * Checks the short-lived effects shown when something is sliced: sparks kept in a static list that
 * a single manager updates, and line particles that live on their own object. Time is driven by
 * hand through Frames with a chosen step, so lifetimes can be checked to the exact update. Values
 * that are picked at random are either checked by range or overwritten before the frames run.
 * Sparks need the manager to exist before they can advance, so those tests call Instantiate first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "geometry/Dezera2RStaticFlag.h"
#include "slicing/visuals/Dezera2RParticlesManager.h"
#include "slicing/visuals/SliceSpark.h"
#include "slicing/visuals/Zed2AParticles.h"
#include "tests/support/EngineFixture.h"

namespace {

using slicing::Dezera2RParticlesManager;
using slicing::SliceSpark;

class SliceParticlesTest : public test_support::EngineTest {};

TEST_F(SliceParticlesTest, SparksFadeAfterTheirLifetimes) {
    struct Case {
        float dt;
        float scaleY;
        int lastUpdate;  // the update in which the spark is dropped
    } cases[] = {
        {1.0f / 60.0f, 1, 35}, {1.0f / 60.0f, 2, 43}, {1.0f / 60.0f, 3, 48},
        {1.0f / 60.0f, 4, 51}, {0.2f, 4, 1},          {0.5f, 1, 1},
    };
    Dezera2RParticlesManager::Instantiate();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << " scale " << c.scaleY);
        auto spark = SliceSpark::Create(0.0f, {0, 0, 0});
        // Overwrites the scale that Create gave, because the lifetime depends on it: at 60 updates
        // per second a scale of 1 lasts 35 updates and a scale of 4 lasts 51.
        spark->transformState.scale.y = c.scaleY;
        Dezera2RParticlesManager::particlesList.push_back(spark);
        // A spark dropped in the first update has no earlier frame in which it could be seen
        // alive.
        if (c.lastUpdate > 1) {
            Frames(c.lastUpdate - 1, c.dt);
            EXPECT_EQ(Dezera2RParticlesManager::particlesList.size(), 1u);
            EXPECT_EQ(Dezera2RParticlesManager::instance->particlesCount, 1);
        }
        Frames(1, c.dt);
        EXPECT_TRUE(Dezera2RParticlesManager::particlesList.empty());
        EXPECT_EQ(Dezera2RParticlesManager::instance->particlesCount, 0);
    }
    EXPECT_TRUE(Dezera2RParticlesManager::particlesRemove.empty());
}

TEST_F(SliceParticlesTest, SparkSlowsAlongItsRotationAndSharesBoxAndMaterial) {
    auto spark = SliceSpark::Create(90.0f, {1, 2, 3});
    EXPECT_FLOAT_EQ(spark->speed, 0.025f);
    EXPECT_GE(spark->transformState.scale.x, 1.0f);
    EXPECT_LE(spark->transformState.scale.x, 4.0f);
    EXPECT_EQ(spark->transformState.scale.x, std::floor(spark->transformState.scale.x));
    Dezera2RParticlesManager::Instantiate();
    Dezera2RParticlesManager::particlesList.push_back(spark);
    Frames(1, 0.1f);
    // The 0.1 s frame takes the speed from 0.025 to 0.02.
    EXPECT_FLOAT_EQ(spark->speed, 0.025f * 0.8f);
    EXPECT_NEAR(spark->transformState.position.x, 1.0f, 1e-6f);
    // At 90 degrees the movement is along y alone. The step equals the speed after the slowdown,
    // 0.02, and is not multiplied by the frame time.
    EXPECT_NEAR(spark->transformState.position.y, 2.0f + 0.02f, 1e-6f);
    EXPECT_FLOAT_EQ(spark->transformState.position.z, 3.0f);

    ASSERT_EQ(SliceSpark::GetMesh()->vertexCount(), 6);
    EXPECT_EQ(SliceSpark::GetMesh()->vertices[2], engine::Vector3(1.5f, 1.5f, 0));
    ASSERT_TRUE(SliceSpark::GetMaterial());
    EXPECT_EQ(SliceSpark::GetMaterial()->blendMode, engine::BlendMode::Additive);
    EXPECT_TRUE(SliceSpark::GetMaterial()->mainTexture);
}

TEST_F(SliceParticlesTest, SecondManagerRemovesItself) {
    Dezera2RParticlesManager::Instantiate();
    Dezera2RParticlesManager::Instantiate();
    auto* second = engine::GameObject::Create("second")->AddComponent<Dezera2RParticlesManager>();
    engine::Handle<Dezera2RParticlesManager> handle(second);
    // Lets the duplicate's removal take effect; the handle then reads as empty, where the raw
    // pointer could not be tested.
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Dezera2RParticlesManager::instance);
    EXPECT_EQ(log().Count(Dezera2RParticlesManager::duplicateWarning), 1);

    // With warnings off, the count must stay at 1 although a third manager appears. The flag is
    // static, so it is set back for the tests that follow.
    geometry::Dezera2RStaticFlag::debugWarnings = false;
    engine::GameObject::Create("third")->AddComponent<Dezera2RParticlesManager>();
    Frames(1);
    geometry::Dezera2RStaticFlag::debugWarnings = true;
    EXPECT_EQ(log().Count(Dezera2RParticlesManager::duplicateWarning), 1);
}

TEST_F(SliceParticlesTest, LineStartsOverItsSegment) {
    const slicing::ParticleLine line(geometry::Pair2D({3, 4}, {1, 2}));
    // From (1, 2) to (3, 4) the offset is (2, 2): length sqrt(8), angle 45 degrees, middle (2, 3).
    EXPECT_FLOAT_EQ(line.halfLength, std::sqrt(8.0f) * 0.5f);
    EXPECT_FLOAT_EQ(line.rotation, std::atan2(2.0f, 2.0f));
    EXPECT_EQ(line.position, engine::Vector2(2, 3));
    EXPECT_GE(line.velocity.x, -0.1f);
    EXPECT_LE(line.velocity.x, 0.1f);
    EXPECT_FLOAT_EQ(line.velocity.y, 0.1f);
    EXPECT_TRUE(line.spin == -1.0f || line.spin == 0.0f);
    // The ends are rebuilt from middle, angle and half length, and A must come out on the same
    // side as before: (2, 3) plus (1, 1) is (3, 4).
    const geometry::Pair2D ends = line.GetPair();
    EXPECT_NEAR(ends.A->x, 3, 1e-5);
    EXPECT_NEAR(ends.A->y, 4, 1e-5);
    EXPECT_NEAR(ends.B->x, 1, 1e-5);
    EXPECT_NEAR(ends.B->y, 2, 1e-5);
}

TEST_F(SliceParticlesTest, LinesAdvanceEachFrameAndLeaveAfterTwoSeconds) {
    geometry::PointList path = {std::make_shared<geometry::Vector2D>(0, 0),
                                std::make_shared<geometry::Vector2D>(2, 0),
                                std::make_shared<geometry::Vector2D>(2, 2)};
    auto* particles = slicing::Zed2AParticles::CreateSliceParticles(path);
    ASSERT_EQ(particles->lines.size(), 2u);
    engine::Handle<engine::GameObject> object(particles->gameObject());
    EXPECT_EQ(object->name(), slicing::Zed2AParticles::objectName);
    // Fixes the spin of both lines, one turning and one not, so that the rotation checks do not
    // depend on chance.
    particles->lines[0].spin = -1.0f;
    particles->lines[1].spin = 0.0f;
    // A copy, unlike the reference taken after the frame, so it keeps the starting values.
    const slicing::ParticleLine before = particles->lines[0];
    const float angle1 = particles->lines[1].rotation;

    Frames(1, 0.25f);
    const slicing::ParticleLine& after = particles->lines[0];
    // The factor is 0.2 although the frame lasts 0.25 s. The move uses the velocity from before
    // its reduction: 0.1 * 0.2 gives the 0.02 expected in y.
    EXPECT_FLOAT_EQ(after.position.x, before.position.x + before.velocity.x * 0.2f);
    EXPECT_FLOAT_EQ(after.position.y, before.position.y + 0.02f);
    EXPECT_FLOAT_EQ(after.velocity.y, 0.1f - 0.02f);
    // A spin of -1 turns the line back by one degree, converted here to radians.
    EXPECT_FLOAT_EQ(after.rotation, before.rotation - 1.0f / 57.295776f);
    EXPECT_FLOAT_EQ(particles->lines[1].rotation, angle1);

    // Empty and single-point paths give no lines but the same lifetime.
    auto* none = slicing::Zed2AParticles::CreateSliceParticles({});
    auto* one = slicing::Zed2AParticles::CreateSliceParticles({path[0]});
    EXPECT_TRUE(none->lines.empty() && one->lines.empty());
    engine::Handle<engine::GameObject> noneObject(none->gameObject()), oneObject(one->gameObject());

    Frames(8, 0.25f);  // 2 s since the first started
    // At exactly 2 s the object still exists; the next frame removes it. The two others were
    // created one frame later and so leave one frame later.
    EXPECT_TRUE(object);
    Frames(1, 0.25f);
    EXPECT_FALSE(object);
    EXPECT_TRUE(noneObject && oneObject);
    Frames(1, 0.25f);
    EXPECT_FALSE(noneObject || oneObject);
}

}  // namespace
