/*
 * Prepares a world for fight tests, with flat walkable ground, one agent group and the fight's
 * target database, and builds fighters in it on demand. SetUp has to run first, because Fighter
 * hands the shared group to each agent and AddTarget writes to the database fetched there. Fighter
 * assembles record, view, agent and attack component in that order and initialises the agent last,
 * with a hook just before for extra parts such as weapons. ScriptedCommand logs the calls it
 * receives, so a test can compare their order as one string.
 */
#include "support/game/FighterFixture.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/physics/Collider.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/fights/agents/projectiles/Projectile.h"
#include "game/fights/agents/projectiles/ProjectilePool.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

// Each fighter has a row in both fighterDefs and wgoDefs with the same hp, so change the two
// together. The stranger and squad_flag have no fighter row, which makes them plain world objects.
const char* const FighterFixture::BALANCE = R"(
itemDefs:
  - {id: sword, type: Sword, itemGroupIds: [weapon], damage: "5"}
  - {id: bow, type: Bow, itemGroupIds: [weapon], damage: "3"}
  - {id: spit, type: Spit, damage: "2"}
  - {id: pike, type: Pike, itemGroupIds: [weapon], damage: "4"}
fighterDefs:
  - {id: zmb_biter, hp: 10, atkDamage: 3, atkRange: 1, atkPause: 1, mvtSpeed: 1.5, mvtAcceleration: 4}
  - {id: zmb_thorny, hp: 30, atkDamage: 2, atkRange: 1, retDamage: 3, mvtSpeed: 1, mvtAcceleration: 4}
  - {id: npc_archer, hp: 8, atkDamage: 2, atkRange: 4, mvtSpeed: 1.2, mvtAcceleration: 4}
  - {id: npc_guard, hp: 12, atkDamage: 2, atkRange: 1, mvtSpeed: 1, mvtAcceleration: 4}
  - {id: zmb_spitter, hp: 9, atkDamage: 2, atkRange: 4, mvtSpeed: 1, mvtAcceleration: 4}
  - {id: npc_gate, hp: 40, atkRange: 0}
  - {id: npc_barricade, hp: 40, atkRange: 0}
  - {id: npc_turret, hp: 30, atkDamage: 3, atkRange: 6, atkPause: 2, knockbackForce: 0.5}
  - {id: zmb_armoured, hp: 10, armor: 5, atkRange: 1, mvtSpeed: 1, mvtAcceleration: 4}
wgoDefs:
  - {id: zmb_biter, hp: 10, isMovable: true}
  - {id: zmb_thorny, hp: 30, isMovable: true}
  - {id: npc_archer, hp: 8, isMovable: true}
  - {id: npc_guard, hp: 12, isMovable: true}
  - {id: zmb_spitter, hp: 9, isMovable: true}
  - {id: npc_gate, hp: 40, wgoGroup: town_gates}
  - {id: npc_barricade, hp: 40, wgoGroup: barricades}
  - {id: stranger, hp: 5}
  - {id: squad_flag}
  - {id: npc_turret, hp: 30}
  - {id: zmb_armoured, hp: 10, isMovable: true}
)";

void ScriptedCommand::Init(const Ref<FightingAgent>& executingAgent) {
    MobCommand::Init(executingAgent);
    log += "init ";
}

void ScriptedCommand::OnStart() {
    log += "start ";
    // The log is written before the stop, so anything logged during that call, such as "finish ",
    // comes after "start ".
    if (finishOnStart) Agent()->StopCommandExecution(true);
}

void ScriptedCommand::OnUpdate(float) {
    log += "update ";
    // Runs before the flag below is read, so a callback that sets finishOnUpdate ends the command
    // in this same update.
    if (onUpdate) onUpdate();
    if (finishOnUpdate) Agent()->StopCommandExecution(true);
}

void FighterFixture::SetUp() {
    StartWorld(BALANCE);
    pathfinder = New<SceneObject>("Pathfinder")->AddComponent<Pathfinder>();
    mesh = New<NavMeshGraph>();
    mesh->bounds = Bounds(Vector3::ZERO, {40, 8, 40});
    pathfinder->AddGraph(mesh, FIGHT_MESH_SLOT);
    // A floor slab for the scan: centred at y -0.05 and 0.1 thick, it has its top at y 0. It spans
    // -20 to 20 in x and z, as the mesh bounds do.
    mesh->extraBoxes = {{.center = {0, -0.05f, 0}, .size = {40, 0.1f, 40}}};
    mesh->Scan();
    // The slab serves this scan only; a test that scans again must supply its own ground.
    mesh->extraBoxes.Clear();
    group = New<SceneObject>("Group")->AddComponent<AgentsGroupBehaviourController>();
    targets = FightingGameController::Instance()->TargetsDatabase();
}

void FighterFixture::Navigate() { Navigation::Update(Time::DeltaTime()); }

void FighterFixture::TearDown() {
    // The database comes from the controller's instance, not from this fixture, so it is emptied
    // before the world its targets belong to is torn down.
    targets->Clear();
    WorldDataTest::TearDown();
}

Ref<FightingAgent> FighterFixture::Fighter(std::string id, Vector3 position,
                                           const std::function<void(const Ref<FightingAgent>&)>& beforeInit) {
    const Ref<WgoData> record = Home()->AddWgoData(id, position);
    const Ref<SceneObject> body = New<SceneObject>(id);
    const Ref<Wgo> view = body->AddComponent<Wgo>();
    view->SetData(record);
    const Ref<FightingAgent> agent = body->AddComponent<FightingAgent>();
    const Ref<SceneObject> attacks = New<SceneObject>("Attacks");
    attacks->GetTransform()->SetParent(body->GetTransform());
    attacks->AddComponent<AttackComponent>();
    // The body already has its view, agent and attack child here, but the agent is not
    // initialised, so whatever the hook adds is in place when Init runs.
    if (beforeInit) beforeInit(agent);
    agent->Init(view, group);
    return agent;
}

Ref<FightingAgent> FighterFixture::ArmedFighter() {
    // The weapons are added in the hook, not after Fighter returns, so that they are among the
    // agent's children during Init. Each has a different item type, so a test can tell them apart
    // by it.
    return Fighter("npc_guard", {}, [](const Ref<FightingAgent>& agent) {
        const Ref<SceneObject> pike = New<SceneObject>("LongPike");
        pike->GetTransform()->SetParent(agent->GetTransform());
        pike->AddComponent<Weapon>()->itemType = ItemType::Pike;
        const Ref<SceneObject> bow = New<SceneObject>("Bow");
        bow->GetTransform()->SetParent(agent->GetTransform());
        bow->AddComponent<BowWeapon>()->itemType = ItemType::Bow;
        const Ref<SceneObject> sword = New<SceneObject>("Sword");
        sword->GetTransform()->SetParent(agent->GetTransform());
        sword->AddComponent<Weapon>()->itemType = ItemType::Sword;
    });
}

void FighterFixture::AddTarget(const Ref<Wgo>& target, int lineId, int sectorId) {
    targets->Register(target, lineId, sectorId, false, false);
}

Ref<BoxCollider> FighterFixture::AddHitBox(const Ref<SceneObject>& object) {
    const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    // A trigger reports overlaps without pushing bodies apart. The box reaches 0.1 from its centre
    // along each axis.
    box->SetTrigger(true);
    box->SetSize({0.2f, 0.2f, 0.2f});
    return box;
}

Ref<ProjectilePool> FighterFixture::MakeProjectilePool(List<Ref<Projectile>> templates) {
    const Ref<SceneObject> object = New<SceneObject>("Projectiles");
    // Kept inactive while the pool is added and given its templates, so that it does not become
    // active with an empty list.
    object->SetActive(false);
    const Ref<ProjectilePool> pool = object->AddComponent<ProjectilePool>();
    pool->projectileTemplates = std::move(templates);
    object->SetActive(true);
    return pool;
}

}  // namespace hollowmere
