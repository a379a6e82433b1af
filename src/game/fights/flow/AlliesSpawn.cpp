/*
 * Brings the squad of a fighter container into the current scene as world objects, and later takes
 * it out again. SpawnFromContainer makes the stand and the flag first, because the fighters join
 * the agents group that is reached through the flag's controller. A fighter that cannot join is
 * undone at once and left out of fighters, the list that Clear walks. Clear also relies on the
 * weak links to flag, stand and controller, which a new spawn overwrites.
 */
#include "game/fights/flow/AlliesSpawn.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightLeftovers.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/fights/FlagStandInteractionHandler.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/FlagStandComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/player/PlayerData.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(AlliesSpawn, Behaviour) {
    FIELD(flagStandPosition);
    FIELD(alliesSpawnPositions);
    FIELD(fighters);
    FIELD(squadSlotIndex);
}

namespace {

constexpr std::string_view WEAPON_GROUP = "weapon";

// Comes back empty when there is no player data.
std::string CurrentSceneId() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player ? player->currentGameSceneId : std::string();
}

Ref<MilitaryBaseData> MilitaryBase() { return FightingGameController::MilitaryBase(); }

// The ignore flag is the reverse of the parameter: false makes chunk streaming pass the object
// over for the fight, true lifts that again. A missing view is accepted, so callers need not check
// first.
void SetStreamedByChunks(const Ref<Wgo>& view, bool streamed) {
    if (view) ChunkedObjectUtility::UpdateFlag(view, ChunkingIgnoreType::Fighting, !streamed);
}

Ref<Item> FirstWeapon(const Ref<Inventory>& inventory) {
    const List<Ref<Item>> weapons = inventory ? inventory->GetItemsByGroupId(WEAPON_GROUP) : List<Ref<Item>>();
    return weapons.Find([](const Ref<Item>& item) { return item && !item->IsEmpty(); });
}

// Pikes, bows and swords are drawn; any other weapon keeps the fighter's default.
void ArmWith(const Ref<FightingAgent>& agent, const Ref<Item>& weapon) {
    // A missing weapon or definition also leaves the default in place.
    const Ref<ItemDef> definition = weapon ? weapon->Definition() : nullptr;
    if (definition && FightingAgent::IsDrawnInFights(definition->type)) agent->AssignWeapon(definition);
}

void AssignZombieWeapon(const Ref<FightingAgent>& agent, const Ref<ZombieWgoData>& zombie) {
    ArmWith(agent, zombie->FightWeapon());
}

void AssignCommonFighterWeapon(const Ref<FightingAgent>& agent, const Ref<WgoData>& fighter) {
    ArmWith(agent, FirstWeapon(fighter->GetInventory()));
}

// A zombie may fight when it has its zombie item, a non-empty fight weapon and at least one
// non-empty body armour. Null is refused too, which covers a seat whose occupant turns out not to
// be a zombie.
bool IsSpawnable(const Ref<ZombieWgoData>& zombie) {
    if (!zombie || !zombie->ZombieItem()) return false;
    const Ref<Inventory> kit = New<Inventory>(zombie->ZombieItem());
    const bool armoured =
        kit->GetItemsByType(ItemType::BodyArmor).Any([](const Ref<Item>& item) { return item && !item->IsEmpty(); });
    return !zombie->FightWeapon()->IsEmpty() && armoured;
}

}  // namespace

Ref<AgentsGroupFlagController> AlliesSpawn::FlagController() const { return flagController; }

// Gives null when the world does not accept the record, and the view lookup can come up empty as
// well, so callers test the result. The record is also listed with the fighting controller when
// one is registered.
Ref<Wgo> AlliesSpawn::AddTemporaryWgo(std::string id, Vector3 position) {
    Ref<WgoData> record;
    if (!MainGame::GetWorldData()->AddWgoData(std::move(id), position, CurrentSceneId(), {}, record)) return nullptr;
    if (const Ref<FightingGameController> controller = FightingGameController::Registered()) {
        controller->AddTemporaryWgoData(record);
    }
    return GameScene::GetWgoViewGlobal(record->UniqueId());
}

void AlliesSpawn::SpawnFromContainer(const Ref<WgoData>& fighterContainer) {
    if (!fighterContainer) return;
    // Set before anything is spawned, since SpawnFighters and later Clear both choose between
    // copies and real mercenaries by it.
    isMercenarySpawn = fighterContainer->id == MilitaryBaseData::MERCENARY_CONTAINER_ID;
    const Ref<MilitaryBaseData> base = MilitaryBase();
    squadSlotIndex = base ? base->GetSquadSlotIndex(fighterContainer->UniqueId()) : -1;
    // The flag has to come before the fighters: JoinSquad takes the group from flagController, and
    // with none there it returns null and the fighters are turned away.
    SpawnFlagStandAndFlag(fighterContainer);
    SpawnFighters(fighterContainer);
    const Ref<FlagStandComponent> stand = flagStand ? flagStand->GetComponentInChildren<FlagStandComponent>() : nullptr;
    if (stand && flag) stand->AttachFlag(flag, false);
    if (flagStand && flag && flagStand->Data() && flag->Data()) {
        // The stand's own record keeps the id of the flag planted in it, so both records must
        // exist by now.
        flagStand->Data()->GetGameResStr().Set(std::string(FlagStandInteractionHandler::GAME_RES_STR_KEY),
                                               flag->Data()->UniqueId().Id());
    }
}

void AlliesSpawn::SpawnFlagStandAndFlag(const Ref<WgoData>& fighterContainer) {
    // Without a marker of its own the stand appears where this spawn object is.
    const Ref<Transform> standMarker = flagStandPosition ? Ref<Transform>(flagStandPosition) : GetTransform();
    flagStand = AddTemporaryWgo(std::string(FLAG_STAND_ID), standMarker->Position());
    SetStreamedByChunks(flagStand, false);
    const Ref<FlagStandComponent> stand = flagStand ? flagStand->GetComponentInChildren<FlagStandComponent>() : nullptr;
    const Ref<FlagPlacementPoint> socket = stand ? stand->GetFlagPlacementPoint() : nullptr;
    // The flag starts at the stand's socket, or at the stand's marker when the stand or its socket
    // is missing.
    const Vector3 flagPosition = socket ? socket->GetTransform()->Position() : standMarker->Position();
    const Ref<Wgo> newFlag = AddTemporaryWgo(std::string(SQUAD_FLAG_ID), flagPosition);
    if (!newFlag) return;
    // The container may name another flag by id, and the new flag takes over that one's variation.
    // If the id does not parse, or that flag has no view or record, the new flag keeps the look it
    // was created with.
    const SGuid lookId =
        SGuid::ParseOrEmpty(fighterContainer->GameResStrIfMade().Get(MilitaryBaseData::FIGHTERS_FLAG_KEY));
    const Ref<Wgo> containerFlag = lookId.IsEmpty() ? nullptr : GameScene::GetWgoViewGlobal(lookId);
    const Ref<WgoPartData> look =
        containerFlag && containerFlag->Data() ? containerFlag->Data()->MainWgoPartData() : nullptr;
    if (look) newFlag->Data()->ApplyWgoPartState(look->variationId, -1);
    flag = newFlag;
    SetStreamedByChunks(flag, false);
    // Inactive objects are searched too, so the controller is found even while its object is
    // switched off.
    flagController = newFlag->GetComponentInChildren<AgentsGroupFlagController>(Inactive::Include);
    if (!flagController) return;
    if (const Ref<AgentsGroupBehaviourController> group = flagController->AgentsController()) {
        group->SetTargetTeam(MireConsts::Fighting::TeamType::WildZombie);
    }
    // Init leaves the group switched off, so SetEnabled has to follow before CustomUpdate advances
    // it.
    flagController->Init();
    flagController->SetEnabled(true);
}

void AlliesSpawn::SpawnFighters(const Ref<WgoData>& fighterContainer) {
    const Ref<WgoPartData> seats = fighterContainer->MainWgoPartData();
    if (!seats) return;
    // The index counts occupied seats, not seat numbers. With seats 0, 2 and 5 taken and two
    // markers set, the fighters of seats 0 and 2 get markers 0 and 1, and the one of seat 5
    // appears at this object's own position.
    const List<Ref<DockPointData>> occupied = seats->GetDockPoints(DockPointData::Availability::OnlyOccupied);
    for (int index = 0; index < occupied.Count(); ++index) {
        const Ref<Transform> marker =
            alliesSpawnPositions.HasIndex(index) ? Ref<Transform>(alliesSpawnPositions[index]) : nullptr;
        const Vector3 spawnPosition = marker ? marker->Position() : GetTransform()->Position();
        if (isMercenarySpawn) {
            SpawnMercenary(occupied[index], spawnPosition);
        } else {
            TrySpawnZombie(occupied[index], spawnPosition);
        }
    }
}

// Null means there is no flag controller, no group or no view, or that the group gave no agent.
// Both callers take null as a failed spawn and undo what they did.
Ref<FightingAgent> AlliesSpawn::JoinSquad(const Ref<Wgo>& view) {
    const Ref<AgentsGroupBehaviourController> group = flagController ? flagController->AgentsController() : nullptr;
    return group && view ? group->AddWgoAsAgent(view, nullptr, true) : nullptr;
}

// The zombie stays seated at its rack; a copy of it fights.
void AlliesSpawn::TrySpawnZombie(const Ref<DockPointData>& dockPoint, Vector3 spawnPosition) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(world->GetWgoData(dockPoint->OccupiedBy()));
    if (!IsSpawnable(zombie)) return;
    const Ref<ZombieWgoData> copy = zombie->CreateFighterFromThis(spawnPosition, CurrentSceneId());
    if (!copy) return;
    // The copy carries the id of the seated zombie, which links the two records during the fight.
    copy->GetGameResStr().Set(std::string(BASE_ZOMBIE_FIGHTER_KEY), zombie->UniqueId().Id());
    FightLeftovers::MarkAsFightTemporary(copy);
    // The view is looked up by the copy's id, so the record must be in the world data first.
    world->AddWgoData(copy);
    copy->PrepareForGame();
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(copy->UniqueId());
    SetStreamedByChunks(view, false);
    if (view) view->InitZombieFighter();
    const Ref<FightingAgent> agent = JoinSquad(view);
    if (!agent) {
        Log::Error(Format("Failed to initialize fighting agent for zombie [{0}]", copy->UniqueId()));
        // The copy is already in the world data here, so it is taken out again; the seated zombie
        // was not touched.
        world->RemoveWgoDataFromGameScene(copy, true);
        return;
    }
    // The weapon is read from the seated zombie, not from the copy.
    AssignZombieWeapon(agent, zombie);
    agent->FlagController = flagController;
    fighters.Add(copy);
}

// A mercenary leaves its seat and fights in person.
void AlliesSpawn::SpawnMercenary(const Ref<DockPointData>& dockPoint, Vector3 spawnPosition) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<WgoData> mercenary = world->GetWgoData(dockPoint->OccupiedBy());
    const Ref<MilitaryBaseData> base = MilitaryBase();
    if (!mercenary || !base) return;
    // The mercenary's own record is moved, so it leaves the container before it gets the fight's
    // scene and position.
    base->RemoveFighterFromContainer(mercenary);
    mercenary->SetWorldId(CurrentSceneId());
    mercenary->SetPosition(spawnPosition);
    world->AddWgoData(mercenary);
    mercenary->PrepareForGame();
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(mercenary->UniqueId());
    SetStreamedByChunks(view, false);
    const Ref<FightingAgent> agent = JoinSquad(view);
    if (!agent) {
        Log::Error(Format("Failed to initialize fighting agent for mercenary [{0}]", mercenary->UniqueId()));
        // Undoes the removal above. The mercenary is not added to fighters, so Clear will not send
        // it home a second time.
        base->ReturnFighterToContainer(mercenary);
        return;
    }
    AssignCommonFighterWeapon(agent, mercenary);
    agent->FlagController = flagController;
    fighters.Add(mercenary);
}

// Mercenaries go home before the base forgets who is away, so a mercenary spawn has to be cleared first.
void AlliesSpawn::Clear() {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<MilitaryBaseData> base = MilitaryBase();
    // Walks a snapshot, so the loop does not depend on fighters staying unchanged during the
    // calls.
    for (const Ref<WgoData>& fighter : fighters.Snapshot()) {
        if (isMercenarySpawn && base) {
            base->ReturnFighterToContainer(fighter);
        } else if (world) {
            world->RemoveWgoDataFromGameScene(fighter, true);
        }
    }
    fighters.Clear();
    // The controller is a component under the flag's object, so it is shut down before the flag is
    // removed.
    if (flagController) flagController->DeInit();
    ReleaseTemporaryWgo(flag);
    ReleaseTemporaryWgo(flagStand);
    if (base) base->ClearFighters();
    // With the links dropped, a repeated Clear finds no fighters, flag or stand to release.
    flagController = nullptr;
    flag = nullptr;
    flagStand = nullptr;
    squadSlotIndex = -1;
}

void AlliesSpawn::ReleaseTemporaryWgo(const Ref<Wgo>& view) {
    if (!view) return;
    // Lifts the streaming exception made at spawn while the view is still there, then removes the
    // record.
    SetStreamedByChunks(view, true);
    if (const Ref<WgoData> record = view->Data()) MainGame::GetWorldData()->RemoveWgoDataFromGameScene(record, true);
}

}  // namespace hollowmere
