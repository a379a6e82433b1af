/*
 * Drives a fog with one mesh renderer and two particle systems, one on its own object and one on a
 * child, through fades and performance suppression. Time moves only by StepFrames, so the number
 * of frames decides how far a fade of one second has come. Suppression stops a running fade and
 * turns the visuals off; a request made meanwhile is held until it is lifted, unless a reset drops
 * it.
 */
#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/ZombieFog.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class ZombieFogTest : public SceneTest {
protected:
    // The fades need the tweens moved on with each frame's time.
    void Animate() override { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }
    static bool Active(const Ref<SceneObject>& object) { return object->IsActiveSelf(); }
    // Reads the colour set on this renderer's property block, not the one in the shared material.
    float MeshAlpha() const { return mesh->PropertyBlock().GetColor(ZombieFog::FOG_COLOR).a; }

    Ref<SceneObject> root = Spawn(R"(
ZombieFog: {renderers: [Bank], autoFindParticles: true, fadeDuration: 1}
ParticleSystem: {material: additive}
children:
  Bank:
    MeshFilter: {mesh: {shapes: [{kind: Ground, size: [4, 0, 4]}]}}
    MeshRenderer: {material: zombie_fog}
  Wisps: {ParticleSystem: {material: additive}}
)");
    Ref<ZombieFog> fog = root->GetComponent<ZombieFog>();
    Ref<MeshRenderer> mesh = At<MeshRenderer>(root, "Bank");
    Ref<SceneObject> wisps = root->GetTransform()->Find("Wisps")->GetSceneObject();
};

TEST_F(ZombieFogTest, AFadeOutEndsHiddenWithTheAuthoredColoursForTheNextFadeIn) {
    fog->DoFade(false);
    // Thirty frames are half of the fade; the forty after them bring it to about 1.17 seconds,
    // past its end.
    StepFrames(30, 1.0f / 60);
    EXPECT_GT(MeshAlpha(), 0.05f) << "on its way out";
    EXPECT_LT(MeshAlpha(), 0.95f);
    StepFrames(40, 1.0f / 60);
    EXPECT_FALSE(Active(root));
    EXPECT_NEAR(MeshAlpha(), 0.72f, 0.01f) << "the authored colour again";

    fog->DoFade(true);
    EXPECT_TRUE(Active(root));
    StepFrames();
    EXPECT_LT(MeshAlpha(), 0.2f) << "starts from nothing";
}

TEST_F(ZombieFogTest, WhileSuppressedOnlyTheLastRequestRunsAndAResetWins) {
    fog->DoFade(true);
    StepFrames(10, 1.0f / 60);
    fog->SetPerfSuppressed(true);
    EXPECT_FALSE(fog->IsFading()) << "stopped where it was";
    EXPECT_FALSE(mesh->IsEnabled());
    EXPECT_FALSE(Active(wisps));
    EXPECT_TRUE(Active(root)) << "particles on the fog's own object only lose their renderer";
    EXPECT_FALSE(root->GetComponent<ParticleSystem>()->IsEnabled());

    // Of two requests under suppression the later replaces the earlier, so lifting it starts a
    // fade-out.
    fog->DoFade(true);
    fog->DoFade(false);
    fog->SetPerfSuppressed(false);
    EXPECT_TRUE(mesh->IsEnabled());
    EXPECT_TRUE(Active(wisps));
    EXPECT_TRUE(fog->IsFading()) << "the fade-out asked for last";
    StepFrames(70, 1.0f / 60);
    EXPECT_FALSE(Active(root));

    // The fog is inactive from the fade-out by now, so only the reset can explain its being active
    // afterwards.
    fog->SetPerfSuppressed(true);
    fog->DoFade(true);
    fog->ResetActiveState();
    fog->SetPerfSuppressed(false);
    EXPECT_TRUE(Active(root)) << "the reset brings back the initial state";
    EXPECT_FALSE(fog->IsFading()) << "and forgets the fade";
}

TEST_F(ZombieFogTest, LiftingASuppressionWithNothingAskedLeavesTheFogAsItStood) {
    fog->DoFade(true);
    StepFrames(10, 1.0f / 60);
    // The fade cut short here is not a held request, so lifting the suppression does not resume
    // it.
    fog->SetPerfSuppressed(true);
    fog->SetPerfSuppressed(false);
    EXPECT_FALSE(fog->IsFading());
}

}  // namespace
}  // namespace hollowmere
