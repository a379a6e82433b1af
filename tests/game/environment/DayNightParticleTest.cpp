/*
 * Checks that DayNightParticle hands its light mode to the particle shader without touching shared
 * assets. The mode travels as _LightMode in the property block, while the keyword that turns on
 * the sun dependency goes onto a material copy that belongs to this particle system. A material
 * swapped in later is picked up on a following frame.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/environment/lights/DayNightParticle.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class DayNightParticleTest : public SceneTest {
protected:
    Ref<SceneObject> fireflies = Spawn("{ParticleSystem: {material: additive}, DayNightParticle: {mode: Night}}");
    Ref<ParticleSystem> particles = fireflies->GetComponent<ParticleSystem>();
};

TEST_F(DayNightParticleTest, TheParticlesOwnMaterialLearnsTheModeAndFollowsASwap) {
    StepFrames();
    EXPECT_FLOAT_EQ(particles->PropertyBlock().GetFloat("_LightMode"), 0);
    const Ref<Material> own = particles->SharedMaterial();
    EXPECT_NE(own, Assets::Load<Material>("additive")) << "a copy of its own";
    EXPECT_TRUE(own->IsKeywordEnabled("USE_SUN_LIGHT_DEPENDENCY"));
    EXPECT_FALSE(Assets::Load<Material>("additive")->IsKeywordEnabled("USE_SUN_LIGHT_DEPENDENCY"));

    // Night is written as 0 and Day as 1. The new value is there at once, without a frame.
    fireflies->GetComponent<DayNightParticle>()->ApplyLightMode(DayNightLightBase::LightMode::Day);
    EXPECT_FLOAT_EQ(particles->PropertyBlock().GetFloat("_LightMode"), 1);

    StepFrames(3);
    // This puts the shared asset itself on the particles. The next frame has to replace it with a
    // copy, or the keyword would reach everything else that uses unlit.
    particles->SetSharedMaterial(Assets::Load<Material>("unlit"));
    StepFrames();
    EXPECT_TRUE(particles->SharedMaterial()->IsKeywordEnabled("USE_SUN_LIGHT_DEPENDENCY")) << "the new one too";
    EXPECT_FALSE(Assets::Load<Material>("unlit")->IsKeywordEnabled("USE_SUN_LIGHT_DEPENDENCY"));
}

}  // namespace
}  // namespace hollowmere
