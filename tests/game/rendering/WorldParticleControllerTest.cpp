/*
 * Changes a particle system's values as wind would and checks that the controller puts the
 * authored ones back before the next change. The controller records the values it finds at the
 * start, and both an update and a restore go back to that record. Leaves must be called before
 * System, which reads the object that Leaves stored.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "game/environment/WeatherSystem.h"
#include "game/rendering/effects/WorldParticleController.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class WorldParticleControllerTest : public SceneTest {
protected:
    void SetUp() override { Spawn("WeatherSystem: {}"); }

    // Doubled braces are literal ones in the format text, so "rateOverTime: 5" becomes
    // "ParticleSystem: {rateOverTime: 5}".
    Ref<WorldParticleController> Leaves(std::string_view particles) {
        leaves = Spawn(Format("ParticleSystem: {{{0}}}\nWorldParticleController: {{}}", particles));
        return leaves->GetComponent<WorldParticleController>();
    }

    Ref<ParticleSystem> System() const { return leaves->GetComponent<ParticleSystem>(); }

    Ref<SceneObject> leaves;
};

// What a wind modifier would do: add to the values that are there now.
void Blow(const Ref<ParticleSystem>& system, float wind) {
    system->rateOverTime.constant += wind;
    system->startSize.constant += wind;
    // Velocity and force are optional parts of the system; one that is absent is left absent.
    if (system->velocityOverLifetime) system->velocityOverLifetime->x.constant += wind;
    if (system->forceOverLifetime) system->forceOverLifetime->x.constant += wind;
}

TEST_F(WorldParticleControllerTest, EachWindChangeStartsFromTheAuthoredValuesForceIncluded) {
    const Ref<WorldParticleController> controller =
        Leaves("rateOverTime: 5, startSize: 0.1, velocityOverLifetime: {x: 1}, forceOverLifetime: {x: 2}");
    // Two rounds are needed to show a pile-up: without the reset the force would end at 2 + 3 + 4
    // = 9 instead of 2 + 4 = 6.
    for (const float wind : {3.0f, 4.0f}) {
        WorldParticleController::UpdateParameters();
        Blow(System(), wind);
    }
    EXPECT_FLOAT_EQ(System()->forceOverLifetime->x.constant, 2 + 4.0f) << "one wind on the authored force";
    EXPECT_FLOAT_EQ(System()->velocityOverLifetime->x.constant, 1 + 4.0f);
    EXPECT_FLOAT_EQ(System()->rateOverTime.constant, 5 + 4.0f);

    controller->RestoreOriginalParameters();
    EXPECT_FLOAT_EQ(System()->forceOverLifetime->x.constant, 2);
    EXPECT_FLOAT_EQ(System()->startSize.constant, 0.1f);
}

TEST_F(WorldParticleControllerTest, ASwitchedOffVelocityIsNeitherRecordedNorRestored) {
    const Ref<WorldParticleController> controller = Leaves("rateOverTime: 5");
    // The velocity is switched on only after the controller has started, so there is no recorded
    // value for it and the restore must leave the 7 alone.
    System()->velocityOverLifetime = ParticleVector{};
    System()->velocityOverLifetime->x.constant = 7;
    controller->RestoreOriginalParameters();
    EXPECT_FLOAT_EQ(System()->velocityOverLifetime->x.constant, 7);
}

TEST_F(WorldParticleControllerTest, OnlyEnabledControllersFollowTheWind) {
    const Ref<WorldParticleController> controller = Leaves("rateOverTime: 5");
    EXPECT_EQ(WorldParticleController::ActiveControllers().Count(), 1);
    leaves->SetActive(false);
    EXPECT_TRUE(WorldParticleController::ActiveControllers().IsEmpty());
    // The 9 marks the system: it survives an update while the controller is disabled, and gives
    // way to the authored 5 once the controller is enabled.
    System()->rateOverTime.constant = 9;
    WorldParticleController::UpdateParameters();
    EXPECT_FLOAT_EQ(System()->rateOverTime.constant, 9);
    leaves->SetActive(true);
    EXPECT_FLOAT_EQ(System()->rateOverTime.constant, 5) << "enabling applies the wind at once";
}

}  // namespace
}  // namespace hollowmere
