/*
 * Fires spit and arrows at fighters in a small test world and checks where they fly, whom they
 * strike and when they go back to the pool. Templates are built on an inactive shelf, a pool is
 * made from them, and a shot then comes either straight from the pool or through a weapon's
 * Activate. Stepping the world moves the projectile, and the weapon's OnHit event fills the hit
 * list that the tests read. A pool has to exist before a projectile is taken or a weapon fired,
 * except where the test is about having none.
 */
#include "engine/physics/Collider.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/fights/agents/attacks/HitZone.h"
#include "game/fights/agents/projectiles/ArrowProjectile.h"
#include "game/fights/agents/projectiles/ProjectilePool.h"
#include "game/fights/agents/projectiles/ProjectileStats.h"
#include "game/fights/agents/projectiles/SpitProjectile.h"
#include "game/fights/agents/projectiles/ZombieMouthSpitWeapon.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

using Team = MireConsts::Fighting::TeamType;

// Holds one template of each kind, but makes no pool in SetUp, because each test chooses which
// kinds its pool knows.
class ProjectileTest : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        const Ref<SceneObject> shelf = New<SceneObject>("Templates");
        // With their parent inactive, the templates stay out of the running scene; only what the
        // pool hands out is meant to fly.
        shelf->SetActive(false);
        spitTemplate = ProjectileTemplate<SpitProjectile>("Spit", shelf);
        arrowTemplate = ProjectileTemplate<ArrowProjectile>("Arrow", shelf);
        stats = New<ProjectileStats>();
    }

    void MakePool(List<Ref<Projectile>> templates) { pool = MakeProjectilePool(std::move(templates)); }

    // A fighter whose body a projectile can strike, with a world-object part as the game's fighters have.
    Ref<FightingAgent> Target(std::string id, Vector3 position, Ref<HitZone>* zoneOut = nullptr) {
        // The position goes to Fighter and also to the transform, because the collider hangs under
        // the transform and has to stand where the shot will pass.
        const Ref<FightingAgent> agent = Fighter(id, position);
        agent->GetTransform()->SetPosition(position);
        agent->GetSceneObject()->AddComponent<WgoPart>()->Init(agent->GetWgo());
        const Ref<SceneObject> body = New<SceneObject>("Body");
        // Keep::Local leaves the body without an offset, so the box is centred on the fighter's
        // own position.
        body->GetTransform()->SetParent(agent->GetTransform(), Keep::Local);
        const Ref<BoxCollider> collider = body->AddComponent<BoxCollider>();
        collider->SetTrigger(true);
        // Without an out pointer the body gets no HitZone, so most targets are plain colliders;
        // the door test asks for a zone to configure it.
        if (zoneOut) *zoneOut = body->AddComponent<HitZone>();
        return agent;
    }

    // The object arguments are null, so the team is what tells friend from foe in these shots. The
    // damage of 4 matters to the door test, where a blocked hit has to report 0 instead.
    AttackContext Shot(Team team, Vector3 origin, Vector3 direction, int damage = 4) const {
        return AttackContext(nullptr, team, nullptr, nullptr, damage, false, nullptr, origin, direction);
    }

    // Call this before Activate, or an early hit goes unrecorded. Hits are kept in the order they
    // arrive, so a count of 1 also proves that no second hit followed.
    void Listen(IDamageDealer& dealer) {
        dealer.OnHit.Add(Unowned,
                         [this](Ref<ICombatEntity> entity, AttackContext context) { hits.Add({entity, context}); });
    }

    Ref<SpitProjectile> spitTemplate;
    Ref<ArrowProjectile> arrowTemplate;
    Ref<ProjectileStats> stats;
    Ref<ProjectilePool> pool;
    List<std::pair<Ref<ICombatEntity>, AttackContext>> hits;
};

TEST_F(ProjectileTest, ATemplateOfAKindAlreadyPooledIsReportedAndNeverHandedOut) {
    const Ref<SceneObject> shelf = spitTemplate->GetTransform()->Parent()->GetSceneObject();
    const Ref<SpitProjectile> second = ProjectileTemplate<SpitProjectile>("Spit Again", shelf);
    // The message is expected before the pool is built, since building it is what finds the second
    // template of the same type.
    log.ExpectError("Duplication of projectile prefab Spit Again, type: SpitProjectile");
    MakePool({spitTemplate, second});

    const Ref<SpitProjectile> taken = ProjectilePool::GetOrCreate<SpitProjectile>();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->GetSceneObject()->Name().find("Again"), std::string::npos);
    EXPECT_TRUE(taken->GetSceneObject()->IsActiveSelf());
    // The pool looks templates up by projectile type; with no arrow template given, the request
    // yields an empty reference rather than a spit.
    EXPECT_FALSE(ProjectilePool::GetOrCreate<ArrowProjectile>());
}

TEST_F(ProjectileTest, AProjectileFliesItsLifeTimeAtItsSpeedAndAZeroDirectionLeavesItWhereItWas) {
    MakePool({spitTemplate});
    const Ref<SpitProjectile> flying = ProjectilePool::GetOrCreate<SpitProjectile>();
    flying->Launch(stats, {0, 1, 0}, {0, 0, 1});
    StepSeconds(4);
    // With untouched stats the gob covers 40 units a second, so 4 s bring it to z = 160; the
    // tolerance of 1 allows for whole frames.
    EXPECT_NEAR(flying->GetTransform()->Position().z, 160, 1);
    StepSeconds(4.1f);
    // After 8.1 s in all the life time is over, and the gob is both marked as despawned and
    // switched off.
    EXPECT_FALSE(flying->IsSpawned());
    EXPECT_FALSE(flying->GetSceneObject()->IsActiveSelf());

    const Ref<SpitProjectile> still = ProjectilePool::GetOrCreate<SpitProjectile>();
    // A zero direction can't be normalized or looked along, so position and rotation have to stay
    // exactly as launched, without NaN creeping in.
    still->Launch(stats, {2, 0, 2}, {});
    StepSeconds(1);
    EXPECT_EQ(still->GetTransform()->Position(), (Vector3{2, 0, 2}));
    EXPECT_EQ(still->GetTransform()->Rotation(), Quaternion());
}

TEST_F(ProjectileTest, APausedGameHoldsAProjectileWhereItIsAndItFliesOnFromThere) {
    MakePool({spitTemplate});
    const Ref<SpitProjectile> flying = ProjectilePool::GetOrCreate<SpitProjectile>();
    flying->Launch(stats, {}, {1, 0, 0});
    StepSeconds(1);
    const Vector3 before = flying->GetTransform()->Position();
    const float age = flying->Age();

    MainGame::SetIsGamePaused(true);
    // The pause of 20 s is far longer than the whole life time, which ends within 8.1 s. A
    // projectile that went on ageing while paused would be gone by now.
    StepSeconds(20);
    EXPECT_EQ(flying->GetTransform()->Position(), before);
    EXPECT_FLOAT_EQ(flying->Age(), age);
    EXPECT_TRUE(flying->IsSpawned());

    MainGame::SetIsGamePaused(false);
    StepSeconds(1);
    // One more second adds the usual 40 units to the old place, so the paused time isn't caught up
    // in one jump.
    EXPECT_NEAR(flying->GetTransform()->Position().x, before.x + 40, 1);
}

TEST_F(ProjectileTest, SpitFliesThroughItsOwnSideAndEndsOnTheFirstEnemyBehind) {
    MakePool({spitTemplate});
    // All three stand on the line of flight. The biter at z = 2 is on the shooter's side and is
    // passed, the guard at 4 ends the flight, and the one at 4.6 checks that nothing is struck
    // behind him.
    const Ref<FightingAgent> friendBiter = Target("zmb_biter", {0, 0, 2});
    const Ref<FightingAgent> guard = Target("npc_guard", {0, 0, 4});
    const Ref<FightingAgent> second = Target("npc_guard", {0, 0, 4.6f});
    const Ref<ZombieMouthSpitWeapon> mouth = New<SceneObject>("Mouth")->AddComponent<ZombieMouthSpitWeapon>();
    mouth->projectileStats = stats;
    Listen(*mouth);

    mouth->Activate(Shot(Team::WildZombie, {0, 0, 0}, {0, 0, 1}));
    // The gob is already listed when Activate returns, before any frame has run.
    EXPECT_EQ(mouth->SpitProjectiles().Count(), 1);
    // Half a second is enough for 20 units, so only the first guard can be what kept the gob from
    // the second.
    StepSeconds(0.5f);

    ASSERT_EQ(hits.Count(), 1);
    EXPECT_EQ(hits[0].first, Ref<ICombatEntity>(guard->GetWgo()));
    EXPECT_NEAR(hits[0].second.hitPosition.z, 3.5f, 0.6f);
    // A hit also takes the gob off the weapon's own list, not just out of the air.
    EXPECT_TRUE(mouth->SpitProjectiles().IsEmpty());
}

TEST_F(ProjectileTest, SpitPassesOverAGobOfItsOwnKindInItsWayAndLeavesItFlying) {
    MakePool({spitTemplate});
    const Ref<SpitProjectile> hanging = ProjectilePool::GetOrCreate<SpitProjectile>();
    // Launched without a direction, this gob hangs at z = 2, right between the mouth and the
    // guard.
    hanging->Launch(stats, {0, 0, 2}, {});
    const Ref<FightingAgent> guard = Target("npc_guard", {0, 0, 4});
    const Ref<ZombieMouthSpitWeapon> mouth = New<SceneObject>("Mouth")->AddComponent<ZombieMouthSpitWeapon>();
    mouth->projectileStats = stats;
    Listen(*mouth);

    mouth->Activate(Shot(Team::WildZombie, {0, 0, 0}, {0, 0, 1}));
    StepSeconds(0.5f);
    ASSERT_EQ(hits.Count(), 1);
    EXPECT_EQ(hits[0].first, Ref<ICombatEntity>(guard->GetWgo()));
    EXPECT_TRUE(hanging->IsSpawned());
    EXPECT_FALSE(hanging->WasHit());
}

// A spit that struck a fighter despawned inside its sweep; the sweep went on, marked the pooled gob as hit, and its
// next flight hung in the air.
TEST_F(ProjectileTest, ASpitThatHitsTwoFightersInOneSweepHitsOnceAndItsNextFlightMoves) {
    MakePool({spitTemplate});
    // The first frame only records where the gob is; the second sweeps from 2 to 4, over both.
    const Ref<FightingAgent> front = Target("npc_guard", {0, 0, 3});
    Target("npc_guard", {0, 0, 3.4f});
    // At 60 frames a second a speed of 120 makes 2 units a frame, enough for one sweep to cover
    // the bodies at 3 and 3.4 together.
    stats->speed = 120;
    const Ref<ZombieMouthSpitWeapon> mouth = New<SceneObject>("Mouth")->AddComponent<ZombieMouthSpitWeapon>();
    mouth->projectileStats = stats;
    Listen(*mouth);

    mouth->Activate(Shot(Team::WildZombie, {0, 0, 0}, {0, 0, 1}));
    StepFrames(4);
    ASSERT_EQ(hits.Count(), 1);
    EXPECT_EQ(hits[0].first, Ref<ICombatEntity>(front->GetWgo()));

    const Ref<SpitProjectile> again = ProjectilePool::GetOrCreate<SpitProjectile>();
    // A gob from the pool must come back with its hit mark cleared, since a marked one no longer
    // moves.
    EXPECT_FALSE(again->WasHit());
    again->Launch(stats, {10, 0, 0}, {1, 0, 0});
    StepFrames(2);
    // The launch is at x = 10, so anything beyond 11 shows real movement and not a gob hanging in
    // place.
    EXPECT_GT(again->GetTransform()->Position().x, 11);
}

TEST_F(ProjectileTest, ABlockingDoorStopsSpitWithAHarmlessHitThatIsStillReported) {
    MakePool({spitTemplate});
    Ref<HitZone> door;
    const Ref<FightingAgent> carrier = Target("npc_guard", {0, 0, 2}, &door);
    door->zoneType = HitZoneType::Door;
    // The reaction is listed for arrows, and it blocks spit too, so spit counts as an arrow source
    // when a zone looks up its reaction.
    door->reactions = {{.sourceType = DamageSourceType::Arrow, .reactionType = HitReactionType::Block}};
    const Ref<ZombieMouthSpitWeapon> mouth = New<SceneObject>("Mouth")->AddComponent<ZombieMouthSpitWeapon>();
    mouth->projectileStats = stats;
    Listen(*mouth);

    mouth->Activate(Shot(Team::WildZombie, {0, 0, 0}, {0, 0, 1}));
    StepSeconds(0.3f);
    ASSERT_EQ(hits.Count(), 1);
    // The shot carried 4 damage; the block brings it to 0, yet listeners still hear of the hit.
    EXPECT_EQ(hits[0].second.Damage(), 0);
}

TEST_F(ProjectileTest, AnArrowSticksTipFirstAndGoesWithTheObjectItSticksIn) {
    MakePool({arrowTemplate});
    const Ref<FightingAgent> biter = Target("zmb_biter", {3, 0, 0});
    const Ref<SceneObject> bowObject = New<SceneObject>("Bow");
    const Ref<BowWeapon> bow = bowObject->AddComponent<BowWeapon>();
    bow->projectileStats = stats;
    Listen(*bow);

    bow->Activate(Shot(Team::Player, {0, 0, 0}, {1, 0, 0}));
    const Ref<ArrowProjectile> arrow = bow->Arrows()[0];
    StepSeconds(0.3f);
    ASSERT_EQ(hits.Count(), 1);
    EXPECT_EQ(hits[0].first, Ref<ICombatEntity>(biter->GetWgo()));
    EXPECT_TRUE(arrow->WasHit());
    // Unlike spit, an arrow that has struck stays spawned and merely stops flying.
    EXPECT_TRUE(arrow->IsSpawned());
    const Vector3 stuckAt = arrow->GetTransform()->Position();
    StepSeconds(0.5f);
    EXPECT_EQ(arrow->GetTransform()->Position(), stuckAt);

    // The end of the struck object is what despawns the arrow, and the bow has to drop it from its
    // list at the same time.
    Wgo::OnWgoDestroy(biter->GetWgo());
    EXPECT_FALSE(arrow->IsSpawned());
    EXPECT_TRUE(bow->Arrows().IsEmpty());
}

TEST_F(ProjectileTest, AnEmitterSphereStartsTheShotOnItsRimTowardsTheShotOnTheGround) {
    MakePool({arrowTemplate});
    const Ref<SceneObject> bowObject = New<SceneObject>("Bow");
    bowObject->GetTransform()->SetPosition({1, 2, 3});
    const Ref<BowWeapon> bow = bowObject->AddComponent<BowWeapon>();
    const Ref<SphereCollider> sphere = bowObject->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    bow->sphereCollider = sphere;
    bow->useSphereAsEmitter = true;

    const AttackContext from = bow->GetOriginPosOnSphere(Shot(Team::Player, {}, Vector3(1, 1, 0).Normalized(), 7));
    // The slanted direction loses its height and becomes (1, 0, 0), so the origin is the centre
    // (1, 2, 3) plus 0.5 along x.
    EXPECT_EQ(from.origin, (Vector3{1.5f, 2, 3}));
    EXPECT_FALSE(from.hasCustomDamage);

    bow->Activate(Shot(Team::Player, {}, {1, 0, 0}));
    EXPECT_EQ(bow->Arrows()[0]->GetTransform()->Position(), (Vector3{1.5f, 2, 3}));
}

TEST_F(ProjectileTest, ABowWithoutArrowsToTakeDoesNothingAndADestroyedBowHearsNoMoreOfItsArrows) {
    const Ref<BowWeapon> idle = New<SceneObject>("Bow")->AddComponent<BowWeapon>();
    // No pool has been made yet, so the bow finds no arrow to take and has to return quietly with
    // its list empty.
    idle->Activate(Shot(Team::Player, {}, {1, 0, 0}));
    EXPECT_TRUE(idle->Arrows().IsEmpty());

    MakePool({arrowTemplate});
    const Ref<BowWeapon> bow = New<SceneObject>("Bow")->AddComponent<BowWeapon>();
    bow->projectileStats = stats;
    bow->Activate(Shot(Team::Player, {}, {1, 0, 0}));
    const Ref<ArrowProjectile> arrow = bow->Arrows()[0];
    Destroy(bow->GetSceneObject());
    // The frame lets the destruction take effect before the bow's list is read through the
    // reference still held.
    StepFrames(1);
    EXPECT_TRUE(bow->Arrows().IsEmpty());
    // The arrow outlives its bow, and despawning it must not call back into the destroyed weapon.
    arrow->Despawn();
    EXPECT_FALSE(arrow->IsSpawned());
}

}  // namespace
}  // namespace hollowmere
