// Particle emission, lifetime, the cap, and drawing one quad per particle.

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A frame time that adds up without rounding, so counts are exact.
constexpr float kFrame = 1.0f / 16.0f;

// Drives particle systems with fixed frames of a sixteenth of a second and compares exact particle
// counts, positions and drawn geometry. A system is made playing and then configured, and
// particles come either from the emission rate as frames pass or at once from Emit. Tests that
// need a known number of particles set the rate to zero and use Emit alone. The long lifetime of
// 100 seconds keeps particles from dying where death is not what is tested.
class ParticleSystemTest : public test_support::EngineTest {
protected:
    // The component already plays when its fields are set here, as it starts on awake. The
    // settings still hold from the first frame the test runs.
    ParticleSystem* System(float rate, float lifetime, int maxParticles = 1000) {
        auto* p = GameObject::Create("particles")->AddComponent<ParticleSystem>();
        p->emissionRate = rate;
        p->startLifetime = lifetime;
        p->maxParticles = maxParticles;
        return p;
    }
    // Rounds to the nearest whole frame, so 0.5 seconds is 8 frames.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame)), kFrame); }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUntilStopped) {
    ParticleSystem* p = System(8, 100);
    EXPECT_TRUE(p->isPlaying()) << "plays on awake";
    Seconds(1);
    EXPECT_EQ(p->particleCount(), 8);
    Seconds(0.5f);
    EXPECT_EQ(p->particleCount(), 12);

    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    Seconds(1);
    EXPECT_EQ(p->particleCount(), 12) << "stopped: no new ones, the live ones stay";

    // Emission resumes on top of the 12 that stayed alive: one more second at rate 8 gives 20.
    p->Play();
    Seconds(1);
    EXPECT_EQ(p->particleCount(), 20);
}

TEST_F(ParticleSystemTest, EmissionWaitsForTheDelayAndEndsWithTheDurationUnlessLooping) {
    ParticleSystem* p = System(8, 100);
    // Stopped first because the system plays from the moment it is made; Play then begins a run
    // with the delay and duration set here.
    p->Stop();
    p->startDelay = 0.5f;
    p->duration = 1;
    p->loop = false;
    p->Play();
    Seconds(0.5f);
    EXPECT_EQ(p->particleCount(), 0) << "still in the start delay";
    // The delay has just passed, so this second covers the whole duration: 1 second at rate 8
    // gives 8 particles.
    Seconds(1);
    EXPECT_EQ(p->particleCount(), 8);
    EXPECT_FALSE(p->isPlaying()) << "one cycle without looping";
    Seconds(1);
    EXPECT_EQ(p->particleCount(), 8);

    ParticleSystem* looping = System(8, 100);
    looping->duration = 1;
    // Switching emission off is not the same as stopping: the system goes on playing and makes
    // nothing.
    ParticleSystem* silent = System(8, 100);
    silent->emissionEnabled = false;
    Seconds(2);
    EXPECT_EQ(looping->particleCount(), 16);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_EQ(silent->particleCount(), 0);
    EXPECT_TRUE(silent->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesEndWithTheirLifetime) {
    // A lifetime of 0.5 seconds is 8 frames, and rate 8 gives one particle every second frame, so
    // 4 are alive at a time.
    ParticleSystem* p = System(8, 0.5f);
    Seconds(2);
    EXPECT_EQ(p->particleCount(), 4) << "rate times lifetime live at once";

    p->Stop();
    // The newest particle was born in the last frame before Stop and lives 8 frames, so after 7 it
    // is the only one left.
    Frames(7, kFrame);
    EXPECT_EQ(p->particleCount(), 1) << "the newest has one frame left";
    Frames(1, kFrame);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, TheCapHoldsForEmissionAndEmit) {
    ParticleSystem* p = System(1000, 100, 5);
    Seconds(1);
    EXPECT_EQ(p->particleCount(), 5);
    // The system is already full, so Emit adds nothing.
    p->Emit(3);
    EXPECT_EQ(p->particleCount(), 5);

    p->Clear();
    p->Stop();
    // Emit works on a stopped system. Clear has made room, so all 3 fit under the cap of 5.
    p->Emit(3);
    EXPECT_EQ(p->particleCount(), 3);
}

TEST_F(ParticleSystemTest, ParticlesMoveAtTheirSpeedUnderGravity) {
    ParticleSystem* p = System(0, 100);
    p->transform()->SetPosition({3, 4, 0});
    p->startSpeed = 2;
    p->Emit(5);
    Seconds(1);
    // The directions are not checked, only that each particle is 2 units from the emitter after 1
    // second at speed 2.
    for (const Particle& q : p->particles())
        EXPECT_NEAR(glm::distance(q.position, Vector3(3, 4, 0)), 2.0f, 1e-4f)
            << "from the object, in the plane";

    p->Clear();
    p->startSpeed = 0;
    p->gravity = {0, -4, 0};
    p->Emit(1);
    Frames(16, kFrame);
    // Each frame adds gravity to the speed, then the speed to the position.
    const float fallen = 4.0f * kFrame * kFrame * 16 * 17 / 2;
    // With 16 frames the sum is 4 / 256 * 136 = 2.125, so y ends at 1.875. Moving before adding
    // gravity would give a different sum, and the tolerance is tight enough to tell.
    EXPECT_NEAR(p->particles().front().position.y, 4.0f - fallen, 1e-4f);
}

TEST_F(ParticleSystemTest, TheRendererDrawsOneQuadPerLiveParticle) {
    auto device = RenderDevice::CreateHeadless(32, 32);
    ASSERT_NE(device, nullptr);
    auto& render = Runtime::Get().GetSystem<RenderSystem>();
    render.SetDevice(device);
    GameObject* cam = GameObject::Create("cam");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();

    // Both components from a prefab entry, with their settings.
    auto made = ObjectSerializer::Load(nlohmann::json::parse(R"({
        "name": "sparks",
        "components": [
            {"type": "ParticleSystem", "emissionRate": 0, "startSpeed": 0, "startSize": 0.5,
             "maxParticles": 3, "startColor": [1, 0, 0, 1]},
            {"type": "ParticleSystemRenderer", "sortingOrder": 4}
        ]})"));
    ASSERT_EQ(made.size(), 1u);
    auto* system = made[0]->GetComponent<ParticleSystem>();
    auto* renderer = made[0]->GetComponent<ParticleSystemRenderer>();
    ASSERT_TRUE(system && renderer);
    EXPECT_EQ(renderer->sortingOrder, 4);

    Frames(1, kFrame);
    EXPECT_EQ(render.drawnTriangles(), 0) << "nothing to draw without particles";
    // Five are asked for but the prefab's cap is 3. At two triangles a quad that makes 6.
    system->Emit(5);
    Frames(1, kFrame);
    EXPECT_EQ(system->particleCount(), 3);
    EXPECT_EQ(render.drawnTriangles(), 6);

    // Calling Draw directly on a list of its own lets the test look at the vertices: 3 quads of 4
    // in a single batch.
    DrawList list;
    renderer->Draw(list);
    ASSERT_EQ(list.batches().size(), 1u);
    const DrawBatch& b = list.batches().front();
    ASSERT_EQ(b.vertices.size(), 12u);
    // Vertices 0 and 2 are opposite corners, so their difference is the full size of the quad.
    EXPECT_EQ(b.vertices[2].position - b.vertices[0].position, Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(b.vertices[0].color, Color::Red());
    // With a start speed of 0 the three particles lie on the same spot, so the bounds are those of
    // one quad.
    const Bounds bounds = renderer->bounds();
    EXPECT_EQ(bounds.size(), Vector3(0.5f, 0.5f, 0));
}

}  // namespace

namespace {

TEST_F(ParticleSystemTest, LiveParticlesAreReadAndWrittenBack) {
    ParticleSystem* p = System(0, 100, 4);
    p->startSpeed = 0;
    p->Emit(3);
    // Deliberately too small: GetParticles resizes the buffer to the live count.
    std::vector<Particle> buffer(1);
    ASSERT_EQ(p->GetParticles(buffer), 3);
    ASSERT_EQ(buffer.size(), 3u);

    buffer[0].position = {1, 2, 0};
    buffer[1].remainingLifetime = 0;  // a dead one is dropped
    p->SetParticles(buffer);
    ASSERT_EQ(p->particleCount(), 2);
    EXPECT_EQ(p->particles()[0].position, Vector3(1, 2, 0));

    // A count limits what is taken, the cap what is kept.
    p->SetParticles(buffer, 1);
    EXPECT_EQ(p->particleCount(), 1);
    // Nine live copies against a cap of 4, so only 4 are kept.
    std::vector<Particle> many(9, buffer[0]);
    p->SetParticles(many);
    EXPECT_EQ(p->particleCount(), 4);
    p->SetParticles({});
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ACustomSpaceKeepsParticlesInItsLocalCoordinates) {
    GameObject* space = GameObject::Create("space");
    space->transform()->SetPosition({10, 0, 0});
    ParticleSystem* p = System(0, 100);
    p->transform()->SetPosition({12, 3, 0});
    p->startSpeed = 0;
    p->simulationSpace = ParticleSystemSimulationSpace::Custom;
    p->customSimulationSpace = Handle<Transform>(space->transform());
    p->Emit(1);
    // The emitter at (12, 3, 0) less the space at (10, 0, 0) gives (2, 3, 0).
    EXPECT_EQ(p->particles().front().position, Vector3(2, 3, 0)) << "born where the emitter is, kept locally";

    space->transform()->SetPosition({0, -5, 0});
    Frames(1, kFrame);
    EXPECT_EQ(p->WorldPosition(p->particles().front()), Vector3(2, -2, 0)) << "follows its space";

    // The stored position is not converted when the space goes. The same (2, 3, 0) is now read as
    // a world position.
    GameObject::DestroyImmediate(space);
    EXPECT_EQ(p->SimulationTransform(), nullptr) << "a lost space falls back to the world";
    EXPECT_EQ(p->WorldPosition(p->particles().front()), Vector3(2, 3, 0));
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildrenWhenAsked) {
    ParticleSystem* root = System(8, 100);
    auto* child = GameObject::Create("child")->AddComponent<ParticleSystem>();
    child->transform()->SetParent(root->transform());
    root->Stop(/*withChildren=*/true);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    root->Play();
    EXPECT_FALSE(child->isPlaying()) << "alone by default";
    // The root is already playing here, yet the call must still reach the child.
    root->Play(/*withChildren=*/true);
    EXPECT_TRUE(child->isPlaying());
}

}  // namespace
