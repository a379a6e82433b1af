#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/BarricadeInteractionHandler.h"
#include "game/fights/FightEffectsManager.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/IDamageDealer.h"
#include "game/fights/agents/Weapon.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLine.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/fights/UIFightWidgets.h"
#include "game/ui/hud/fights/UIFightingOverlay.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/MeadowSquadsPlayTest.h"

namespace hollowmere {
namespace {

// The meadow's fight with the barracks' squads: a rack of two armed zombies and the paid mercenaries.
class SquadFightPlayTest : public MeadowSquadsPlayTest {
protected:
    void SetUp() override {
        MeadowSquadsPlayTest::SetUp();
        base = Base();
        rack = Rack();
        for (int seat = 0; seat < 2; ++seat) SeatZombie(seat, seat == 0 ? "long_pike" : "hunting_bow");
        base->SetIsMercenaryPayed(true);
        // The rack is chosen before the tent, so the mercenaries are not the first squad to be cleared.
        base->fighterContainersSelectedForFight = {rack->UniqueId(), base->MercenaryContainerId()};
    }

    // The keeper takes the squad's flag from its stand and puts it in the stand at the point's pole.
    void CarryTheFlagToThePoint(const Ref<AlliesSpawn>& squad, const Ref<FightingCapturePoint>& point) {
        WalkUpTo(squad->FlagStand());
        PressKey(KeyCode::E);
        RunFor(0.5f);
        ASSERT_EQ(player->AttachedWgo(), squad->Flag()) << "the keeper carries the squad's flag";
        const Ref<Wgo> stand = Scenes::FindComponents<Wgo>().Find([&](const Ref<Wgo>& view) {
            const Ref<WgoData> record = view->Data();
            return record && record->id == "flag_stand" && point->ContainsPosition(record->Position());
        });
        ASSERT_TRUE(stand) << "the meadow has a stand at the point";
        WalkUpTo(stand);
        PressKey(KeyCode::E);
        RunFor(0.5f);
        EXPECT_FALSE(player->AttachedWgo()) << "the flag is in the point's stand";
    }

    static int EnemiesInView() {
        int count = 0;
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            const std::string id = view->Data() ? view->Data()->id : std::string();
            if (id == "zmb_biter" || id == "zmb_spitter") ++count;
        }
        return count;
    }

    Ref<MilitaryBaseData> base;
    Ref<WgoData> rack;
};

TEST_F(SquadFightPlayTest, TheChosenSquadsFightOnTheMeadowAndGoHomeWhenItStops) {
    const Ref<WgoData> guard = World()->GetWgoData("npc_town_barracks_mercenary_1");
    const Vector3 post = guard->Position();
    StartTheFight();
    RunFor(3);
    // A puddle outlives the fight that made it until it ages away, ten seconds on.
    Fights()->SpawnBloodPaddle(MainGame::GetPlayerData()->Position(), Vector3(1, 0, 0));

    const List<Ref<AlliesSpawn>> squads = SpawnedSquads();
    ASSERT_EQ(squads.Count(), 2);
    EXPECT_EQ(squads[0]->Fighters().Count(), 2) << "the rack's two armed zombies";
    EXPECT_EQ(squads[1]->Fighters().Count(), 4) << "the four mercenaries";
    EXPECT_EQ(guard->WorldId(), MainGame::GetPlayerData()->currentGameSceneId);
    const Ref<UIFightingSquadHudGroupWidget> hud = Scenes::FindComponent<UIFightingSquadHudGroupWidget>();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->DrawnSquads().Count(), 2) << "the HUD lists both squads";
    SetDrawing(Drawing::On);
    RunFor(0.5f);
    Screenshot("fight_hud_squads");
    const SGuid copy = squads[0]->Fighters()[0]->UniqueId();

    MainGame::GetPlayerData()->toolBeltInventory->AddItemToInventory(New<Item>("hunting_bow"));
    RunFor(0.5f);
    const Ref<AttackComponent> attack = MainGame::GetPlayerController()->GetAttackComponent();
    ASSERT_TRUE(attack && attack->GetWeapon());
    EXPECT_EQ(attack->GetWeapon()->GetItemType(), ItemType::Sword);
    PressKey(KeyCode::Q);
    RunFor(0.5f);
    EXPECT_EQ(attack->GetWeapon()->GetItemType(), ItemType::Bow) << "the weapon key takes up the bow";
    const Ref<Transform> panel = Scenes::FindComponent<UIFightingControlsWidget>()->GetTransform();
    const Ref<Transform> swapTip = panel->Find("Change/Tip");
    EXPECT_TRUE(swapTip->GetSceneObject()->IsActiveInHierarchy()) << "the swap key is named on the keyboard too";
    EXPECT_FALSE(swapTip->GetComponent<TextLabel>()->Text().empty());
    const Color inHand = panel->Find("Active/Icon")->GetComponent<Image>()->GetColor();
    const Color aside = panel->Find("Change/Icon")->GetComponent<Image>()->GetColor();
    EXPECT_LT(aside.r, inHand.r * 0.6f) << "the sword that is not in hand is shaded down";
    EXPECT_LT(aside.a, inHand.a);
    Screenshot("fight_hud_bow");
    PressKey(KeyCode::Q);
    RunFor(0.5f);
    EXPECT_EQ(attack->GetWeapon()->GetItemType(), ItemType::Sword) << "and the sword again";

    RunFor(4);
    const Ref<FightEffectsManager> effects = Fights()->GetFightEffectsManager();
    ASSERT_TRUE(effects);
    EXPECT_FALSE(effects->ActivePaddles().IsEmpty()) << "a puddle where the keeper stands";
    EXPECT_GT(EnemiesInView(), 0) << "the first biters are on the field";
    const auto stakesStand = [] {
        return Meadow()->borderObjects.All(
            [](const Weak<SceneObject>& stakes) { return stakes && Ref<SceneObject>(stakes)->IsActiveInHierarchy(); });
    };
    ASSERT_FALSE(Meadow()->borderObjects.IsEmpty());
    EXPECT_TRUE(stakesStand()) << "stakes stand round the field while it is fought on";

    Fights()->Stop(false, false);
    RunFor(2);

    EXPECT_EQ(EnemiesInView(), 0) << "the group of the dead goes with the fight";
    EXPECT_FALSE(Meadow()->borderObjects.Any([](const Weak<SceneObject>& stakes) {
        return stakes && Ref<SceneObject>(stakes)->IsActiveSelf();
    })) << "and so do the stakes";
    RunFor(2.5f);
    EXPECT_TRUE(effects->ActivePaddles().IsEmpty()) << "the puddle has aged away, ten seconds after it was made";
    EXPECT_FALSE(World()->GetWgoData(copy)) << "the zombies' copies leave the world";
    EXPECT_EQ(guard->Position(), post) << "the mercenaries go back to their posts, though cleared second";
    EXPECT_TRUE(base->Fighters().IsEmpty());
    EXPECT_EQ(rack->MainWgoPartData()->GetDockPoints(DockPointData::Availability::OnlyOccupied).Count(), 2);
}

// What each fighter's weapon has taken off the enemies it struck, by the fighter's id and the weapon's item.
class DamageTally : public Object {
public:
    std::map<std::string, int> dealt;

    void Follow(const Ref<WgoData>& fighter, const Ref<FightingAgent>& agent) {
        const Ref<Weapon> weapon = agent ? agent->GetWeapon() : nullptr;
        if (!weapon || !weapon->GetItemDef()) return;
        const std::string label = fighter->id + " with " + weapon->GetItemDef()->id;
        dealt[label] += 0;
        for (const Ref<IDamageDealer>& dealer : weapon->Dealers()) {
            dealer->OnHit.Add(this, [this, label](Ref<ICombatEntity> target, AttackContext context) {
                dealt[label] += Math::Max(0, context.Damage() - target->ArmorValue());
            });
        }
    }

    bool AnyBlood() const {
        return std::any_of(dealt.begin(), dealt.end(), [](const auto& entry) { return entry.second > 0; });
    }
};

// The paid guard and the rack's squad hold the meadow to the end of its waves: the keeper sends the squad to the first
// point ahead of the guard, and the guard's pikemen and each of the squad's weapons draw blood on the way.
TEST_F(SquadFightPlayTest, TheMeadowIsWonWithTheGuardsPikesAndTheSquadsWeaponsDrawingBlood) {
    // The guard is chosen first, so that it holds the middle of the field where the biters come along.
    base->fighterContainersSelectedForFight = {base->MercenaryContainerId(), rack->UniqueId()};
    StartTheFight();
    RunFor(1);
    const Ref<FightingCapturePoint> point = Meadow()->GetFightingLine(0)->sectors[0]->point;
    CarryTheFlagToThePoint(SpawnedSquads().Last(), point);
    player->SetPosition(point->GetTransform()->Position() + Vector3(-3, 0, -2), true, true);
    const Ref<DamageTally> tally = New<DamageTally>();
    for (const Ref<AlliesSpawn>& squad : SpawnedSquads()) {
        for (const Ref<WgoData>& fighter : squad->Fighters()) tally->Follow(fighter, AgentOf(fighter));
    }
    RunUntil([&] { return tally->AnyBlood(); }, 60);
    SetDrawing(Drawing::On);
    RunFor(0.3f);
    Screenshot("fight_meadow_squads_strike");
    SetDrawing(Drawing::Skipped);

    RunUntil([&] { return Fights()->WasFinishedOnce(); }, 150);
    EXPECT_FALSE(Fights()->WereWeLost());
    EXPECT_FALSE(base->IsMercenaryPayed()) << "the won fight used up the guard's contract";
    RunFor(1);
    Screenshot("fight_meadow_won_by_the_squads");
    const int pikes = tally->dealt["npc_town_barracks_mercenary_1 with long_pike"] +
                      tally->dealt["npc_town_barracks_mercenary_2 with long_pike"];
    EXPECT_GT(pikes, 0) << "the guard's pikemen";
    EXPECT_GT(tally->dealt["zmb_wild_mob_allie with long_pike"], 0) << "the squad's pike";
    EXPECT_GT(tally->dealt["zmb_wild_mob_allie with hunting_bow"], 0) << "the squad's bow";
}

// A guard whose look cannot be found has no body to fight with: he goes back to his post at once, and the rest fight.
TEST_F(SquadFightPlayTest, AMercenaryWhoCannotBeMadeAFighterGoesBackToHisPostAtOnce) {
    const Ref<WgoData> guard = World()->GetWgoData("npc_town_barracks_mercenary_2");
    const Vector3 post = guard->Position();
    const Ref<WGODef> looks = GameBalance::Me()->GetData<WGODef>(guard->id);
    looks->hasCustomAssetId = true;
    looks->customAssetId = New<MireExpression>("\"npc_without_a_look\"");
    log.ExpectError("Addressable load failed for [Assets/AddressableAssets/WGOs/npc_without_a_look.prefab]");
    log.ExpectError("Failed to load prefab at [Assets/AddressableAssets/WGOs/npc_without_a_look.prefab]");
    log.ExpectError("Main WgoPart is missing for [npc_town_barracks_mercenary_2]");
    log.ExpectError(Format("Failed to initialize fighting agent for mercenary [{0}]", guard->UniqueId()));
    StartTheFight();
    RunFor(3);

    const List<Ref<AlliesSpawn>> squads = SpawnedSquads();
    ASSERT_EQ(squads.Count(), 2);
    EXPECT_EQ(squads[1]->Fighters().Count(), 3) << "the other three mercenaries fight";
    EXPECT_FALSE(squads[1]->Fighters().Contains(guard));
    EXPECT_EQ(guard->Position(), post) << "he is back at the tent while the fight goes on";
    EXPECT_EQ(guard->takenDockPointsParentSGuid, base->MercenaryContainerId());
    EXPECT_EQ(base->Fighters().Count(), 3) << "only those who fight are away";

    Fights()->Stop(false, false);
    RunFor(2);
    EXPECT_TRUE(base->Fighters().IsEmpty());
    EXPECT_EQ(guard->Position(), post);
}

// The keeper takes the guard's flag from its stand and puts it in the stand at the first point's pole.
TEST_F(SquadFightPlayTest, AFlagCarriedToAPointsStandSendsItsSquadToTakeThePointBack) {
    StartTheFight();
    RunFor(1);
    const Ref<AlliesSpawn> squad = SpawnedSquads().Last();
    const Ref<Wgo> flag = squad->Flag();
    const Ref<FightingCapturePoint> point = Meadow()->GetFightingLine(0)->sectors[0]->point;
    ASSERT_TRUE(flag);
    ASSERT_EQ(point->OwnedByTeam(), MireConsts::Fighting::TeamType::WildZombie);
    const Ref<PlayerController> keeper = MainGame::GetPlayerController();

    CarryTheFlagToThePoint(squad, point);
    EXPECT_EQ(Ref<FightingCapturePoint>(squad->FlagController()->CapturePoint), point);
    // Out of the way, so that the squad takes the point by itself.
    keeper->SetPosition(point->GetTransform()->Position() + Vector3(-0.6f, 0, -2), true, true);

    // The four wear the enemies' hold away in about fifteen seconds, before the first biters get there.
    RunUntil([&] { return point->OwnedByTeam() == MireConsts::Fighting::TeamType::Player; }, 30);
    const bool standing = squad->Fighters().Any(
        [&](const Ref<WgoData>& fighter) { return point->IsOnCapturePoint(fighter->Position()); });
    EXPECT_TRUE(standing) << "the squad stands on the point it took";
    for (const Ref<WgoData>& fighter : squad->Fighters()) {
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(fighter->UniqueId());
        const Vector3 shownAt = view->GetTransform()->Position();
        EXPECT_NEAR(shownAt.x, fighter->Position().x, 0.05f) << fighter->id << " is seen where it fights";
        EXPECT_NEAR(shownAt.z, fighter->Position().z, 0.05f) << fighter->id;
    }
    EXPECT_FALSE(point->IsOnCapturePoint(MainGame::GetPlayerData()->Position())) << "without the keeper";
    SetDrawing(Drawing::On);
    RunFor(0.5f);
    Screenshot("fight_squad_took_the_point");
}

// The far point is out of view from the keeper's place by his base; a biter standing on it starts to take it.
TEST_F(SquadFightPlayTest, APointBeingTakenOutOfViewGetsABannerAtTheScreensEdge) {
    StartTheFight();
    RunFor(1);
    const Ref<UIFightingOverlayData> overlay = Fights()->GetUIFightingOverlayData();
    ASSERT_TRUE(overlay);
    const Ref<FightingLine> line = Meadow()->GetFightingLine(0);
    // The keeper holds the whole line, so that the enemies' way in is its far point.
    for (const Ref<FightingSector>& sector : line->sectors) {
        sector->point->SetOwnedByTeam(MireConsts::Fighting::TeamType::Player);
        overlay->TrackCapturePoint(sector->point);
    }
    line->UpdateSectorsCapturability();
    const Ref<FightingCapturePoint> far = line->sectors[2]->point;
    const Ref<GameSceneData> scene = World()->GetGameSceneDataById("RuinedTemple");
    const Ref<WgoData> record = scene->AddWgoData("zmb_biter", far->GetTransform()->Position());
    const Ref<Wgo> biter = GameScene::GetWgoViewGlobal(record->UniqueId());
    biter->SetIsActiveCombatant(true);
    Fights()->RegisterTargetNonPersistent(biter, 0, 2, true);
    Fights()->AddTemporaryWgoData(record);
    const auto banner = [&]() -> Ref<UICaptureBannerWidgetData> {
        for (int index = 0; index < overlay->DrawingCapturePoints().Count(); ++index) {
            const Ref<UICaptureBannerWidgetData> shown = overlay->DrawingCapturePoints().ValueAt(index);
            if (shown->CaptureProgress > 0.1f && shown->CaptureProgress < 0.9f) return shown;
        }
        return nullptr;
    };
    RunUntil([&] { return static_cast<bool>(banner()); });
    RunFor(0.5f);
    EXPECT_TRUE(banner()->IsOutOfScreen);
    const Bounds screen = MireUI::GetScreenBounds();
    EXPECT_LE(banner()->ScreenPosition.x, screen.Max().x - 40) << "the whole banner stays on the screen";
    SetDrawing(Drawing::On);
    RunFor(0.3f);
    Screenshot("fight_capture_banner");
}

// The barracks keep one barricade; the pre-fight takes it onto the meadow, where the mercenaries' flag is planted on
// it.
TEST_F(SquadFightPlayTest, CancellingAPreFightPutsTheBarricadeAndTheMercenariesBackAtTheBarracks) {
    const Ref<GameSceneData> temple = World()->GetGameSceneDataById("RuinedTemple");
    const Ref<WgoData> kept = temple->AddWgoData("barricade_pre", {-19, 0, -4.5f});
    base->AddBaseBuilding(kept);
    const Ref<WgoData> guard = World()->GetWgoData("npc_town_barracks_mercenary_3");
    const Vector3 post = guard->Position();
    const Ref<Inventory> belt = MainGame::GetPlayerData()->toolBeltInventory;
    belt->AddItemToInventory(New<Item>("militia_armor_0"));
    belt->AddItemToInventory(New<Item>("iron_sword"));
    Fights()->TeleportToLevel(Meadow(), Meadow()->levelGdPointId, false);
    Fights()->StartPreFight(MEADOW);
    RunUntil([&] { return MainGame::GetPlayerData()->Position().x > 150; });
    RunFor(1);

    const Ref<WgoData> placed =
        temple->AddWgoData("barricade_fight", MainGame::GetPlayerData()->Position() + Vector3(1.5f, 0, 0));
    base->AddFightBuilding(placed);
    RunFor(0.3f);
    EXPECT_FALSE(World()->GetWgoData(kept->UniqueId())) << "the barricade left the barracks for the field";
    const Ref<Wgo> barricade = GameScene::GetWgoViewGlobal(placed->UniqueId());
    const Ref<AlliesSpawn> mercenaries = SpawnedSquads().Last();
    ASSERT_TRUE(barricade && mercenaries->Flag());
    const Ref<PlayerController> keeper = MainGame::GetPlayerController();
    keeper->AttachTheFlag(mercenaries->Flag());
    ASSERT_TRUE(As<BarricadeInteractionHandler>(barricade->InteractionHandler())->Interact(keeper));
    EXPECT_TRUE(mercenaries->FlagController()->IsSetAtPoint()) << "the flag stands on the barricade";

    Fights()->CancelPreFight();
    RunFor(2);

    ASSERT_EQ(base->baseBuildings.Count(), 1);
    const Ref<WgoData> back = World()->GetWgoData(base->baseBuildings.First());
    EXPECT_EQ(back->id, "barricade_pre");
    EXPECT_EQ(back->Position(), Vector3(-19, 0, -4.5f)) << "where it stood at the barracks";
    EXPECT_FALSE(World()->GetWgoData(placed->UniqueId()));
    EXPECT_EQ(guard->Position(), post) << "the mercenaries are back at their tent";
    EXPECT_TRUE(base->GetFightBuildings().IsEmpty());
}

// The fight keeps everything on the meadow shown while it lasts, wherever the camera looks. Back home, what stays on
// the field (its desk and the flag stands) is out of sight again like anything else far from the keeper, and no
// longer drawn or stepped at every frame.
TEST_F(SquadFightPlayTest, BackFromTheMeadowNothingLeftOnItIsShownAnyLonger) {
    StartTheFight();
    RunFor(3);
    List<Bounds> field;
    for (const Weak<BoxCollider>& volume : Meadow()->ZoneDefineColliders()) {
        if (const Ref<BoxCollider> box = volume) field.Add(box->GetBounds());
    }
    ASSERT_FALSE(field.IsEmpty());
    const auto standsOnTheField = [&](const Ref<Wgo>& view) {
        const Ref<WgoData> record = view ? view->Data() : nullptr;
        const Vector3 at = record ? record->Position() : Vector3();
        return record && field.Any([&](const Bounds& box) { return box.Contains({at.x, box.center.y, at.z}); });
    };
    const List<Ref<Wgo>> onTheField = Scenes::FindComponents<Wgo>(Inactive::Include).FindAll(standsOnTheField);

    Fights()->Stop(false, false);
    RunFor(2);
    ASSERT_LT(MainGame::GetPlayerData()->Position().x, 20) << "the keeper is back in the village";
    int left = 0;
    for (const Ref<Wgo>& view : onTheField) {
        // The fighters' copies and the dead have left the world; the keeper's wisp came home with him.
        if (!standsOnTheField(view)) continue;
        ++left;
        EXPECT_FALSE(view->GetSceneObject()->IsActiveSelf())
            << view->Data()->id << " at " << view->Data()->Position().x << ", " << view->Data()->Position().z;
    }
    EXPECT_GE(left, 4) << "the desk and the three flag stands stay on the meadow";
}

}  // namespace
}  // namespace hollowmere
