#pragma once

#include "engine/scene/Scene.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/debug/DevTestAgentsController.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {

// The meadow's fight with squads from the barracks of a new game: zombies seated at the first rack with the arms
// given, and the town guard when paid.
class MeadowSquadsPlayTest : public YardPlayTest {
protected:
    static constexpr const char* MEADOW = "fight_A1_1";

    static Ref<FightingGameController> Fights() { return FightingGameController::Instance(); }
    static Ref<FightingLevel> Meadow() { return MainGame::GetFightingLevel(MEADOW); }
    static Ref<WorldData> World() { return MainGame::GetWorldData(); }
    static Ref<MilitaryBaseData> Base() { return MainGame::Instance()->gameSave->militaryBaseData; }

    // The first rack, with a seat for each weapon.
    Ref<WgoData> Rack() {
        if (Base()->fighterContainers.IsEmpty()) Base()->UpgradeFighterContainers();
        return World()->GetWgoData(Base()->fighterContainers.First());
    }

    // A zombie wearing armour and holding that weapon, seated at the rack.
    Ref<ZombieWgoData> SeatZombie(int seat, std::string weapon) {
        const Ref<WgoData> rack = Rack();
        const Ref<DockPointData> point = rack->MainWgoPartData()->GetDockPointByIndex(seat);
        const Vector3 at = rack->GetDockPointDataWorldPosition(point);
        const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
        const Ref<ZombieWgoData> stored = zombies->CreateZombieDrop("zombie", at.x, 0, at.z, "RuinedTemple",
                                                                    New<Item>("body_zombie", 1), "collar_copper", true);
        const Ref<ZombieWgoData> zombie =
            zombies->PutZombieFromStoreToGameScene(stored->UniqueId(), "RuinedTemple", at.x, 0, at.z, Direction::Down);
        zombie->EquipItemToMatchingSlot(IntoKit(zombie, std::move(weapon)));
        zombie->equippedArmor = IntoKit(zombie, "militia_armor_0")->UniqueId();
        zombie->OccupyDockPoint(point, rack->UniqueId());
        return zombie;
    }

    // Put into the zombie's kit as its equipment window does.
    static Ref<Item> IntoKit(const Ref<ZombieWgoData>& zombie, std::string itemId) {
        List<Ref<Item>> added;
        zombie->ZombieItem()->AddItemToInventory(New<Item>(std::move(itemId), 1), added);
        return added.IsEmpty() ? Item::Empty() : added.First();
    }

    // The squads that go up to the meadow: the rack's when `withRack`, the guard's when `withGuard` (who is paid).
    void ChooseSquads(bool withRack, bool withGuard) {
        List<SGuid> chosen;
        if (withRack) chosen.Add(Rack()->UniqueId());
        if (withGuard) {
            Base()->SetIsMercenaryPayed(true);
            chosen.Add(Base()->MercenaryContainerId());
        }
        Base()->fighterContainersSelectedForFight = chosen;
    }

    // Armed as a fight asks, the keeper goes up to the meadow, where the chosen squads come to their flags.
    void EnterThePreFight() {
        const Ref<Inventory> belt = MainGame::GetPlayerData()->toolBeltInventory;
        belt->AddItemToInventory(New<Item>("militia_armor_0"));
        belt->AddItemToInventory(New<Item>("iron_sword"));
        ASSERT_TRUE(Meadow());
        Fights()->TeleportToLevel(Meadow(), Meadow()->levelGdPointId, false);
        Fights()->StartPreFight(MEADOW);
        RunUntil([&] { return MainGame::GetPlayerData()->Position().x > 150; });
    }

    // The pre-fight, then the fight's first wave.
    void StartTheFight() {
        EnterThePreFight();
        Fights()->Play();
    }

    List<Ref<AlliesSpawn>> SpawnedSquads() const {
        List<Ref<AlliesSpawn>> squads;
        for (const Weak<AlliesSpawn>& spawn : Meadow()->AlliesSpawns()) {
            if (spawn && !spawn->Fighters().IsEmpty()) squads.Add(spawn);
        }
        return squads;
    }

    static Ref<FightingAgent> AgentOf(const Ref<WgoData>& record) {
        const Ref<Wgo> view = record ? GameScene::GetWgoViewGlobal(record->UniqueId()) : nullptr;
        const Ref<WgoPart> part = view ? view->MainWgoPart() : nullptr;
        return part ? part->GetComponent<FightingAgent>() : nullptr;
    }

    static int HpOf(const Ref<WgoData>& record) { return record->HpComponent()->Hp(); }

    // Put there facing east, its command dropped.
    static void PutAt(const Ref<FightingAgent>& agent, Vector3 at) {
        agent->SetPosition(at, true, true);
        agent->SetFacingDirection({1, 0}, true);
    }

    // A wild biter that stands where it is put and does nothing, as a target of the fight.
    Ref<WgoData> StillWildFighter(std::string id, Vector3 at) {
        const Ref<FightingAgent> biter = DevTestAgentsController::Instance()->SpawnTestAgent(std::move(id), at, still);
        biter->SetGraphMask(MireConsts::Navigation::Graph::Fighting_Recast);
        PutAt(biter, at);
        int line = -1;
        int sector = -1;
        Fights()->TryResolveLineSectorAt(at, line, sector);
        Fights()->RegisterTargetNonPersistent(biter->GetWgo(), line, sector, true);
        return biter->GetWgo()->Data();
    }

    // A fighter of the wild side, come onto the meadow by its first line and put at that place.
    Ref<WgoData> WildFighter(const std::string& id, Vector3 at) {
        const List<SGuid> before = WildFighters(id);
        Fights()->HandleEnemiesSpawn(id, 1, Fights()->CurrentLevelPreset()->lines.First());
        RunUntil([&] { return WildFighters(id).Count() > before.Count(); });
        const SGuid biter = WildFighters(id).Find([&](SGuid uid) { return !before.Contains(uid); });
        const Ref<WgoData> record = World()->GetWgoData(biter);
        PutAt(AgentOf(record), at);
        return record;
    }

    static List<SGuid> WildFighters(const std::string& id) {
        List<SGuid> found;
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            const Ref<WgoData> record = view->Data();
            if (record && record->id == id && view->IsActiveCombatant()) found.Add(record->UniqueId());
        }
        return found;
    }

private:
    class StandStillAI : public AgentAI {
    public:
        Ref<MobCommand> GetCommand(const Ref<FightingAgent>&, const PotentialTargets&) override { return nullptr; }
    };

    Ref<AgentAI> still = New<StandStillAI>();
};

}  // namespace hollowmere
