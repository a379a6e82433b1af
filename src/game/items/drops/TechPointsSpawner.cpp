/*
 * Takes spawners from a shared pool and lets each emit its tech points one by one, pushed towards
 * the player and recorded in the world data. CreateSpawner places a spawner and calls Spawn, which
 * loads the counters; OnFrame then works them off period by period, and OnDoneSpawning ends the
 * run and can hand the spawner back. The static list activeSpawners holds the running ones, so
 * that FlushPendingAsWorldDrops can lay down at once what they still owe.
 */
#include "game/items/drops/TechPointsSpawner.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/MirePooler.h"
#include "game/foundation/Pool.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/TechPointDrop.h"
#include "game/items/drops/TechPointDropData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

constexpr int KIND_COUNT = 4;
constexpr int FIRST_PICKS = 3;  // happiness is never the first pick

// The static handle is weak, so a pool that is gone is built again from the template on the next
// call. The result is null when the template does not load.
Ref<Pool> EnsurePool(Weak<Pool>& pool, std::string_view templateAddress) {
    if (const Ref<Pool> live = pool.Get()) return live;
    const Ref<TechPointsSpawner> original = Assets::Load<TechPointsSpawner>(templateAddress);
    if (original) pool = MirePooler::CreatePoolById(std::string(templateAddress), original);
    return pool.Get();
}

}  // namespace

REFLECT(TechPointsSpawner, Behaviour) {
    FIELD(period);
    FIELD(force);
    FIELD(deltaAngle);
    FIELD(releaseAfterSpawn);
    FIELD(testR);
    FIELD(testG);
    FIELD(testB);
    FIELD(testH);
}

void TechPointsSpawner::CreateSpawner(Vector3 position, int r, int g, int b, int h) {
    const Ref<Pool> spawners = EnsurePool(pool, TEMPLATE);
    const Ref<TechPointsSpawner> spawner = spawners ? spawners->GetOrCreateObject<TechPointsSpawner>() : nullptr;
    if (!spawner) {
        Log::Error("[TechPointsSpawner] No spawner template at [" + std::string(TEMPLATE) + "]");
        return;
    }
    // The position is set before Spawn, because Spawn reparents with Keep::World and so carries
    // this place over to the new parent.
    spawner->GetTransform()->SetPosition(position);
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    spawner->Spawn(player ? player->currentGameSceneId : std::string(), r, g, b, h);
}

// Replaces the counters instead of adding to them, so a second call during a run discards what the
// first had left. The list is checked first so that a spawner stands in it only once.
void TechPointsSpawner::Spawn(std::string sceneId, int r, int g, int b, int h) {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<GameScene> scene = player ? player->CurrentGameScene() : nullptr;
    if (scene) GetTransform()->SetParent(scene->GetTransform(), Keep::World);
    worldId = std::move(sceneId);
    needSpawn = {r, g, b, h};
    dt = 0;
    spawning = true;
    if (!activeSpawners.Contains(Weak<TechPointsSpawner>(this))) activeSpawners.Add(Weak<TechPointsSpawner>(this));
}

void TechPointsSpawner::TestSpawn() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    Spawn(player ? player->currentGameSceneId : std::string(), testR, testG, testB, testH);
}

void TechPointsSpawner::FlushPendingAsWorldDrops() {
    // Each flush takes its spawner out of the list. The walk therefore goes backwards, and the
    // index is checked again in case the list has shrunk by more than one.
    for (int index = activeSpawners.Count() - 1; index >= 0; --index) {
        if (index >= activeSpawners.Count()) continue;
        if (const Ref<TechPointsSpawner> spawner = activeSpawners[index].Get()) spawner->FlushRemainingAsWorldDrops();
    }
}

void TechPointsSpawner::FlushRemainingAsWorldDrops() {
    if (!spawning) return;
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        for (int point = 0; point < needSpawn[kind]; ++point) SpawnTechPoint(static_cast<Type>(kind), false);
        needSpawn[kind] = 0;
    }
    OnDoneSpawning();
}

// One point a period, so that a big reward spreads over a moment.
void TechPointsSpawner::OnFrame() {
    if (!spawning || MainGame::IsGamePaused()) return;
    dt += Time::DeltaTime();
    if (dt <= period) return;
    // Taking off one period instead of zeroing keeps the remainder: with a period of 0.1, a dt of
    // 0.13 leaves 0.03 towards the next point. One frame emits at most one point, however long it
    // was.
    dt -= period;
    const std::optional<Type> kind = KindToEmit(Random::Range(0, FIRST_PICKS), needSpawn);
    // Tested before the emission, so a run ends on the tick after its last point, and a request
    // for no points ends on its first tick.
    if (needSpawn[0] + needSpawn[1] + needSpawn[2] + needSpawn[3] == 0) {
        OnDoneSpawning();
        return;
    }
    // A pick can miss although points are left; the tick then passes without a point and the next
    // one draws again.
    if (!kind) return;
    --needSpawn[static_cast<int>(*kind)];
    SpawnTechPoint(*kind, true);
}

// Pick 0 looks at kinds 0, 1, 2; pick 1 at 1, 2, 3; pick 2 at 2, 3, 0. With left = {0, 0, 0, 2},
// pick 0 finds nothing, while picks 1 and 2 give H.
std::optional<TechPointsSpawner::Type> TechPointsSpawner::KindToEmit(int firstPick, const std::array<int, 4>& left) {
    for (int tried = 0; tried < FIRST_PICKS; ++tried) {
        const int kind = (firstPick + tried) % KIND_COUNT;
        if (left[kind] > 0) return static_cast<Type>(kind);
    }
    return std::nullopt;
}

// The drop and the scene data are given the same record. It is entered before the early return
// below, so points without a push are recorded too.
void TechPointsSpawner::SpawnTechPoint(Type type, bool applyImpulse) {
    const Vector3 position = GetTransform()->Position();
    const Ref<TechPointDropData> record = New<TechPointDropData>(position, type, worldId);
    const Ref<TechPointDrop> drop = TechPointDrop::Spawn(record, GetTransform()->Parent());
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (const Ref<GameSceneData> scene = world ? world->GetGameSceneDataById(worldId) : nullptr)
        scene->AddTechPointDrop(record);
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<Rigidbody> body = drop ? drop->RigidBody() : nullptr;
    if (!applyImpulse || !player || !body) return;
    const Vector3 target = player->MovablePosition();
    // The angle lies in the x-z plane, so the push is level. A player 5 units along +z gives
    // Atan2(5, 0) = 90 degrees, and a deltaAngle of 60 draws from 30 to 150.
    const float towardsPlayer = Math::Atan2(target.z - position.z, target.x - position.x) * Math::RAD_TO_DEG;
    const float angle = Random::Range(towardsPlayer - deltaAngle, towardsPlayer + deltaAngle) * Math::DEG_TO_RAD;
    const float strength = Random::Range(force.x, force.y);
    body->AddForce({strength * std::cos(angle), 0, strength * std::sin(angle)}, ForceMode::Impulse);
}

void TechPointsSpawner::OnDoneSpawning() {
    // The run's state is cleared before the release, so a spawner taken from the pool again is
    // idle and off the list. With releaseAfterSpawn off it stays where it is, ready for another
    // Spawn.
    spawning = false;
    activeSpawners.Remove(Weak<TechPointsSpawner>(this));
    needSpawn = {};
    dt = 0;
    if (!releaseAfterSpawn) return;
    if (const Ref<Pool> spawners = pool.Get()) spawners->ReleaseObject(this);
}

}  // namespace hollowmere
