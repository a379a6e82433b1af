/*
 * Checks a hit point component through the order of its notifications. Watched hooks a word onto
 * the callbacks, and these words pile up in one string, so a single comparison shows both what
 * fired and in which order. Death comes in two stages: a notice as soon as the points reach zero,
 * then the death callback once a short delay has run on the scene's clock. The tests act within
 * that delay to see what is still allowed to change.
 */
#include "game/fights/agents/HPComponent.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class HPComponentTest : public SceneTest {
protected:
    Ref<HPComponent> Watched(int max, int start) {
        Ref<HPComponent> hitPoints = New<HPComponent>(max, start);
        // Init takes the death callback first and the zero callback second. Swapping them would
        // still compile, as both have the same type.
        hitPoints->Init(Note("dead "), Note("zero "));
        hitPoints->OnFirstDamageDealt.Add(Note("first "));
        hitPoints->OnHpChanged.Add(Unowned, [this](Ref<HPComponent>) { heard += "changed "; });
        return hitPoints;
    }

    Callback<> Note(std::string word) {
        // The word is captured by copy because the callback runs long after this function's
        // parameter is gone.
        return {Unowned, [this, word] { heard += word; }};
    }

    std::string heard;
};

TEST_F(HPComponentTest, DeathFollowsTheLastHitAfterADelayInWhichNothingChanges) {
    const Ref<HPComponent> hitPoints = Watched(10, 3);

    // A hit of 5 on 3 points stops at 0. The further hit and the heal then fall into the wait for
    // death and are ignored: "changed" is heard once, the points stay at 0 and the previous value
    // stays 3.
    hitPoints->ApplyDamage(5);
    hitPoints->ApplyDamage(1);
    hitPoints->AddHp(4);
    StepSeconds(0.2f);
    EXPECT_EQ(heard, "first changed zero ");
    EXPECT_EQ(hitPoints->Hp(), 0);
    EXPECT_EQ(hitPoints->PrevHp(), 3);

    // Brings the total to 0.3 s. The death callback was still silent at 0.2 s, so the delay ends
    // between the two.
    StepSeconds(0.1f);
    EXPECT_EQ(heard, "first changed zero dead ");
}

TEST_F(HPComponentTest, RestoringCallsOffAPendingDeath) {
    const Ref<HPComponent> hitPoints = Watched(10, 10);
    // Setting the points directly is not damage, so no "first" is heard, but a value below zero
    // still starts the wait for death.
    hitPoints->SetHp(-3);
    hitPoints->RestoreFullHp();
    // Steps well past the delay, so a death that had not been cancelled would have added "dead" by
    // now.
    StepSeconds(1);

    EXPECT_EQ(heard, "zero changed ");
    EXPECT_TRUE(hitPoints->HasFullHp());
}

TEST_F(HPComponentTest, ImmunityStopsOnlyDamageAndHealingStopsAtTheMaximum) {
    const Ref<HPComponent> hitPoints = Watched(10, 8);
    hitPoints->SetIsImmuneToDamage(true);
    hitPoints->ApplyDamage(5);
    EXPECT_EQ(hitPoints->Hp(), 8);

    // Adding the largest int to 8 would overflow a plain sum, so the heal has to be capped without
    // ever forming that sum in an int.
    hitPoints->AddHp(std::numeric_limits<int>::max());
    EXPECT_EQ(hitPoints->Hp(), 10);

    // This second component writes to the same string, so the lone "changed" expected below is the
    // heal's, and the damage here added nothing.
    Watched(HPComponent::INVULNERABLE, 0)->ApplyDamage(5);
    EXPECT_EQ(heard, "changed ");
}

}  // namespace
}  // namespace hollowmere
