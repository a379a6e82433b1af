/*
 * Runs small flow scripts against the meadow's fight and the barracks and checks what they change.
 * Run builds a script from YAML text and keeps its host, FireEvent on that host sets off one
 * branch, and the test then reads the controller, the targets database or the script's own
 * variables. A test must call Run before it fires an event or reads a variable. Tests that need a
 * running fight call StartTheFight first.
 */
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLine.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/scripting/GlobalFlowScript.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

using TeamType = MireConsts::Fighting::TeamType;

// Scripts that steer a fight on the meadow: waking its ambush, setting a decoy, and building the squads' containers.
class FightScriptPlayTest : public YardPlayTest {
protected:
    static Ref<FightingGameController> Fights() { return FightingGameController::Instance(); }
    static Ref<FightingLevel> Meadow() { return MainGame::GetFightingLevel("fight_A1_1"); }
    // Counts the wild zombies known as targets, so it falls to 0 when the fight is cleared away.
    static int Enemies() { return Fights()->TargetsDatabase()->GetTargetCountByTeam(TeamType::WildZombie); }

    void StartTheFight() {
        const Ref<Inventory> belt = MainGame::GetPlayerData()->toolBeltInventory;
        belt->AddItemToInventory(New<Item>("militia_armor_0"));
        belt->AddItemToInventory(New<Item>("iron_sword"));
        ASSERT_TRUE(Meadow());
        Fights()->TeleportToLevel(Meadow(), Meadow()->levelGdPointId, false);
        Fights()->StartPreFight("fight_A1_1");
        // The keeper has to be on the level before Play, and the teleport takes some time to bring
        // him there.
        RunUntil([&] { return MainGame::GetPlayerData()->Position().x > 150; });
        Fights()->Play();
        // Short enough that no wave has come yet, which the ambush test relies on.
        RunFor(1);
    }

    void Run(const std::string& flows) {
        GlobalScriptsManager::RunFlowScript(Read<Ref<FlowGraph>>(ParseYaml("flows: " + flows, "fight_script.yaml")));
        // The script just started is the last in the list, so the host has to be taken here,
        // before another one starts.
        host = GlobalScriptsManager::Instance()->RunningScripts().Last();
    }

    // An unset variable gives an empty string, so a branch that never ran is not mistaken for
    // "yes" or "no".
    std::string Variable(std::string_view name) const {
        const FlowValue value = host->Runner()->Variables()->Get(name);
        return value.IsEmpty() ? std::string() : value.As<std::string>();
    }

    Ref<GlobalFlowScript> host;
};

// Does the steps of StartTheFight by hand but leaves out Play, because here the script has to
// start the fight.
TEST_F(FightScriptPlayTest, AScriptStartsTheMeadowsFightFromItsPreFightAndStopsIt) {
    const Ref<Inventory> belt = MainGame::GetPlayerData()->toolBeltInventory;
    belt->AddItemToInventory(New<Item>("militia_armor_0"));
    belt->AddItemToInventory(New<Item>("iron_sword"));
    Fights()->TeleportToLevel(Meadow(), Meadow()->levelGdPointId, false);
    Fights()->StartPreFight("fight_A1_1");
    RunUntil([&] { return MainGame::GetPlayerData()->Position().x > 150; });
    // Both branches lie idle until their event is fired, so the pre-fight goes on unchanged after
    // this call.
    Run(R"([
        [OnEvent: start, Flow_SetFightingState: {state: Start, levelId: fight_A1_1}],
        [OnEvent: stop, Flow_SetFightingState: {state: Stop}]])");

    host->FireEvent("start");
    RunFor(8);
    EXPECT_EQ(Fights()->CurrentFightState(), FightState::ActiveFight);
    EXPECT_GT(Enemies(), 0) << "the first biters are on the meadow";
    host->FireEvent("stop");
    RunFor(1);
    EXPECT_EQ(Fights()->CurrentFightState(), FightState::Disabled);
    EXPECT_EQ(Enemies(), 0) << "nothing of the fight is left";
}

TEST_F(FightScriptPlayTest, AScriptWakesTheAmbushOutOfTheSouthernScrub) {
    StartTheFight();
    // With no enemy there beforehand, the three counted below can only be the ambush's.
    ASSERT_EQ(Enemies(), 0) << "the meadow's waves have not begun";
    Run("[[OnEvent: ambush, Flow_SpawnCustomZoneEnemies: {spawnerName: Ambush}]]");
    host->FireEvent("ambush");
    RunFor(1);
    ASSERT_EQ(Enemies(), 3) << "the ambush's three biters";
    // Only z is compared, so the biters may have moved along x since they came out.
    const float scrub = Meadow()->GetTransform()->Find("Field/Spawns/Ambush")->Position().z;
    for (const Ref<ICombatEntity>& biter : Fights()->TargetsDatabase()->GetTargetsByTeam(TeamType::WildZombie))
        EXPECT_NEAR(biter->CombatEntityPosition().z, scrub, 1.5f) << "they come out of the scrub";

    host->FireEvent("ambush");
    RunFor(1);
    // The spawner is not used up by its first call: 3 + 3 = 6.
    EXPECT_EQ(Enemies(), 6) << "woken again, three more come";
}

TEST_F(FightScriptPlayTest, AScriptMakesABarricadeADecoyOnItsSectorAndTakesItBack) {
    StartTheFight();
    // The middle sector of the first line. The barricade is set 2 off this point along z, so the
    // database has to work out its sector from a position that is not the point itself.
    const Vector3 middle = Meadow()->GetFightingLine(0)->sectors[1]->point->GetTransform()->Position();
    const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    const Ref<WgoData> record = scene->AddWgoData("barricade_pre", middle + Vector3{0, 0, 2});
    const Ref<Wgo> barricade = GameScene::GetWgoViewGlobal(record->UniqueId());
    ASSERT_TRUE(barricade);
    Run(R"([
        [OnEvent: add, Flow_AddWgoAsFightingDecoy: {findById: true, WgoData: barricade_pre, toAdd: true,
            customPriority: Critical}],
        [OnEvent: remove, Flow_AddWgoAsFightingDecoy: {findById: true, WgoData: barricade_pre, toAdd: false}]])");

    host->FireEvent("add");
    // Read with no time run since the event, so the script must have entered the decoy within the
    // call. The same holds for its removal below.
    const Ref<TargetInfo> decoy = Fights()->TargetsDatabase()->GetTargetInfo(barricade);
    ASSERT_TRUE(decoy) << "the enemies may strike at it";
    EXPECT_EQ(decoy->LineId, 0);
    EXPECT_EQ(decoy->SectorId, 1) << "it stands in the middle sector";
    EXPECT_EQ(barricade->AttackPriority(), static_cast<int>(MireConsts::Fighting::TargetAttackPriority::Critical));

    host->FireEvent("remove");
    EXPECT_FALSE(Fights()->TargetsDatabase()->GetTargetInfo(barricade)) << "no longer a decoy";
}

TEST_F(FightScriptPlayTest, AScriptBuildsTheSquadsContainersUpToFourAndNoMore) {
    const Ref<MilitaryBaseData> base = FightingGameController::MilitaryBase();
    ASSERT_TRUE(base);
    // The check node leaves by one of two exits, named by the exact coloured texts used as keys
    // here. The tick sets "full" to yes and the cross sets it to no.
    Run(R"([
        [OnEvent: build, Flow_UpgradeFighterContainers],
        [OnEvent: check, Flow_IsMaxFighterContainers: {'<color=green>✔</color>': [SetVariable: {name: full, Value: yes}],
            '<color=red>✘</color>': [SetVariable: {name: full, Value: no}]}]])");
    // The number already built is read from the base, so the test does not depend on how many a
    // new game starts with.
    const int built = base->fighterContainers.Count();
    ASSERT_LT(built, MilitaryBaseData::MAX_FIGHTER_CONTAINERS);

    // Goes through each count below the maximum: with 1 built and a maximum of 4 it runs for 1, 2
    // and 3, and each build must add exactly one.
    for (int count = built; count < MilitaryBaseData::MAX_FIGHTER_CONTAINERS; ++count) {
        host->FireEvent("check");
        EXPECT_EQ(Variable("full"), "no") << count << " built";
        host->FireEvent("build");
        EXPECT_EQ(base->fighterContainers.Count(), count + 1);
        // The base keeps ids and not records, and the newest is at the end of the list.
        const Ref<WgoData> container = MainGame::GetWorldData()->GetWgoData(base->fighterContainers.Last());
        EXPECT_EQ(container->id, MilitaryBaseData::FIGHTER_CONTAINER_ID) << "its place became a container";
    }
    host->FireEvent("check");
    EXPECT_EQ(Variable("full"), "yes");
    // One build more than fits must change nothing, so the limit holds even when a script does not
    // check first.
    host->FireEvent("build");
    EXPECT_EQ(base->fighterContainers.Count(), MilitaryBaseData::MAX_FIGHTER_CONTAINERS);
}

}  // namespace
}  // namespace hollowmere
