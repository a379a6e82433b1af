/*
 * Runs particle systems described by short field lists for a simulated time and compares particle
 * counts, finish events and places with values worked out by hand. Each case spawns a fresh
 * system, so the rows of a table do not build on one another, though earlier systems stay in the
 * scene.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public SceneTest {
protected:
    static Ref<ParticleSystem> SpawnSystem(std::string_view fields) {
        return Spawn(Format("ParticleSystem: {{{0}}}", fields))->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateWithinItsLimits) {
    // A lifetime of 0.5 at 20 per second leaves 10 alive. Bursts of 5 repeat with the 0.3 second
    // cycle, at 0, 0.3, 0.6 and 0.9, which makes 20.
    const std::pair<std::string_view, int> countsAfterASecond[] = {
        {"rateOverTime: 20, startLifetime: 5", 20},
        {"rateOverTime: 20, startLifetime: 0.5", 10},
        {"rateOverTime: 20, startLifetime: 5, simulationSpeed: 2", 40},
        {"rateOverTime: 20, startLifetime: 5, startDelay: 0.5", 10},
        {"rateOverTime: 20, startLifetime: 5, prewarm: true", 40},
        {"rateOverTime: 20, startLifetime: 5, maxParticles: 7", 7},
        {"rateOverTime: 20, playOnEnable: false", 0},
        {"rateOverTime: [[0, 0], [1, 40]], startLifetime: 5", 20},
        {"bursts: [{time: 0, count: 5}], duration: 0.3, startLifetime: [4, 5]", 20},
    };
    for (const auto& [fields, expected] : countsAfterASecond) {
        const Ref<ParticleSystem> system = SpawnSystem(fields);
        StepSeconds(1);
        EXPECT_NEAR(system->ParticleCount(), expected, 1) << fields;
    }
}

TEST_F(ParticleSystemTest, FinishesOnceWhenTheLastParticleIsGone) {
    const Ref<ParticleSystem> system = SpawnSystem("loop: false, duration: 0.1, bursts: [{count: 3}]");
    int finishes = 0;
    system->OnFinished.Add(system, [&finishes] { ++finishes; });
    StepSeconds(0.5f);
    EXPECT_TRUE(system->IsAlive());
    StepSeconds(2);
    EXPECT_EQ(finishes, 1);

    system->Restart();
    StepFrames();
    EXPECT_EQ(system->ParticleCount(), 3);
    // Clearing by hand is not a finish: the count of finishes stays at 1 although no particle is
    // left.
    system->Stop(ParticleStop::StopEmittingAndClear);
    StepSeconds(2);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(finishes, 1);
}

TEST_F(ParticleSystemTest, ParticlesGoWhereTheirMotionTakesThem) {
    const std::pair<std::string_view, Vector3> placesAfterASecond[] = {
        {"velocityOverLifetime: {x: 2}", {12, 0, 0}},
        {"forceOverLifetime: {z: 2}, gravity: 4", {10, -2, 1}},
        {"shape: {kind: Box}, startSpeed: 3, simulationSpace: World", {0, 3, 0}},
        {"shape: {offset: [0, 0, 1]}, orbitalSpeed: 1.5708", {11, 0, 0}},
    };
    for (const auto& [fields, expected] : placesAfterASecond) {
        const Ref<ParticleSystem> system = SpawnSystem(Format("startLifetime: 5, {0}", fields));
        system->Emit(1);
        // The particle is born at the origin before the system moves. A local one is carried
        // along, so 2 units of drift end at x = 12, while the one in world space stays behind.
        // Gravity 4 gives -4 / 2 = -2, and 1.5708 radians turn (0, 0, 1) into (1, 0, 0).
        system->GetTransform()->SetPosition({10, 0, 0});
        StepSeconds(1);
        EXPECT_LT(Vector3::Distance(system->GetBounds().center, expected), 0.1f) << fields;
    }
}

}  // namespace
}  // namespace engine
