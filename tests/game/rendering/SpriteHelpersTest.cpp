/*
 * Checks the small components and helpers that decide a sprite's direction, shadows, mirroring and
 * place. Some tests call a helper directly with names or angles; the others spawn a little scene
 * and read back the SpriteRenderer that the component under test has changed. Counter, flip and
 * copied state are read after stepping frames, which gives the components their chance to act.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rendering/VerticalSprite.h"
#include "game/rendering/sprites/DonkeySteppedRotationPreset.h"
#include "game/rendering/sprites/PerpendicularSpriteUpdateSMB.h"
#include "game/rendering/sprites/SpriteUtilities.h"
#include "game/rendering/sprites/SyncedSprite.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

using SpriteHelpersTest = SceneTest;

TEST(PerpendicularSpriteNames, TheDirectionPartIsSwappedForTheOneAcrossTheFacing) {
    const Ref<PerpendicularSpriteUpdateSMB> behaviour = New<PerpendicularSpriteUpdateSMB>();
    behaviour->SetDirectionForTests(Direction::Right);  // wants "down"

    // Facing right asks for the down picture. A name with up is swapped and flipped, one with left
    // is swapped without a flip. A name that already says down, or has no direction part, is
    // reported as not valid. A trailing (Clone) does not hinder the match.
    const struct {
        const char* name;
        bool valid;
        bool flip;
    } FRAMES[] = {
        {"walk_up_03", true, true},     {"prop_static_left", true, false}, {"prop_static_left_2", true, false},
        {"walk_down_03", false, false}, {"walk_up_03(Clone)", true, true}, {"nounderscore", false, false},
    };
    for (const auto& frame : FRAMES) {
        const auto resolved = behaviour->Resolve(frame.name);
        EXPECT_EQ(resolved.isValid, frame.valid) << frame.name;
        EXPECT_EQ(resolved.flipX, frame.flip) << frame.name;
    }
    EXPECT_EQ(PerpendicularSpriteUpdateSMB::GetSpriteName(" walk_up_03(Clone) "), "walk_up_03");
    EXPECT_EQ(PerpendicularSpriteUpdateSMB::GetDirectionNameForEnumDirection(Direction::Up), "left");
    EXPECT_EQ(PerpendicularSpriteUpdateSMB::GetDirectionNameForEnumDirection(Direction::None), "");
}

TEST(DonkeySteppedRotationPreset, ASideOnlyCharacterTurnsToTheNearerSide) {
    const List<Sector>& sectors = DonkeySteppedRotationPreset::Instance()->PossibleSectors();
    ASSERT_EQ(sectors.Count(), 2);
    const Sector& left = sectors[0];
    const Sector& right = sectors[1];
    EXPECT_EQ(left.direction, Direction::Left);
    // -90 lies midway between -180 and 0, and the tie goes to -180; the right sector mirrors this
    // with 180. An angle of -30 is nearer to 0.
    EXPECT_FLOAT_EQ(left.GetClosestAngleByGiven(-90), -180);
    EXPECT_FLOAT_EQ(right.GetClosestAngleByGiven(90), 180);
    EXPECT_FLOAT_EQ(left.GetClosestAngleByGiven(-30), 0);
    EXPECT_EQ(DonkeySteppedRotationPreset::Instance(), DonkeySteppedRotationPreset::Instance());
}

TEST_F(SpriteHelpersTest, ASpriteSetsUpItsOwnShadows) {
    // No frame is stepped here, so the shadow settings must be in place once the object is
    // spawned. An invisible sprite still casts a shadow but receives none.
    const Ref<SceneObject> shadowOnly = Spawn("SpriteRenderer: {}\nVerticalSprite: {invisibleSprite: true}");
    EXPECT_EQ(shadowOnly->GetComponent<SpriteRenderer>()->shadowCasting, ShadowCastingMode::ShadowsOnly);
    EXPECT_FALSE(shadowOnly->GetComponent<SpriteRenderer>()->receiveShadows);

    const Ref<SceneObject> casting = Spawn("SpriteRenderer: {}\nVerticalSprite: {castShadows: true}");
    EXPECT_EQ(casting->GetComponent<SpriteRenderer>()->shadowCasting, ShadowCastingMode::On);
    EXPECT_TRUE(casting->GetComponent<SpriteRenderer>()->receiveShadows);
}

TEST_F(SpriteHelpersTest, DigitsAreRightAlignedAndGrowToTheLeft) {
    const Ref<SceneObject> counter = Spawn(R"(
SpriteText: {sprite: Digit}
children:
  Digit: {SpriteRenderer: {}}
)");
    const Ref<SpriteText> text = counter->GetComponent<SpriteText>();
    text->SetText("907");
    text->SetText("123");
    StepFrames(1);
    const List<Ref<SpriteRenderer>> shown = counter->GetComponentsInChildren<SpriteRenderer>();
    ASSERT_EQ(shown.Count(), 3) << "the earlier number is gone and the template hidden";
    const float padding = 10.0f / 96;
    for (int index = 0; index < 3; ++index) {
        const Ref<SpriteRenderer> digit = shown[index];
        const std::string name = digit->sprite->Name();
        // The expected place is worked out from the digit in the sprite's name, so the order of
        // the list does not matter. The 3 sits at 0, the 2 one padding to its left and the 1 two,
        // at about -0.208.
        const float expected = -padding * static_cast<float>('3' - name.back());
        EXPECT_TRUE(name.starts_with("sprfont_")) << name;
        EXPECT_FLOAT_EQ(digit->GetTransform()->LocalPosition().x, expected) << name;
    }
}

TEST_F(SpriteHelpersTest, AMirroredParentTurnsIntoAFlipOnce) {
    const Ref<SceneObject> parent = Spawn(R"(
scale: [-1, 1, 1]
children:
  Sprite: {SpriteRenderer: {}, SpriteFlipHandler: {}}
)");
    // The second frame shows that the flip is not undone by running again. The sprite's own scale
    // of -1 cancels the parent's, so its world scale is positive and flipX alone carries the
    // mirroring.
    StepFrames(2);
    const Ref<SpriteRenderer> sprite = At<SpriteRenderer>(parent, "Sprite");
    EXPECT_TRUE(sprite->flipX);
    EXPECT_FLOAT_EQ(sprite->GetTransform()->LocalScale().x, -1);
    EXPECT_GT(sprite->GetTransform()->WorldScale().x, 0);
}

TEST_F(SpriteHelpersTest, ASyncedSpriteFollowsItsTargetAndHidesWithIt) {
    const Ref<SceneObject> pair = Spawn(R"(
children:
  Target: {position: [2, 0, 1], SpriteRenderer: {sprite: 2001_bdy_static_down, flipX: true}, VerticalSprite: {}}
  Copy:
    SpriteRenderer: {}
    SyncedSprite: {targetSprite: /Target, syncStateAndPos: true, syncSprite: true}
)");
    StepFrames(2);
    const Ref<SpriteRenderer> copy = At<SpriteRenderer>(pair, "Copy");
    EXPECT_EQ(copy->sprite, At<SpriteRenderer>(pair, "Target")->sprite);
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(2, 0, 1));
    EXPECT_TRUE(copy->flipX);

    // This switches off the target's renderer, not its object, and the copy must follow within a
    // frame.
    At<SpriteRenderer>(pair, "Target")->SetEnabled(false);
    StepFrames(1);
    EXPECT_FALSE(copy->IsEnabled());
}

}  // namespace
}  // namespace hollowmere
