/*
 * Runs the spit and bow commands of a fighter against a guard 3 units away, from the start of the
 * clip to the lost hit points. A test arms a shooter, gives it a command and steps frames; the
 * clip's events are called by hand on the receiver, since they decide when the shot leaves and
 * when the command ends. The projectile then flies through the stepped world and hurts the guard
 * through his collider. The shooter has to be made before a command is given, because Give works
 * on the latest one.
 */
#include "engine/physics/Collider.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/fights/agents/projectiles/ArrowProjectile.h"
#include "game/fights/agents/projectiles/ProjectilePool.h"
#include "game/fights/agents/projectiles/ProjectileStats.h"
#include "game/fights/agents/projectiles/SpitProjectile.h"
#include "game/fights/agents/projectiles/ZombieMouthSpitWeapon.h"
#include "game/rendering/animation/AnimationEventReceiver.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

// Keeps one guard as the target of every command and one current shooter, which a further call of
// Shooter replaces.
class RangedAttackCommandTest : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        MakePool();
        guard = Fighter("npc_guard", {3, 0, 0});
        guard->GetTransform()->SetPosition({3, 0, 0});
        guard->GetWgo()->SetIsActiveCombatant(true);
        guard->GetSceneObject()->AddComponent<WgoPart>()->Init(guard->GetWgo());
        const Ref<SceneObject> body = New<SceneObject>("Body");
        body->GetTransform()->SetParent(guard->GetTransform(), Keep::Local);
        // The box is narrow but 3 high, so a shot from a weapon held at 0.8 can't pass over it.
        body->AddComponent<BoxCollider>()->SetSize({0.6f, 3, 0.6f});
    }

    void MakePool() {
        const Ref<SceneObject> shelf = New<SceneObject>("Templates");
        shelf->SetActive(false);
        MakeProjectilePool(
            {ProjectileTemplate<SpitProjectile>("Spit", shelf), ProjectileTemplate<ArrowProjectile>("Arrow", shelf)});
    }

    // A fighter that shoots with the weapon given, with the receiver of its clips' events.
    template <class W>
    Ref<W> Shooter(bool withReceiver = true) {
        Ref<W> weapon;
        // The receiver and the weapon are added in Fighter's callback, and the weapon reaches this
        // method through the captured reference. It is equipped only after Fighter has returned,
        // when the attack component can be asked for.
        shooter = Fighter("zmb_biter", {}, [&](const Ref<FightingAgent>& agent) {
            if (withReceiver) agent->GetSceneObject()->AddComponent<AnimationEventReceiver>();
            const Ref<SceneObject> held = New<SceneObject>("Weapon");
            held->GetTransform()->SetParent(agent->GetTransform());
            // The local position is set after the parent, so that 0.8 is measured from the fighter
            // and not from the world's origin.
            held->GetTransform()->SetLocalPosition({0, 0.8f, 0});
            weapon = held->AddComponent<W>();
            weapon->projectileStats = New<ProjectileStats>();
        });
        shooter->GetAttackComponent()->EquipWeapon(Ref<Weapon>(weapon));
        return weapon;
    }

    template <class C>
    Ref<C> Give(Ref<C> command) {
        // The target comes first because SetCommand may already start the command, or even end it,
        // before it returns.
        command->SetTargetEntity(guard->GetWgo());
        shooter->SetCommand(command);
        return command;
    }

    Ref<AnimationEventReceiver> Receiver() const {
        return shooter->GetSceneObject()->GetComponent<AnimationEventReceiver>();
    }

    // One frame of the world, in which the shooter runs its command.
    void Frame(int count = 1) {
        for (int i = 0; i < count; i++) {
            // Projectiles move in the world step and the command runs after it, so a shot released
            // by the command starts to fly in the next frame.
            StepFrames(1);
            shooter->CustomUpdate(FRAME_SECONDS);
        }
    }

    // The test world has no sound system, which says so for each sound played.
    void ExpectSounds() { log.ExpectError("couldn't find a MireAudio object"); }

    int GuardHp() const { return guard->GetWgo()->Data()->HpComponent()->Hp(); }

    Ref<FightingAgent> shooter;
    Ref<FightingAgent> guard;
};

TEST_F(RangedAttackCommandTest, ASpitLeavesAtTheClipsEventHurtsTheTargetAndTheCommandEndsWithTheClip) {
    ExpectSounds();
    const Ref<ZombieMouthSpitWeapon> mouth = Shooter<ZombieMouthSpitWeapon>();
    const Ref<ZombieSpitAttackCommand> spit = Give(New<ZombieSpitAttackCommand>(5.0f));
    Frame();
    ASSERT_TRUE(spit->IsAttackAnimPlaying());
    // Starting the clip isn't enough to spit; the gob waits for the event.
    EXPECT_TRUE(mouth->SpitProjectiles().IsEmpty());

    Receiver()->CallEvent4();
    ASSERT_EQ(mouth->SpitProjectiles().Count(), 1);
    Receiver()->CallEvent4();
    EXPECT_EQ(mouth->SpitProjectiles().Count(), 1);  // one gob a spit
    // Twenty frames are a third of a second, about 13 units at the default speed of 40, well past
    // the guard at 3.
    Frame(20);
    EXPECT_EQ(GuardHp(), 12 - 3);

    // Event 4 releases the shot and event 7 marks the end of the clip; the hit itself didn't end
    // the command.
    Receiver()->CallEvent7();
    EXPECT_FALSE(shooter->IsExecutingCommand());
}

TEST_F(RangedAttackCommandTest, AClipWithoutItsEventStillSpitsOnceAfterItsFallbackDelay) {
    ExpectSounds();
    const Ref<ZombieMouthSpitWeapon> mouth = Shooter<ZombieMouthSpitWeapon>();
    Give(New<ZombieSpitAttackCommand>(5.0f));
    // No event is called here. After 40 frames, about 0.67 s, nothing has left yet; by frame 80,
    // about 1.33 s, the fallback has spat and the gob has landed. Two gobs would leave 6 hit
    // points and not 9.
    Frame(40);
    EXPECT_TRUE(mouth->SpitProjectiles().IsEmpty());
    Frame(40);
    EXPECT_EQ(GuardHp(), 12 - 3);  // one gob, and only one
}

TEST_F(RangedAttackCommandTest, ASpitterWithoutAReceiverOrATargetOutOfReachEndsItsCommand) {
    Shooter<ZombieMouthSpitWeapon>(false);
    Give(New<ZombieSpitAttackCommand>(5.0f));
    // No frame has run, so the missing receiver ends the command while it is being set.
    EXPECT_FALSE(shooter->IsExecutingCommand());

    Shooter<ZombieMouthSpitWeapon>();
    // The guard is 3 away and the reach is 2, which the command finds out in its first frame.
    Give(New<ZombieSpitAttackCommand>(2.0f));
    Frame();
    EXPECT_FALSE(shooter->IsExecutingCommand());
}

TEST_F(RangedAttackCommandTest, AnArcherLoosesAtTheShotFrameAndStopsWithoutABow) {
    ExpectSounds();
    const Ref<BowWeapon> bow = Shooter<BowWeapon>();
    shooter->GetWgo()->Data()->SetPosition({2.5f, 0, 0});
    // The record and the transform are moved together, so that the distance the command measures
    // and the place the arrow leaves from agree. The guard is now 0.5 away.
    shooter->GetTransform()->SetPosition({2.5f, 0, 0});
    const Ref<ZombieBowAttackCommand> shot = Give(New<ZombieBowAttackCommand>());
    Frame();
    ASSERT_TRUE(shot->IsAttackAnimPlaying());
    Receiver()->CallEvent4();
    ASSERT_EQ(bow->Arrows().Count(), 1);
    Frame(10);
    EXPECT_LT(GuardHp(), 12);

    // An empty reference takes the bow away. The new command must survive its shot event without a
    // weapon and end there.
    shooter->GetAttackComponent()->EquipWeapon(Ref<Weapon>());
    Give(New<ZombieBowAttackCommand>());
    Frame();
    Receiver()->CallEvent4();
    EXPECT_FALSE(shooter->IsExecutingCommand());
}

}  // namespace
}  // namespace hollowmere
