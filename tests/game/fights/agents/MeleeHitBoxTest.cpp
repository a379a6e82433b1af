/*
 * Tests how sword and pike hit boxes turn contacts with hit zones into hits, and when a pike is
 * lined up to strike. The fixture hangs both on one blade carried by the attacker and collects
 * their hits in a shared list as pairs of target and damage. Contacts are made by calling
 * OnTriggerEnter by hand, so the order in which zones are touched is fixed by the test, and that
 * order matters. A hit box has to be activated with an attack context first, and the sword's
 * accumulator has to be cleared before a new swing may count the same colliders again.
 */
#include "engine/physics/Collider.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/Weapon.h"
#include "game/fights/agents/attacks/HitStatesAccumulator.h"
#include "game/fights/agents/attacks/HitZone.h"
#include "game/fights/agents/attacks/PikeCombatGeometry.h"
#include "game/fights/agents/attacks/PikeHitBox.h"
#include "game/fights/agents/attacks/SwordHitBox.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

using Team = MireConsts::Fighting::TeamType;

// With the default multiplier of 1, a rule states just how a source is answered and leaves the
// damage as it is.
HitZoneReaction Rule(DamageSourceType source, HitReactionType reaction, float multiplier = 1) {
    return {.sourceType = source, .reactionType = reaction, .damageMultiplier = multiplier};
}

class MeleeHitBoxTest : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        attacker = Fighter("npc_guard", {});
        target = Fighter("zmb_biter", {0.5f, 0, 0});
        const Ref<SceneObject> blade = New<SceneObject>("Blade");
        blade->GetTransform()->SetParent(attacker->GetTransform());
        sword = blade->AddComponent<SwordHitBox>();
        // The accumulator sits on the attacker and is the sword's memory of what the current swing
        // has touched. The tests clear it to begin another swing; activating again does not stand
        // in for that.
        sword->hitStatesAccumulator = attacker->GetSceneObject()->AddComponent<HitStatesAccumulator>();
        pike = blade->AddComponent<PikeHitBox>();
        // The casts give both pointers one common type, which the braced list needs in order to be
        // looped over.
        for (IDamageDealer* dealer :
             {static_cast<IDamageDealer*>(sword.Get()), static_cast<IDamageDealer*>(pike.Get())})
            dealer->OnHit.Add(Unowned, [this](Ref<ICombatEntity> entity, AttackContext context) {
                // A harmless hit is recorded too, with damage 0. An empty list therefore means
                // that no hit was reported, which is different from a hit without damage.
                hits.Add({entity, context.Damage()});
            });
    }

    // Adds another trigger zone to the owner on every call, so one fighter can carry several
    // zones. Without reactions, a zone lets the hit pass.
    Ref<Collider> Zone(const Ref<FightingAgent>& owner, HitZoneType type, List<HitZoneReaction> reactions) {
        const Ref<SceneObject> object = New<SceneObject>("Zone");
        object->GetTransform()->SetParent(owner->GetTransform());
        const Ref<BoxCollider> collider = object->AddComponent<BoxCollider>();
        collider->SetTrigger(true);
        const Ref<HitZone> zone = object->AddComponent<HitZone>();
        zone->zoneType = type;
        zone->reactions = std::move(reactions);
        return collider;
    }

    AttackContext Swing(int damage = 4) const {
        return AttackContext(attacker->GetWgo(), Team::Player, nullptr, nullptr, damage, false, nullptr, {}, {1, 0, 0});
    }

    Ref<FightingAgent> attacker;
    Ref<FightingAgent> target;
    Ref<SwordHitBox> sword;
    Ref<PikeHitBox> pike;
    List<std::pair<Ref<ICombatEntity>, int>> hits;
};

TEST_F(MeleeHitBoxTest, AZoneTakesTheFirstPresetThatAnswersThenItsOwnRulesWithAnExactMatchFirstInEachList) {
    const Ref<HitZone> zone = New<SceneObject>("Zone")->AddComponent<HitZone>();
    EXPECT_EQ(zone->ProcessHit(DamageSourceType::Sword, Swing(), {}).result.type, HitResultType::Pass);
    EXPECT_EQ(zone->ProcessHit(DamageSourceType::Sword, Swing(), {}).reaction, nullptr);

    const Ref<HitZoneReactionsPreset> door = New<HitZoneReactionsPreset>();
    door->reactions = {Rule(DamageSourceType::Any, HitReactionType::Block)};
    // The empty slot in the list has to be skipped. The preset answers with Block through its Any
    // rule, although the zone's own list holds an exact rule for swords: presets come first, and
    // exactness counts only within one list.
    zone->reactionPresets = {nullptr, door};
    zone->reactions = {Rule(DamageSourceType::Sword, HitReactionType::Pass)};
    EXPECT_EQ(zone->ProcessHit(DamageSourceType::Sword, Swing(), {}).result.type, HitResultType::Blocked);

    zone->reactionPresets.Clear();
    // The Any rule stands first on purpose. An arrow still gets its own rule and the multiplier
    // 0.5, while a spear has no exact rule and falls back to Any.
    zone->reactions = {Rule(DamageSourceType::Any, HitReactionType::Absorb),
                       Rule(DamageSourceType::Arrow, HitReactionType::Pass, 0.5f)};
    const HitResult arrow = zone->ProcessHit(DamageSourceType::Arrow, Swing(), {}).result;
    EXPECT_EQ(arrow.type, HitResultType::Pass);
    EXPECT_FLOAT_EQ(arrow.damageMultiplier, 0.5f);
    EXPECT_EQ(zone->ProcessHit(DamageSourceType::Spear, Swing(), {}).result.type, HitResultType::Absorbed);
}

TEST_F(MeleeHitBoxTest, ASwingHitsEachColliderOnceAndTwoBodyZonesTwiceButAThrustHurtsOnce) {
    const Ref<Collider> chest = Zone(target, HitZoneType::Body, {});
    const Ref<Collider> head = Zone(target, HitZoneType::Body, {});
    // Touching the chest twice gives one hit and the head gives another, as the sword remembers
    // colliders and not fighters.
    sword->Activate(Swing());
    sword->OnTriggerEnter(chest);
    sword->OnTriggerEnter(chest);
    sword->OnTriggerEnter(head);
    EXPECT_EQ(hits.Count(), 2);

    hits.Clear();
    // The pike remembers the fighter instead, so the second zone of the same body adds nothing.
    pike->Activate(Swing());
    pike->OnTriggerEnter(chest);
    pike->OnTriggerEnter(head);
    EXPECT_EQ(hits.Count(), 1);

    sword->hitStatesAccumulator->Clear();  // the next swing
    // The sword is still active from before, so clearing its memory is enough for the chest to
    // count again. The list now holds the pike's one hit and this one.
    sword->OnTriggerEnter(chest);
    EXPECT_EQ(hits.Count(), 2);
}

TEST_F(MeleeHitBoxTest, ADoorFrontShieldsTheBodyBehindItAndABlockedSwingStaysHarmless) {
    const Ref<Collider> front =
        Zone(target, HitZoneType::DoorFrontArea, {Rule(DamageSourceType::Any, HitReactionType::MarkZone)});
    const Ref<Collider> body = Zone(target, HitZoneType::Body, {});
    sword->Activate(Swing());
    // The front is touched first and just marks its owner, so the body touched next is shielded
    // and neither contact reports a hit. The marking works because it happens before the body is
    // reached.
    sword->OnTriggerEnter(front);
    sword->OnTriggerEnter(body);
    EXPECT_TRUE(hits.IsEmpty());

    const Ref<FightingAgent> carrier = Fighter("zmb_biter", {0, 0, 1});
    const Ref<FightingAgent> bystander = Fighter("zmb_biter", {0, 0, -1});
    const Ref<Collider> door =
        Zone(carrier, HitZoneType::Door, {Rule(DamageSourceType::Sword, HitReactionType::Block)});
    // The front's mark and the colliders of the last swing must be gone before the door is tried.
    sword->hitStatesAccumulator->Clear();
    sword->Activate(Swing());
    sword->OnTriggerEnter(door);
    sword->OnTriggerEnter(Zone(bystander, HitZoneType::Body, {}));
    // The blocked blow still reports the door's carrier, with damage 0. The bystander belongs to
    // another body and has no door, but the block has already spoilt this swing, so its damage is
    // 0 as well.
    ASSERT_EQ(hits.Count(), 2);
    EXPECT_EQ(hits[0].second, 0);  // knocked back, not hurt
    EXPECT_EQ(hits[1].second, 0);
}

TEST_F(MeleeHitBoxTest, AZeroMultiplierIsAHarmlessHitAndAnyOtherLetsTheFullBlowThrough) {
    sword->Activate(Swing());
    sword->OnTriggerEnter(Zone(target, HitZoneType::Body, {Rule(DamageSourceType::Sword, HitReactionType::Pass, 0)}));
    sword->OnTriggerEnter(
        Zone(target, HitZoneType::Body, {Rule(DamageSourceType::Sword, HitReactionType::Pass, 0.5f)}));
    ASSERT_EQ(hits.Count(), 2);
    EXPECT_EQ(hits[0].second, 0);
    EXPECT_EQ(hits[1].second, 0);  // the stored context stays harmless for the rest of this swing

    hits.Clear();
    // Both steps are needed for a real new swing: clearing forgets the touched colliders, and
    // activating brings in a context with its damage intact.
    sword->hitStatesAccumulator->Clear();
    sword->Activate(Swing());
    sword->OnTriggerEnter(
        Zone(target, HitZoneType::Body, {Rule(DamageSourceType::Sword, HitReactionType::Pass, 0.5f)}));
    ASSERT_EQ(hits.Count(), 1);
    // The damage is 4 and not 2: a multiplier other than 0 does not scale a sword's blow.
    EXPECT_EQ(hits[0].second, 4);
}

TEST_F(MeleeHitBoxTest, OwnSideAndUnarmedThrustsAreIgnored) {
    const Ref<Collider> friendBody = Zone(Fighter("npc_archer", {0.3f, 0, 0}), HitZoneType::Body, {});
    sword->Activate(Swing());
    // Both fighters are on the same side, so the contact is dropped without even a harmless hit.
    sword->OnTriggerEnter(friendBody);
    pike->OnTriggerEnter(Zone(target, HitZoneType::Body, {}));  // never armed
    pike->Activate(Swing());
    // The pike is armed by now, but the two ends of the sweep are just 0.001 apart, which is too
    // little movement to count as a thrust.
    pike->SweepForTargets({}, {0.001f, 0, 0}, 2, 0.4f);
    EXPECT_TRUE(hits.IsEmpty());
}

TEST_F(MeleeHitBoxTest, APikeReachesAlongItsSteppedFacingWithinTheBand) {
    const Ref<FightingAgent> pikeman = Fighter("npc_archer", {});  // range 4: reach 3.12
    // The reach is 0.78 of the attack range, 3.12 for a range of 4. The approach distance is 0.35
    // shorter, 2.77, so a pikeman that stops there has its target well inside its reach. Without
    // an agent, a fixed 0.4 is returned.
    EXPECT_FLOAT_EQ(PikeCombatGeometry::EffectiveReach(pikeman), 4 * 0.78f);
    EXPECT_FLOAT_EQ(PikeCombatGeometry::ApproachDistance(pikeman), 4 * 0.78f - 0.35f);
    EXPECT_FLOAT_EQ(PikeCombatGeometry::ApproachDistance(nullptr), 0.4f);
    struct Case {
        Vector3 target;
        bool aligned;
    };
    // The reach is 3.12, yet 3.3 is accepted and 3.4 is not, so there is a small allowance past
    // the tip of between 0.18 and 0.28. A target on the pikeman's own spot gives no direction to
    // line up with and is refused.
    for (const Case& c : List<Case>{{{2, 0, 0}, true}, {{3.3f, 0, 0}, true}, {{3.4f, 0, 0}, false}, {{0, 0, 0}, false}})
        EXPECT_EQ(PikeCombatGeometry::IsAlignedForStrike(pikeman, c.target, 0.4f), c.aligned) << c.target.x;
}

}  // namespace
}  // namespace hollowmere
