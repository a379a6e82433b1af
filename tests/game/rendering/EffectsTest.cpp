/*
 * Exercises three helpers for effects: the lifetime HudFX works out for an interface effect, the
 * lookup by name in FXContainer, and the link between a ParticleActivator's enabled state and the
 * particle systems below it. Each test builds a small scene from text and reads the outcome from
 * active flags, particle state or the log.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/rendering/HudFX.h"
#include "game/rendering/effects/FXContainer.h"
#include "game/rendering/effects/ParticleActivator.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

using EffectsTest = SceneTest;

TEST_F(EffectsTest, AnInterfaceEffectLivesAsLongAsItsLongestParticles) {
    const Ref<SceneObject> effect = Spawn(R"(
        ParticleSystem: {duration: 1, startLifetime: [0.2, 0.8], startDelay: 0.3, simulationSpeed: 2, playOnEnable: false}
        children:
          Quick: {ParticleSystem: {duration: 0.1, startLifetime: 0.1, playOnEnable: false}}
    )");
    EXPECT_FLOAT_EQ(HudFX::GetLifetime(effect), 1.15f);
    // 0.6 is a lower bound: these particles last far less, and the object without a particle
    // system on the next line gets the same value.
    EXPECT_FLOAT_EQ(HudFX::GetLifetime(At(effect, "Quick")), 0.6f);
    EXPECT_FLOAT_EQ(HudFX::GetLifetime(New<SceneObject>("Empty")), 0.6f);

    // Without a parent nothing is spawned, and the caller gets an empty reference to test for.
    EXPECT_FALSE(HudFX::Spawn(nullptr, "puff_npc"));
    EXPECT_FALSE(HudFX::Spawn(RectTransform::Of(Spawn("rect: {size: [10, 10]}")), ""));
}

TEST_F(EffectsTest, AContainerPlaysTheFirstEffectOfAName) {
    // The key Sparks2 is overridden by the name Sparks, so the first and third children share a
    // name while the list still refers to them separately.
    const Ref<SceneObject> container = Spawn(R"(
        FXContainer: {fxObjects: [Sparks, Smoke, Sparks2]}
        children:
          Sparks: {WorldFX: {}}
          Smoke: {WorldFX: {}}
          Sparks2: {name: Sparks, WorldFX: {}}
    )");
    const auto isShown = [&](int child) {
        return container->GetTransform()->Children()[child]->GetSceneObject()->IsActiveSelf();
    };
    EXPECT_FALSE(isShown(0));
    container->GetComponent<FXContainer>()->PlayFx("Sparks");
    EXPECT_TRUE(isShown(0));
    EXPECT_FALSE(isShown(2));

    // An unknown name leaves a message in the log and does not throw.
    container->GetComponent<FXContainer>()->PlayFx("Embers");
    EXPECT_TRUE(log.Contains("FX not found: Embers"));
}

TEST_F(EffectsTest, ParticlesFollowTheActivatorsEnabledState) {
    // The particles do not play on their own, so it must be the activator that starts them.
    const Ref<SceneObject> object = Spawn(R"(
        ParticleActivator: {enabled: false}
        children:
          Dust: {ParticleSystem: {playOnEnable: false, duration: 5}}
    )");
    const Ref<ParticleSystem> dust = At<ParticleSystem>(object, "Dust");
    EXPECT_FALSE(dust->IsPlaying());
    object->GetComponent<ParticleActivator>()->SetEnabled(true);
    EXPECT_TRUE(dust->IsPlaying());
    object->GetComponent<ParticleActivator>()->SetEnabled(false);
    // Disabling has to end emission; nothing is claimed here about particles already in the air.
    EXPECT_FALSE(dust->IsEmitting());
}

}  // namespace
}  // namespace hollowmere
