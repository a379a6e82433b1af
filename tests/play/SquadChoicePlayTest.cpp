/*
 * Plays the keeper's way into the meadow fight, from the alarm bell through the pre-fight window
 * to the squads on the field. The fixture's helpers do the shared steps: one seats an armoured
 * zombie at a rack, one equips the keeper and rings the bell, and one reads back which squads have
 * fighters. The tests check the bell refusing an unarmed keeper, the start key refused below the
 * defence power lock, and a rack's squad lifting that lock. Seating has to come before the bell in
 * the last test, as the window's choice is made from what the rack already holds.
 */
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/FightDef.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/hud/speech/UIDialogBubble.h"
#include "game/ui/windows/fights/UIPrefightSquadWidget.h"
#include "game/ui/windows/fights/UIPrefightWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

constexpr const char* MEADOW = "fight_A1_1";

// The keeper seats his zombies at a squad's rack, rings the alarm bell and chooses in the pre-fight window who fights.
class SquadChoicePlayTest : public ZombieYardPlayTest {
protected:
    static Ref<FightingGameController> Fights() { return FightingGameController::Instance(); }
    static Ref<UIPrefightWindow> Prefight() { return MireUI::GetWindow<UIPrefightWindow>(); }

    // Expects the keeper to be near enough that the rack already has a view. A failed ASSERT here
    // returns from this helper alone, so the calling test still runs on.
    void SeatCarriedZombieAt(const Ref<WgoData>& rack) {
        const Ref<ZombieWgoData> zombie = CarryNewZombie("long_pike");
        List<Ref<Item>> added;
        // The item goes into the zombie's inventory first, because the armour slot refers to it by
        // the unique id that comes back through the added list.
        zombie->zombieItem->AddItemToInventory(New<Item>("militia_armor_0", 1), added);
        zombie->equippedArmor = added[0]->UniqueId();
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(rack->UniqueId());
        ASSERT_TRUE(view);
        WalkUpTo(view);
        // The key press acts on whatever the keeper has under interaction, so this makes sure that
        // it is the rack and not a neighbour.
        ASSERT_EQ(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), view);
        PressInteraction();
        EXPECT_EQ(MainGame::GetPlayerData()->OverheadCount(), 0) << "the zombie sits at the rack";
    }

    // Armour and sword go into the belt before the key press, since the bell refuses a keeper
    // without them. It does not check that the window opened; the callers do.
    void RingTheBell() {
        const Ref<Inventory> belt = MainGame::GetPlayerData()->toolBeltInventory;
        belt->AddItemToInventory(New<Item>("militia_armor_0"));
        belt->AddItemToInventory(New<Item>("iron_sword"));
        player->SetPosition({12, 0, -10}, true, true);
        RunFor(0.5f);
        const Ref<Wgo> bell = ViewOf("fight_alarm_bell");
        ASSERT_TRUE(bell);
        WalkUpTo(bell);
        PressKey(KeyCode::E);
        RunFor(0.5f);
    }

    // Squads without fighters are left out, so the count is of those that really took the field.
    // Spawns are held weakly, and an expired one is skipped before its fighters are read.
    static List<Ref<AlliesSpawn>> SpawnedSquads() {
        List<Ref<AlliesSpawn>> squads;
        for (const Weak<AlliesSpawn>& spawn : MainGame::GetFightingLevel(MEADOW)->AlliesSpawns()) {
            if (spawn && !spawn->Fighters().IsEmpty()) squads.Add(spawn);
        }
        return squads;
    }
};

// Unarmed, the keeper tells himself why he leaves the bell alone; his thought takes the place of the bell's prompt
// until it has faded, rather than lying over it.
TEST_F(SquadChoicePlayTest, TheBellsRefusalIsNotDrawnOverItsPromptWhichComesBackAfterwards) {
    player->SetPosition({12, 0, -10}, true, true);
    RunFor(0.5f);
    const Ref<Wgo> bell = ViewOf("fight_alarm_bell");
    ASSERT_TRUE(bell);
    WalkUpTo(bell);
    // Searches the scenes afresh at each call and looks at the whole hierarchy, so a hint hidden
    // through its parent counts as hidden.
    const auto promptShown = [] {
        return Scenes::FindComponents<UIInteractionHintWidget>().Any(
            [](const Ref<UIInteractionHintWidget>& hint) { return hint->GetSceneObject()->IsActiveInHierarchy(); });
    };
    const auto keeperThinks = [this] { return UIDialogBubble::IsSpeakerOnScreen(player); };
    // Without this the later check that the prompt is gone would also pass if it had never been
    // shown.
    ASSERT_TRUE(promptShown()) << "the bell offers to be rung";

    PressKey(KeyCode::E);
    RunFor(1.5f);
    ASSERT_TRUE(keeperThinks()) << "not without armour and a sword";
    EXPECT_FALSE(promptShown()) << "the prompt would lie under the thought";
    SetDrawing(Drawing::On);
    Screenshot("bell_refused");
    SetDrawing(Drawing::Skipped);

    // Waits for the thought itself to go, then leaves the prompt half a second to return.
    RunUntil([&] { return !keeperThinks(); }, 15);
    RunFor(0.5f);
    EXPECT_TRUE(promptShown()) << "the bell's prompt is back";
}

// Below the meadow's lock the start key is answered as the greyed button is: the foot shows it refused, the line that
// says why swells at the press, and no fight starts.
TEST_F(SquadChoicePlayTest, TheStartKeyBelowTheLockIsShownRefusedAndPointsAtTheReason) {
    // No zombie has been seated and no card pressed, which leaves the power below the lock.
    RingTheBell();
    ASSERT_TRUE(Prefight()->IsShown());
    ASSERT_FALSE(Prefight()->StartFightButton()->Interactable());
    const Ref<SceneObject> reason = FindShown("Frame/StartReason");
    ASSERT_TRUE(reason);
    const auto& tips = Prefight()->ButtonTips()->CachedTips();
    ASSERT_TRUE(tips.has_value());
    const int start = tips->FindIndex([](const MireGameKeyTip& tip) { return tip.key == GameKey::StartFight; });
    // FindIndex gives a negative number when nothing matches, so this must hold before the index
    // is used.
    ASSERT_GE(start, 0) << "the foot names no start key";
    EXPECT_FALSE((*tips)[start].active) << "the foot offers a start that the window refuses";

    PressKey(KeyCode::G);
    // The swelling is brief, so the widest scale over twenty frames is kept: scales of 1, 1.03 and
    // 1.01 leave 1.03, which passes the 1.02 mark although the last frame would not.
    float widest = 1;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        widest = std::max(widest, reason->GetTransform()->LocalScale().x);
    }
    EXPECT_GT(widest, 1.02f) << "the key's press is not answered where it was pressed";
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(reason->GetTransform()->LocalScale().x, 1) << "the line stays swollen";
    EXPECT_TRUE(Prefight()->IsShown());
    EXPECT_EQ(Fights()->CurrentFightState(), FightState::Disabled);
}

TEST_F(SquadChoicePlayTest, AZombieSeatedAtARackFightsWhenItsSquadIsSwitchedOnAndTheUnpaidGuardStaysAtHome) {
    const Ref<MilitaryBaseData> base = MainGame::Instance()->gameSave->militaryBaseData;
    base->UpgradeFighterContainers();
    const Ref<WgoData> rack = MainGame::GetWorldData()->GetWgoData(base->fighterContainers.First());
    player->SetPosition(rack->Position() + Vector3(0, 0, -2), true, true);
    RunFor(1);
    SeatCarriedZombieAt(rack);
    // The empty hands show that the zombie was put down; the occupied dock point shows that this
    // rack took it.
    EXPECT_EQ(rack->MainWgoPartData()->GetDockPoints(DockPointData::Availability::OnlyOccupied).Count(), 1);

    RingTheBell();
    ASSERT_TRUE(Prefight()->IsShown());
    const Ref<UIPrefightWindowData> choice = Prefight()->Data();
    const int lock = choice->FightDefinition->defencePowerLock;
    ASSERT_TRUE(choice->ShowDefencePowerRequirement) << "the meadow asks for a defence power before it starts";
    // With a lock of 20, for example, a power of 19 passes here, and the same data must read 20 or
    // more once the card is pressed.
    EXPECT_LT(choice->CurrentDefencePower, lock);
    // Reads the label anew at each call, so the same lambda serves before and after the squad is
    // chosen.
    const auto powerText = [] { return Prefight()->DefencePowerValueLabel()->Text(); };
    EXPECT_TRUE(powerText().ends_with(Format("{0}", lock))) << "the power is shown against the lock: " << powerText();
    EXPECT_NE(powerText().find("style_bad"), std::string::npos) << "below it, in the warning colour";
    EXPECT_FALSE(Prefight()->StartFightButton()->Interactable()) << "without a squad the keeper cannot start";
    const Ref<SceneObject> reason = FindShown("Frame/StartReason");
    ASSERT_TRUE(reason) << "the window says why the fight waits";
    EXPECT_EQ(reason->GetComponent<TextLabel>()->Text(), MireLocBase::L("ui_prefight_needs_power", lock));
    SetDrawing(Drawing::On);
    Screenshot("prefight_below_the_lock");
    SetDrawing(Drawing::Skipped);

    // The second card belongs to the rack, as the selected container checked at the end confirms.
    const Ref<UIPrefightSquadWidget> card(Prefight()->SquadWidgets()[1]);
    card->OnPressedDefault();
    RunFor(0.3f);
    EXPECT_GE(choice->CurrentDefencePower, lock) << "the rack's squad brings the power up to the lock";
    EXPECT_TRUE(powerText().ends_with(Format("{0}", lock)));
    EXPECT_EQ(powerText().find("style_bad"), std::string::npos) << powerText();
    EXPECT_TRUE(Prefight()->StartFightButton()->Interactable());
    EXPECT_FALSE(FindShown("Frame/StartReason")) << "nothing keeps the fight back now";
    SetDrawing(Drawing::On);
    Screenshot("prefight_rack_chosen");
    SetDrawing(Drawing::Skipped);

    Prefight()->OnStartButtonPressed();
    // The bell stood near x 12 and the field lies beyond 150, so this waits for the keeper's
    // arrival before the fight is set going.
    RunUntil([] { return MainGame::GetPlayerData()->Position().x > 150; });
    Fights()->Play();
    RunFor(3);
    const List<Ref<AlliesSpawn>> squads = SpawnedSquads();
    ASSERT_EQ(squads.Count(), 1) << "the unpaid guard stays at the tent";
    EXPECT_EQ(squads.First()->Fighters().Count(), 1) << "the rack's zombie";
    // Comparing the whole list also rules out a second container chosen along with the rack.
    EXPECT_EQ(base->fighterContainersSelectedForFight, List<SGuid>{rack->UniqueId()});
}

}  // namespace
}  // namespace hollowmere
