// A fight of two hundred, drawn on a software renderer: a hundred biters against a hundred of the keeper's guards on
// the meadow where the first fight is fought, all of them in sight. The game boots, so bench/run gives the benchmark a
// process of its own.

#include <benchmark/benchmark.h>

#include "FirstDayGame.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ai/AllyDefaultAI.h"
#include "game/fights/agents/ai/EnemyDefaultAI.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

constexpr const char* MEADOW = "fight_A1_1";
constexpr int PER_SIDE = 100;
constexpr int ROW_LENGTH = 20;
constexpr float SPACING = 0.6f;
constexpr float GAP_BETWEEN_SIDES = 3;  // units along z from the keeper to each side's first row
constexpr float FLAG_REACH = 30;        // the guards may go as far from their flag as the field is wide
// Enough that nobody falls while the frames are timed: the figure is for two hundred fighting, not for fewer.
constexpr int FIGHTER_HP = 1'000;
constexpr int SETTLING_FRAMES = 60;
constexpr int DRAWN_FRAMES = 300;

// Both sides on the meadow, in groups of their own that the benchmark ticks each frame, as a fight's lines tick theirs.
class MeadowFight {
public:
    MeadowFight() {
        game.BootToMenu();
        game.StartNewGame();
        GoToTheMeadow();
        scene = MainGame::GetPlayerController()->CurrentGameScene();
        if (!scene) throw InvalidOperationException("The keeper is on no scene of the meadow");
        enemies = Group("BenchEnemies", MireConsts::Fighting::TeamType::Player);
        allies = Group("BenchAllies", MireConsts::Fighting::TeamType::WildZombie);
        enemyAI = New<EnemyDefaultAI>();
        const Ref<AllyDefaultAI> guarding = New<AllyDefaultAI>();
        guarding->followDistance = FLAG_REACH;
        allyAI = guarding;
        LineUp();
    }

    void Step(int frames, Drawing drawing) {
        for (int frame = 0; frame < frames; ++frame) {
            for (const Ref<AgentsGroupBehaviourController>& group : {enemies, allies})
                group->CustomUpdate(FirstDayGame::FRAME_SECONDS);
            game.Step(1, drawing);
        }
    }

    int FightersStanding() const { return enemies->AgentsCount() + allies->AgentsCount(); }

private:
    // Armed as a player goes to a fight: the armour and the sword on his belt.
    void GoToTheMeadow() {
        const Ref<Inventory> belt = MainGame::GetPlayerData()->toolBeltInventory;
        belt->AddItemToInventory(New<Item>("militia_armor_0"));
        belt->AddItemToInventory(New<Item>("iron_sword"));
        const Ref<FightingGameController> fights = FightingGameController::Instance();
        const Ref<FightingLevel> meadow = MainGame::GetFightingLevel(MEADOW);
        if (!meadow) throw InvalidOperationException("The meadow's fighting level is missing");
        fights->TeleportToLevel(meadow, meadow->LevelGdPointId(), false);
        fights->StartPreFight(MEADOW);
        game.RunUntil([] { return FirstDayGame::HasControl() && MainGame::GetPlayerData()->Position().x > 150; });
    }

    Ref<AgentsGroupBehaviourController> Group(std::string name, MireConsts::Fighting::TeamType target) {
        const Ref<SceneObject> host = New<SceneObject>(std::move(name));
        hosts.Add(host);
        const Ref<AgentsGroupBehaviourController> group = host->AddComponent<AgentsGroupBehaviourController>();
        group->SetTargetTeam(target);
        return group;
    }

    // The guards follow a flag between the two sides, so they stand and fight where the biters come.
    void LineUp() {
        const Vector3 keeper = MainGame::GetPlayerData()->Position();
        const Ref<AgentsGroupFlagController> flag = Flag(keeper + Vector3(0, 0, -GAP_BETWEEN_SIDES));
        for (int index = 0; index < PER_SIDE; ++index) {
            const float x = (static_cast<float>(index % ROW_LENGTH) - ROW_LENGTH / 2.0f) * SPACING;
            const float z = GAP_BETWEEN_SIDES + static_cast<float>(index / ROW_LENGTH) * SPACING;
            const char* biter = index % 5 == 4 ? "zmb_spitter" : "zmb_biter";
            const char* guard = index % 3 == 2 ? "npc_archer" : "npc_pikeman";
            Add(enemies, biter, keeper + Vector3(x, 0, z), enemyAI, nullptr);
            Add(allies, guard, keeper + Vector3(x, 0, -z), allyAI, flag);
        }
    }

    Ref<AgentsGroupFlagController> Flag(Vector3 position) {
        const Ref<Wgo> view = scene->AddWgoData("test_flag", position);
        if (!view) throw InvalidOperationException("The squad's flag could not be placed");
        const Ref<AgentsGroupFlagController> flag = view->GetSceneObject()->AddComponent<AgentsGroupFlagController>();
        flag->SetFlagWgo(view);
        flag->agentsController = allies;
        return flag;
    }

    void Add(const Ref<AgentsGroupBehaviourController>& group, const char* id, Vector3 position, const Ref<AgentAI>& ai,
             const Ref<AgentsGroupFlagController>& flag) {
        const Ref<Wgo> view = scene->AddWgoData(id, position);
        if (!view) throw InvalidOperationException(Format("No fighter [{0}] could be placed", id));
        const Ref<FightingAgent> agent = group->AddWgoAsAgent(view, nullptr, true);
        if (!agent) throw InvalidOperationException(Format("The fighter [{0}] could not be made an agent", id));
        agent->SetAgentAI(ai);
        agent->FlagController = flag;
        view->SetIsActiveCombatant(true);
        view->Data()->HpComponent()->SetCustomHpValue(FIGHTER_HP);
        FightingGameController::Instance()->RegisterTargetNonPersistent(view, -1, -1, true);
    }

    FirstDayGame game;
    Ref<GameScene> scene;
    List<Ref<SceneObject>> hosts;
    Ref<AgentsGroupBehaviourController> enemies;
    Ref<AgentsGroupBehaviourController> allies;
    Ref<AgentAI> enemyAI;
    Ref<AgentAI> allyAI;
};

// Goal: 60 frames a second at Lowest, at 1280x720.
void MeadowFightDrawn(benchmark::State& state, GraphicsTier tier) {
    MeadowFight fight;
    UseGraphicsTier(tier);
    fight.Step(SETTLING_FRAMES, Drawing::On);
    SaveScreenshotIfAsked(Format("meadow_fight_{0}", tier));

    MeasureDrawnFrames(state, [&] { fight.Step(1, Drawing::On); });
    state.counters["agents"] = fight.FightersStanding();
}
BENCHMARK_CAPTURE(MeadowFightDrawn, Lowest, GraphicsTier::Lowest)
    ->Iterations(DRAWN_FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
