#include "engine/render/SpriteRenderer.h"
#include "game/rendering/VerticalSprite.h"
#include "game/rendering/sprites/DonkeySteppedRotationPreset.h"
#include "game/rendering/sprites/PerpendicularSpriteUpdateSMB.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

using SpriteHelpersTest = SceneTest;

TEST(PerpendicularSpriteNames, TheDirectionPartIsSwappedForTheOneAcrossTheFacing) {
    const Ref<PerpendicularSpriteUpdateSMB> behaviour = New<PerpendicularSpriteUpdateSMB>();
    behaviour->SetDirectionForTests(Direction::Right);  // wants "down"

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
    EXPECT_FLOAT_EQ(left.GetClosestAngleByGiven(-90), -180);
    EXPECT_FLOAT_EQ(right.GetClosestAngleByGiven(90), 180);
    EXPECT_FLOAT_EQ(left.GetClosestAngleByGiven(-30), 0);
    EXPECT_EQ(DonkeySteppedRotationPreset::Instance(), DonkeySteppedRotationPreset::Instance());
}

TEST_F(SpriteHelpersTest, ASpriteSetsUpItsOwnShadows) {
    const Ref<SceneObject> shadowOnly = Spawn("SpriteRenderer: {}\nVerticalSprite: {invisibleSprite: true}");
    EXPECT_EQ(shadowOnly->GetComponent<SpriteRenderer>()->shadowCasting, ShadowCastingMode::ShadowsOnly);
    EXPECT_FALSE(shadowOnly->GetComponent<SpriteRenderer>()->receiveShadows);

    const Ref<SceneObject> casting = Spawn("SpriteRenderer: {}\nVerticalSprite: {castShadows: true}");
    EXPECT_EQ(casting->GetComponent<SpriteRenderer>()->shadowCasting, ShadowCastingMode::On);
    EXPECT_TRUE(casting->GetComponent<SpriteRenderer>()->receiveShadows);
}

}  // namespace
}  // namespace hollowmere
