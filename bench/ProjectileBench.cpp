/*
 * Drives two kinds of attack against the same sort of crowd. One benchmark keeps a fixed number of
 * pooled projectiles flying by running whole scene frames and replacing those that are no longer
 * spawned; the other calls a pike's hit box directly, without frames, and counts the hits it
 * reports. The pool has to be active before the first launch, since projectiles are fetched from
 * it through a static call.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneLoop.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/attacks/HitZone.h"
#include "game/fights/agents/attacks/PikeHitBox.h"
#include "game/fights/agents/debug/DebugDummyAgent.h"
#include "game/fights/agents/projectiles/ProjectilePool.h"
#include "game/fights/agents/projectiles/ProjectileStats.h"
#include "game/fights/agents/projectiles/SpitProjectile.h"

// Projectiles in flight with their sweeps over a field of fighters, and a pike's thrust through a crowd.

namespace hollowmere {
namespace {

// A fixed step, so the simulated time per frame does not depend on the speed of the machine.
constexpr float FRAME_SECONDS = 1.0f / 60;

// Fighters of the wild side standing in rows, each a dummy with a body zone that weapons can strike.
List<Ref<SceneObject>> Crowd(int count, float spacing) {
    List<Ref<SceneObject>> crowd;
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> fighter = New<SceneObject>("Fighter");
        // Inactive until its components and their settings are complete, so that it does not
        // become active half set up.
        fighter->SetActive(false);
        fighter->AddComponent<DebugDummyAgent>();
        const Ref<CapsuleCollider> body = fighter->AddComponent<CapsuleCollider>();
        body->SetRadius(0.25f);
        body->SetHeight(1.4f);
        body->SetTrigger(true);
        fighter->AddComponent<HitZone>()->zoneType = HitZoneType::Body;
        // Twenty to a row, starting ten spacings left of the middle: with a spacing of 3, fighter
        // 45 stands at x = -15, z = 6.
        const float x = static_cast<float>(i % 20) * spacing - 10 * spacing;
        const float z = static_cast<float>(i / 20) * spacing;
        fighter->GetTransform()->SetPosition({x, 0.7f, z});
        fighter->SetActive(true);
        crowd.Add(fighter);
    }
    return crowd;
}

// Owns the crowd, the projectile template, the pool and the list of projectiles in flight. The
// constructor builds them in that order, because each launch needs the pool and the stats to be
// ready.
class BenchVolley {
public:
    explicit BenchVolley(int count) {
        crowd = Crowd(200, 3);
        const Ref<SceneObject> shelf = New<SceneObject>("Templates");
        // The template hangs under an inactive parent, so it is there to be copied but does not
        // take part in the scene itself.
        shelf->SetActive(false);
        const Ref<SceneObject> spit = New<SceneObject>("Spit");
        spit->GetTransform()->SetParent(shelf->GetTransform());
        const Ref<SpitProjectile> projectile = spit->AddComponent<SpitProjectile>();
        const Ref<BoxCollider> box = spit->AddComponent<BoxCollider>();
        box->SetTrigger(true);
        box->SetSize({0.2f, 0.2f, 0.2f});
        projectile->hitBoxCollider = box;

        const Ref<SceneObject> poolObject = New<SceneObject>("Projectiles");
        // The pool is given its templates while inactive, so they are in place when it is switched
        // on.
        poolObject->SetActive(false);
        poolObject->AddComponent<ProjectilePool>()->projectileTemplates = {projectile};
        poolObject->SetActive(true);
        // Holds references to the shelf and the pool for as long as the volley lives.
        keep = {shelf, poolObject};

        stats = New<ProjectileStats>();
        stats->speed = 12;
        stats->maxLifeTime = 4;
        for (int i = 0; i < count; ++i) Launch();
    }

    // Keeps the volley at its size: what hit or flew out comes back from the pool.
    void Frame() {
        // The clock moves first, so the hooks that follow work with this frame's time.
        Time::BeginFrame(FRAME_SECONDS);
        SceneLoop::RunFrameHooks();
        SceneLoop::RunAfterFrameHooks();
        for (int i = 0; i < flying.Count(); ++i) {
            // The replacement takes the same slot, so the list never grows or shrinks, and
            // projectiles launched here first move in the next frame.
            if (!flying[i]->IsSpawned()) flying[i] = TakeAndLaunch();
        }
    }

private:
    void Launch() { flying.Add(TakeAndLaunch()); }

    Ref<SpitProjectile> TakeAndLaunch() {
        const Ref<SpitProjectile> spit = ProjectilePool::GetOrCreate<SpitProjectile>();
        // Starts five units before the crowd's first row, at z = 0, and across the crowd's width.
        // The sideways part of at most 0.3 against 1 forward keeps the flight within about 17
        // degrees of straight ahead.
        const Vector3 from{Random::Range(-30.0f, 30.0f), 0.8f, -5};
        const Vector3 direction = Vector3(Random::Range(-0.3f, 0.3f), 0, 1).Normalized();
        // Both calls get the same start and direction, so the attack's context agrees with the
        // flight.
        spit->Activate(AttackContext(nullptr, MireConsts::Fighting::TeamType::Player, nullptr, nullptr, 1, false,
                                     nullptr, from, direction));
        spit->Launch(stats, from, direction);
        return spit;
    }

    List<Ref<SceneObject>> crowd;
    List<Ref<SceneObject>> keep;
    Ref<ProjectileStats> stats;
    List<Ref<SpitProjectile>> flying;
};

void BM_ProjectilesInFlight(benchmark::State& state) {
    BenchVolley volley(static_cast<int>(state.range(0)));
    // Half a second of frames runs untimed, so the measurement does not begin with the whole
    // volley still on its starting line.
    for (int warmUp = 0; warmUp < 30; ++warmUp) volley.Frame();
    for (auto _ : state) volley.Frame();
    state.counters["projectiles"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ProjectilesInFlight)->Arg(500)->Unit(benchmark::kMillisecond);

// One thrust a frame through a crowd of 200, packed so that it reaches several of them.
void BM_PikeThrustThroughACrowd(benchmark::State& state) {
    // With a spacing of 0.6 the crowd's eleventh column stands at x = 0, straight in the line of
    // the thrust, which starts one unit before the first row.
    const List<Ref<SceneObject>> crowd = Crowd(200, 0.6f);
    const Ref<SceneObject> pikeman = New<SceneObject>("Pikeman");
    const Ref<PikeHitBox> pike = pikeman->AddComponent<PikeHitBox>();
    const AttackContext thrust(nullptr, MireConsts::Fighting::TeamType::WildZombie, nullptr, nullptr, 1, false, nullptr,
                               {}, {0, 0, 1});
    int hits = 0;
    pike->OnHit.Add(Unowned, [&](Ref<ICombatEntity>, AttackContext) { ++hits; });
    for (auto _ : state) {
        // Every iteration goes through a whole thrust, from Activate to Cancel, so the next one
        // begins anew.
        pike->Activate(thrust);
        pike->SweepForTargets({0, 0.7f, -1}, {0, 0, 1}, 2.5f, 0.4f);
        pike->Cancel();
    }
    state.counters["fighters"] = 200;
    // `hits` adds up over all iterations, so dividing by their number gives the average per
    // thrust; a zero here would show that the sweep was timed without striking anyone.
    state.counters["hitsPerThrust"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PikeThrustThroughACrowd)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hollowmere
