/*
 * Drives the barracks through the running game: squads are fielded from racks and the mercenaries'
 * tent, flags are planted and swapped, and the guards' contract is offered and paid. The fixture
 * holds the military base record of the game in play and an AlliesSpawn with four markers. Most
 * fight tests go one way: a rack is built, zombies are seated on its dock points,
 * SpawnFromContainer turns the seats into fighters, and Clear undoes it. The talk tests instead
 * move the keeper near the tent, let the scene run, walk up to a guard and press keys, waiting for
 * answers to become interactable before using them.
 */
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/fights/BarricadeInteractionHandler.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/fights/FlagStandInteractionHandler.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/AlliesSpawn.h"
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
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/hud/wheel/UIHUDWheel.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The barracks of a new game, and a spawn point for one squad beside the yard.
class BarracksPlayTest : public YardPlayTest {
protected:
    // The base record exists only once the parent's SetUp has a game running, so that call comes
    // first. The spawn's own object doubles as the place of the flag stand.
    void SetUp() override {
        YardPlayTest::SetUp();
        base = MainGame::Instance()->gameSave->militaryBaseData;
        const Ref<SceneObject> point = New<SceneObject>("SquadSpawn");
        point->GetTransform()->SetPosition({-14, 0, -6});
        spawn = point->AddComponent<AlliesSpawn>();
        spawn->flagStandPosition = point->GetTransform();
        // The markers stand a metre behind the spawn point along z, at x = -15, -14, -13 and -12
        // for indices 0 to 3. The squad tests below check fighters against these numbers, so
        // moving a marker means changing their expectations too.
        for (int index = 0; index < 4; ++index) {
            const Ref<SceneObject> marker = New<SceneObject>(Format("Marker{0}", index), point->GetTransform());
            marker->GetTransform()->SetPosition({-15.0f + static_cast<float>(index), 0, -7});
            spawn->alliesSpawnPositions.Add(marker->GetTransform());
        }
    }

    // A zombie seated on the rack's dock point, armed as given.
    Ref<ZombieWgoData> Seat(const Ref<WgoData>& rack, int seat, std::initializer_list<const char*> kit) {
        // The zombie is put where the dock point lies in the world, so that it already stands at
        // its seat when it occupies the point.
        const Ref<DockPointData> point = rack->MainWgoPartData()->GetDockPointByIndex(seat);
        const Vector3 at = rack->GetDockPointDataWorldPosition(point);
        const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
        // A zombie is made in two steps: it is first created in the zombie system's store, then
        // brought from there into the scene by its id. The data returned by the second step is
        // what gets armed and seated.
        const Ref<ZombieWgoData> stored = zombies->CreateZombieDrop("zombie", at.x, 0, at.z, "RuinedTemple",
                                                                    New<Item>("body_zombie", 1), "collar_copper", true);
        const Ref<ZombieWgoData> zombie =
            zombies->PutZombieFromStoreToGameScene(stored->UniqueId(), "RuinedTemple", at.x, 0, at.z, Direction::Down);
        // The kit goes into the inventory of the zombie's own item. An empty kit is allowed and
        // leaves the zombie unarmed.
        for (const char* itemId : kit) zombie->ZombieItem()->InsertItemToInventory(New<Item>(itemId, 1));
        // Occupying the point ties the zombie to this rack by the rack's id. SpawnFromContainer is
        // given just the rack, so this link is how a seated zombie comes to be in the squad.
        zombie->OccupyDockPoint(point, rack->UniqueId());
        return zombie;
    }

    // Upgrades the base's containers once and returns the first one in its list. A second call
    // would upgrade again yet still hand back the first rack, so a test calls it once and keeps
    // the result.
    Ref<WgoData> BuildFirstRack() {
        base->UpgradeFighterContainers();
        return MainGame::GetWorldData()->GetWgoData(base->fighterContainers.First());
    }

    // A world object of the yard with its view, a step east of the keeper.
    Ref<Wgo> Place(std::string id, float east) {
        // AddWgoData fills this record in, and its id then finds the view. The id string is moved
        // into the call and must not be read afterwards. A negative east puts the object west of
        // the keeper, as the flag tests do with -2 and -3 to keep flags apart from the barricade
        // or stand at 2.
        Ref<WgoData> record;
        const Vector3 at = player->MovablePosition() + Vector3(east, 0, 0);
        MainGame::GetWorldData()->AddWgoData(std::move(id), at, "RuinedTemple", {}, record);
        // The scene gets a moment to build the view for the new record before it is looked up.
        RunFor(0.3f);
        return GameScene::GetWgoViewGlobal(record->UniqueId());
    }

    // Casts the view's interaction handler to the type a test wants to press directly, without
    // walking the keeper there. Callers assert the result before using it.
    template <class Handler>
    static Ref<Handler> HandlerOf(const Ref<Wgo>& view) {
        return As<Handler>(view->InteractionHandler());
    }

    // Both are set afresh in SetUp. A test that needs a second squad makes its own AlliesSpawn
    // beside this one.
    Ref<MilitaryBaseData> base;
    Ref<AlliesSpawn> spawn;
};

// Seats 0 and 2 have both weapon and armour, seat 1 only a bow. The squad must therefore count
// two, and the checks then follow the copies, the flag and its stand, and what Clear takes away.
TEST_F(BarracksPlayTest, ASquadFightsAsCopiesUnderItsRacksFlagAndOnlyTheArmedComeAlong) {
    const Ref<WgoData> rack = BuildFirstRack();
    const Ref<ZombieWgoData> first = Seat(rack, 0, {"long_pike", "militia_armor_0"});
    Seat(rack, 1, {"hunting_bow"});
    const Ref<ZombieWgoData> third = Seat(rack, 2, {"hunting_bow", "militia_armor_0"});
    RunFor(0.5f);

    spawn->SpawnFromContainer(rack);
    RunFor(0.5f);

    ASSERT_EQ(spawn->Fighters().Count(), 2) << "the one without body armour stays";
    // A rack's squad takes slot 1 because slot 0 belongs to the mercenaries, as the next test
    // shows. After Clear the index is -1, meaning no squad.
    EXPECT_EQ(spawn->SquadSlotIndex(), 1);
    const Ref<WgoData> copy = spawn->Fighters()[0];
    EXPECT_EQ(copy->id, "zmb_wild_mob_allie");
    // The copy carries the id of the zombie it was made from, which ties a fighter on the field to
    // the one still sitting in the rack.
    EXPECT_EQ(copy->GetGameResStr().Get("base_zombie_fighter_sguid"), first->UniqueId().Id());
    EXPECT_NEAR(copy->Position().x, -15, 0.3f);
    // The fighter list closes the gap left by seat 1, but the markers do not: entry 1 is the
    // zombie of seat 2, so it stands at marker 2, x = -15 + 2 = -13. The tolerance of 0.3 allows
    // for small shifts while the scene runs.
    EXPECT_NEAR(spawn->Fighters()[1]->Position().x, -13, 0.3f) << "the third seat's fighter at the third marker";
    EXPECT_TRUE(rack->MainWgoPartData()->GetDockPointByIndex(2)->IsOccupiedBy(third->UniqueId()));
    ASSERT_TRUE(spawn->Flag() && spawn->FlagStand());
    // A stand knows its flag by the flag's id, kept in the stand's string resources under this
    // key.
    EXPECT_EQ(spawn->FlagStand()->Data()->GetGameResStr().Get(FlagStandInteractionHandler::GAME_RES_STR_KEY),
              spawn->Flag()->Data()->UniqueId().Id());
    const Ref<AgentsGroupFlagController> controller = spawn->FlagController();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->IsInited());
    EXPECT_EQ(controller->AgentsController()->AgentsCount(), 2);
    EXPECT_TRUE(controller->AttachedSGuid().IsEmpty()) << "a flag in a stand is planted on nothing";
    Screenshot("squad-spawned");

    // The test still holds its reference to the copy, so the copy's id can be looked up after
    // Clear to show that the world no longer has it.
    spawn->Clear();
    RunFor(0.2f);

    EXPECT_FALSE(MainGame::GetWorldData()->GetWgoData(copy->UniqueId())) << "the copies leave the world";
    EXPECT_TRUE(MainGame::GetWorldData()->GetWgoData(first->UniqueId())) << "the originals stay seated";
    EXPECT_TRUE(rack->MainWgoPartData()->GetDockPointByIndex(0)->IsOccupiedBy(first->UniqueId()));
    EXPECT_FALSE(spawn->Flag());
    EXPECT_EQ(spawn->SquadSlotIndex(), -1);
}

// Mercenaries are not copied: the same record leaves its dock point, takes the field and returns.
// Its position is read before the spawn, so the exact comparison at the end is with the post it
// left.
TEST_F(BarracksPlayTest, MercenariesFightInPersonAndGoBackToTheirOwnPostsBeforeAZombieSquadIsCleared) {
    const Ref<WgoData> tent = MainGame::GetWorldData()->GetWgoData(base->MercenaryContainerId());
    ASSERT_TRUE(tent) << "the barracks recorded the tent when the game was prepared";
    const Ref<WgoData> second = MainGame::GetWorldData()->GetWgoData("npc_town_barracks_mercenary_2");
    const Vector3 post = second->Position();
    // This second spawn has no markers or flag position of its own; it is there so that a zombie
    // squad is out at the same time as the mercenaries.
    const Ref<AlliesSpawn> squad = New<SceneObject>("ZombieSquad")->AddComponent<AlliesSpawn>();
    Seat(BuildFirstRack(), 0, {"long_pike", "militia_armor_0"});

    spawn->SpawnFromContainer(tent);
    squad->SpawnFromContainer(MainGame::GetWorldData()->GetWgoData(base->fighterContainers.First()));
    RunFor(0.5f);

    EXPECT_EQ(spawn->SquadSlotIndex(), 0);
    ASSERT_EQ(spawn->Fighters().Count(), 4);
    // The base counts four fighters with both squads spawned, the same number as the mercenary
    // squad alone.
    EXPECT_EQ(base->Fighters().Count(), 4);
    // Mercenary 2 sits at dock point 1 and so goes to marker 1, x = -15 + 1 = -14.
    EXPECT_NEAR(second->Position().x, -14, 0.3f) << "at its marker on the field";
    EXPECT_FALSE(tent->MainWgoPartData()->GetDockPointByIndex(1)->IsOccupied());
    // Some damage is needed here, or the check for full health after Clear would pass without any
    // healing.
    second->HpComponent()->ApplyDamage(5);

    // The mercenaries are cleared while the zombie squad is still out, so their return can't
    // depend on the other squad having gone first.
    spawn->Clear();
    squad->Clear();
    RunFor(0.2f);

    EXPECT_EQ(second->Position(), post) << "back at its own post";
    EXPECT_TRUE(tent->MainWgoPartData()->GetDockPointByIndex(1)->IsOccupiedBy(second->UniqueId()));
    EXPECT_EQ(second->HpComponent()->Hp(), second->HpComponent()->MaxHpValue());
    EXPECT_TRUE(second->IsInteractable());
    EXPECT_TRUE(base->Fighters().IsEmpty());
}

// The flag passes through four states: carried, planted on the barricade, fallen into a one-time
// stand, and carried again. After each change the test checks who holds it.
TEST_F(BarracksPlayTest, AFlagPlantedOnABarricadeDocksItsSquadThereAndFallsIntoAStandWhenTheBarricadeGoes) {
    const Ref<Wgo> barricade = Place("barricade_fight", 2);
    const Ref<Wgo> flag = Place("test_flag", -2);
    const Ref<AgentsGroupFlagController> controller = flag->GetComponentInChildren<AgentsGroupFlagController>();
    ASSERT_TRUE(barricade && flag && controller);
    player->AttachTheFlag(flag);
    const Ref<BarricadeInteractionHandler> handler = HandlerOf<BarricadeInteractionHandler>(barricade);
    ASSERT_TRUE(handler);

    EXPECT_TRUE(handler->Interact(player));
    EXPECT_FALSE(player->AttachedWgo());
    EXPECT_TRUE(controller->IsSetAtPoint());
    // On a barricade the controller names the object it is planted on, whereas a flag in a stand
    // leaves this id empty.
    EXPECT_EQ(controller->AttachedSGuid(), barricade->Data()->UniqueId());
    EXPECT_TRUE(AgentsGroupFlagController::IsInteractionLocked(flag));
    // The placement point is fetched while the barricade still exists, because its stand position
    // is compared with the new stand's after the barricade has been removed.
    const Ref<FlagPlacementPoint> point = barricade->GetComponentInChildren<FlagPlacementPoint>();
    EXPECT_EQ(point->FlagWgo(), flag);

    barricade->RemoveWithData();
    RunFor(0.3f);

    const Ref<WgoDataList> stands = MainGame::GetWorldData()->GetWgoDataList("flag_stand_one_time");
    ASSERT_EQ(stands->Count(), 1) << "a stand of sticks takes the fallen flag";
    const Ref<WgoData> stand = stands->First();
    EXPECT_EQ(stand->GetGameResStr().Get(FlagStandInteractionHandler::GAME_RES_STR_KEY), flag->Data()->UniqueId().Id());
    EXPECT_FALSE(controller->IsSetAtPoint());
    EXPECT_EQ(stand->Position(), point->FlagStandSpawnPosition());

    const Ref<FlagStandInteractionHandler> standHandler =
        HandlerOf<FlagStandInteractionHandler>(GameScene::GetWgoViewGlobal(stand->UniqueId()));
    ASSERT_TRUE(standHandler);
    EXPECT_TRUE(standHandler->Interact(player));
    RunFor(0.3f);
    EXPECT_EQ(player->AttachedWgo(), flag) << "the keeper carries the flag again";
    EXPECT_EQ(MainGame::GetWorldData()->GetWgoDataList("flag_stand_one_time")->Count(), 0) << "and the sticks go";
}

// Covers the stand's cases in turn: nothing to do, planting into an empty stand, swapping, and a
// planted flag that disappears from the world.
TEST_F(BarracksPlayTest, SwappingFlagsAtAStandLeavesTheKeeperCarryingTheOldOne) {
    const Ref<Wgo> stand = Place("flag_stand", 2);
    const Ref<Wgo> held = Place("test_flag", -2);
    const Ref<Wgo> carried = Place("test_flag", -3);
    const Ref<FlagStandInteractionHandler> handler = HandlerOf<FlagStandInteractionHandler>(stand);
    ASSERT_TRUE(handler);
    EXPECT_FALSE(handler->Interact(player)) << "nothing carried and an empty stand";

    player->AttachTheFlag(held);
    EXPECT_TRUE(handler->Interact(player));
    EXPECT_EQ(handler->AssociatedFlagSGuid(), held->Data()->UniqueId());
    EXPECT_FALSE(AgentsGroupFlagController::IsInteractionLocked(held)) << "a planted flag may be taken up by itself";

    player->AttachTheFlag(carried);
    EXPECT_TRUE(handler->Interact(player));

    EXPECT_EQ(player->AttachedWgo(), held);
    EXPECT_EQ(handler->AssociatedFlagSGuid(), carried->Data()->UniqueId());
    // The old flag was free to take while it stood planted; now that the keeper carries it, it is
    // locked.
    EXPECT_TRUE(AgentsGroupFlagController::IsInteractionLocked(held));

    carried->RemoveWithData();
    RunFor(0.2f);
    EXPECT_TRUE(handler->AssociatedFlagSGuid().IsEmpty()) << "a stand whose flag is gone counts as empty";
    EXPECT_EQ(stand->Data()->GetGameResStr().Get(FlagStandInteractionHandler::GAME_RES_STR_KEY), "");
}

// The rack has three occupied seats after the fill, and all three take the field, so none was left
// without weapon or armour.
TEST_F(BarracksPlayTest, ADevelopersFillBuildsARackSeatsArmedTestFightersAndChoosesEverySquad) {
    base->SetIsMercenaryPayed(true);
    base->Dev_FillWithAllSelectedFighterContainers(true);
    RunFor(0.5f);

    ASSERT_EQ(base->fighterContainers.Count(), 1);
    const Ref<WgoData> rack = MainGame::GetWorldData()->GetWgoData(base->fighterContainers.First());
    EXPECT_EQ(rack->MainWgoPartData()->GetDockPoints(DockPointData::Availability::OnlyOccupied).Count(), 3);
    // List equality also checks order: the mercenaries' tent comes first and the rack second,
    // matching squad slots 0 and 1.
    EXPECT_EQ(base->fighterContainersSelectedForFight, (List<SGuid>{base->MercenaryContainerId(), rack->UniqueId()}));
    spawn->SpawnFromContainer(rack);
    EXPECT_EQ(spawn->Fighters().Count(), 3) << "every test fighter is armed and armoured";
    spawn->Clear();
}

// The keeper is moved beside the barracks and the scene runs for a second before the views are
// asked for.
TEST_F(BarracksPlayTest, TheBarracksStandWestOfTheYardWithTheTentItsGuardsTheDeskAndABuiltRack) {
    const Ref<WgoData> rack = BuildFirstRack();
    Seat(rack, 0, {"long_pike", "militia_armor_0"});
    player->SetPosition({-20.4f, 0, -1.2f}, true, true);
    RunFor(1);
    EXPECT_TRUE(ViewOf("fighter_container_mercenary"));
    EXPECT_TRUE(ViewOf("fight_build_desk"));
    EXPECT_TRUE(ViewOf("barracks_flag")) << "the built rack's flag shows";
    SetDrawing(Drawing::On);
    RunFor(0.3f);
    Screenshot("barracks");
}

// The guard's pikeman names the contract; the keeper pays it in coins or in stew, and only that price is taken.
TEST_F(BarracksPlayTest, TheKeeperPaysTheTownGuardsContractInCoinsOrInStewThroughTheirPikeman) {
    struct Case {
        const char* answer;
        const char* paidContract;
        int moneyLeft;
        int stewLeft;
    };
    // Both rounds start with 60 coins and 4 stews. Paying in coins takes 50 and leaves 10 with the
    // stews untouched; paying in stew takes all 4 and leaves the 60 coins.
    const Case cases[] = {{"23_guards_mercenaries_pay_1", "money_price_5", 10, 4},
                          {"23_guards_mercenaries_pay_item", "stew_price_4", 60, 0}};
    player->SetPosition({-21.5f, 0, -1.2f}, true, true);
    RunFor(1);
    const Ref<Wgo> pikeman = ViewOf("npc_town_barracks_mercenary_1");
    ASSERT_TRUE(pikeman);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    const auto askThePikeman = [&] {
        WalkUpTo(pikeman);
        ASSERT_TRUE(player->GetPlayerInteractionComponent()->HasWgoUnderInteraction());
        PressKey(KeyCode::E);
        // Answers can be on screen before they accept a press, so the wait is for both. The wait
        // is limited to 15 seconds, which is why the caller asserts the result again.
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The first round leaves the contract paid, so it is reset for the second.
        base->SetIsMercenaryPayed(false);
        keeper->SetRes("money", 60);
        keeper->GetInventory()->AddItemToInventory(New<Item>("mushroom_stew", 4));
        askThePikeman();
        ASSERT_TRUE(UIMultiAnswer::IsShowing());
        List<std::string> answers;
        OrderedSet<std::string> texts;
        Ref<UIMultiAnswerOption> chosen;
        for (const Ref<UIMultiAnswerOption>& option : UIMultiAnswer::Shown().First()->AnswerOptions()) {
            answers.Add(option->AnswerId());
            texts.Add(option->ShownText());
            if (option->AnswerId() == c.answer) chosen = option;
        }
        EXPECT_EQ(answers,
                  (List<std::string>{"23_guards_mercenaries_pay_1", "23_guards_mercenaries_pay_item", "common_leave"}));
        // The set drops duplicates, so a count of three proves that no two answers read the same.
        EXPECT_EQ(texts.Count(), 3) << "coins and stew are offered in words of their own";
        // Three answers do not fit between the pikeman's head and the day wheel, so they open below him.
        const Rect wheel = RectTransform::Of(MireUI::Get<HUD>()->Wheel()->GetSceneObject())->WorldRect();
        const Ref<UIMultiAnswerOption> top = UIMultiAnswer::Shown().First()->AnswerOptions().First();
        const Rect topAnswer = RectTransform::Of(top->GetSceneObject())->WorldRect();
        // The upper edge of the topmost answer must not reach past the lower edge of the wheel, so
        // none of the answers below it can either.
        EXPECT_LE(topAnswer.y + topAnswer.height, wheel.y);
        if (c.stewLeft == 0) {
            SetDrawing(Drawing::On);
            RunFor(0.3f);
            Screenshot("town_guard_contract");
            SetDrawing(Drawing::Skipped);
        }
        ASSERT_TRUE(chosen);
        chosen->OnItemPress();
        RunUntil([] { return !UIMultiAnswer::IsShowing(); }, 3);
        EXPECT_TRUE(base->IsMercenaryPayed());
        EXPECT_EQ(base->PaidPaymentId(), c.paidContract);
        EXPECT_EQ(keeper->GetResInt("money"), c.moneyLeft);
        EXPECT_EQ(keeper->GetInventory()->Data()->GetTotalCountInInventory("mushroom_stew"), c.stewLeft);
        // Leftover stews would spoil the next round: the 4 kept after paying in coins plus 4 new
        // ones make 8, and the stew price would leave 4 where 0 is expected.
        keeper->GetInventory()->RemoveItemById("mushroom_stew");
        // Lets the rest of the talk run out before the pikeman is asked again.
        RunFor(6);
    }
}

// Short of both prices, the keeper sees each marked red, the keys start at the answer he can give, and picking a
// price he can't pay, by its number or by Return, tells him what he lacks and takes nothing.
TEST_F(BarracksPlayTest, ThePricesTheKeeperCannotPayAreRedSayWhatHeLacksAndTheKeysStartAtAnAnswerHeCanGive) {
    player->SetPosition({-21.5f, 0, -1.2f}, true, true);
    RunFor(1);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->SetRes("money", 24);
    WalkUpTo(ViewOf("npc_town_barracks_mercenary_1"));
    PressKey(KeyCode::E);
    RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
    ASSERT_TRUE(UIMultiAnswer::IsShowing());
    const List<Ref<UIMultiAnswerOption>> options = UIMultiAnswer::Shown().First()->AnswerOptions();
    ASSERT_EQ(options.Count(), 3);
    // Collects the style names of the price figures within an answer, which are found by their
    // object names. An answer with one price gives a list of one, so the comparison below also
    // fails if a figure is absent or doubled.
    const auto priceStyles = [](const Ref<UIMultiAnswerOption>& option) {
        List<std::string> styles;
        for (const Ref<TextStyleComponent>& text : option->GetComponentsInChildren<TextStyleComponent>()) {
            const std::string name = text->GetSceneObject()->Name();
            if (name == "Amount" || name == "Count") styles.Add(text->CurrentTextStyle()->Name());
        }
        return styles;
    };
    EXPECT_EQ(priceStyles(options[0]), List<std::string>{"style_bad"}) << "24 of the 50 coins";
    EXPECT_EQ(priceStyles(options[1]), List<std::string>{"style_bad"}) << "none of the four stews";
    // An answer he can't give reads as refused: its words grey, not darkened again by a shadow on the light bubble.
    const auto answerWords = [](const Ref<UIMultiAnswerOption>& option) {
        return option->GetTransform()->Find("Middle/Label")->GetComponent<TextLabel>();
    };
    for (const int refused : {0, 1}) {
        const Ref<TextLabel> words = answerWords(options[refused]);
        // The leaving answer can be given, so its colour serves as the measure: a refused answer
        // has to differ from it.
        EXPECT_NE(words->GetColor(), answerWords(options[2])->GetColor()) << "answer " << refused;
        const Ref<TextStyle> style = words->GetComponent<TextStyleComponent>()->CurrentTextStyle();
        EXPECT_FALSE(style->FindData(MireLocBase::CurrentLang(), &TextStyleData::containsShadow))
            << "answer " << refused << " is smudged dark by " << style->Name();
    }
    EXPECT_TRUE(options[2]->IsHighlighted()) << "the keys start at leaving, the one answer he can give";
    EXPECT_FALSE(options[0]->IsHighlighted());
    SetDrawing(Drawing::On);
    RunFor(0.3f);
    Screenshot("town_guard_unpaid");

    PressKey(KeyCode::Alpha1);
    RunFor(0.5f);
    EXPECT_EQ(Thought(), Localized("answer_why_money"));
    ASSERT_TRUE(UIMultiAnswer::IsShowing()) << "the question waits for an answer he can give";
    // Down has to land on the stew answer. If it landed on the coins, Return would bring the
    // thought about money again instead of the one about missing items.
    PressKey(KeyCode::DownArrow);
    PressKey(KeyCode::Return);
    RunFor(0.5f);
    EXPECT_EQ(Thought(), Localized("player_talk_not_enough_items"));
    Screenshot("town_guard_lacks_stew");
    EXPECT_EQ(keeper->GetResInt("money"), 24);
    EXPECT_FALSE(base->IsMercenaryPayed());
    SetDrawing(Drawing::Skipped);
}

// Every guard at the tent answers the keeper who walks up to him and names the contract, and each is dressed as the
// town's guard, not as the pedlar.
TEST_F(BarracksPlayTest, EachOfTheFourGuardsAtTheTentTalksAndWearsTheGuardsLook) {
    player->SetPosition({-21.5f, 0, -1.2f}, true, true);
    RunFor(1);
    for (int guard = 1; guard <= 4; ++guard) {
        const std::string id = Format("npc_town_barracks_mercenary_{}", guard);
        SCOPED_TRACE(id);
        const Ref<Wgo> view = ViewOf(id);
        ASSERT_TRUE(view);
        const List<Ref<SpriteRenderer>> drawn = view->GetComponentsInChildren<SpriteRenderer>();
        // Renderers without a sprite are skipped, and one body sprite of the guard's set is
        // enough.
        EXPECT_TRUE(drawn.Any([](const Ref<SpriteRenderer>& part) {
            return part->sprite && part->sprite->Name().starts_with("2005_bdy");
        })) << "dressed as the guard";
        WalkUpTo(view);
        // The guards share one tent, so the test makes sure that the keeper faces this one and not
        // a neighbour.
        EXPECT_EQ(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), view);
        EXPECT_THAT(HintOver(view), testing::HasSubstr(Localized("hint_talk")));
        if (guard == 3) {
            SetDrawing(Drawing::On);
            Screenshot("town_guard_third_answers");
            SetDrawing(Drawing::Skipped);
        }
        PressKey(KeyCode::E);
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
        ASSERT_TRUE(UIMultiAnswer::IsShowing()) << "he names the contract";
        // The last answer is to leave, which pays nothing, so the next guard still has the
        // contract to name.
        UIMultiAnswer::Shown().First()->AnswerOptions().Last()->OnItemPress();
        RunUntil([] { return !UIMultiAnswer::IsShowing(); }, 3);
        RunFor(6);
    }
}

// A keeper who presses Escape while the guard names the contract means the talk, not the pause: the line is typed
// whole at once, a second Escape moves on to the answers and a third leaves them unanswered. Only then does Escape
// pause the game.
TEST_F(BarracksPlayTest, EscapeWhileTheGuardSpeaksHurriesHisLineAndLeavesTheTalkBeforeItPauses) {
    player->SetPosition({-21.5f, 0, -1.2f}, true, true);
    RunFor(1);
    const Ref<Wgo> pikeman = ViewOf("npc_town_barracks_mercenary_1");
    ASSERT_TRUE(pikeman);
    WalkUpTo(pikeman);
    PressKey(KeyCode::E);
    // Looks the bubble up afresh at each call, since the list holds weak references and a bubble
    // may go between two steps. One that is fading out counts as gone, and so does one with other
    // words; the result is then null.
    const auto hisLine = [&]() -> Ref<UISpeechBubble> {
        for (const Weak<UISpeechBubble>& bubble : UISpeechBubble::ActiveBubbles().Values()) {
            if (bubble && !bubble->IsDisappearing() && bubble->TextToDisplay() == Localized("town_guard_asks_for_pay"))
                return bubble;
        }
        return {};
    };
    // The first Escape has to fall while the line is still being typed. Pressed on a finished
    // line, it would already move on to the answers and the later steps would be one ahead.
    RunUntil([&] { return hisLine() && hisLine()->GetTextAnimator().IsAnimating(); }, 3);
    const Ref<UIGamePauseWindow> pause = MireUI::GetWindow<UIGamePauseWindow>();

    PressKey(KeyCode::Escape);
    RunFor(0.2f);
    EXPECT_FALSE(pause->IsShown()) << "Escape over a line being typed";
    ASSERT_TRUE(hisLine()) << "his line stays to be read";
    EXPECT_FALSE(hisLine()->GetTextAnimator().IsAnimating()) << "and shows whole";

    PressKey(KeyCode::Escape);
    RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 3);
    EXPECT_FALSE(pause->IsShown()) << "Escape over the whole line moves on to the question";

    PressKey(KeyCode::Escape);
    RunUntil([] { return !UIMultiAnswer::IsShowing(); }, 3);
    EXPECT_FALSE(pause->IsShown()) << "Escape over the question leaves it";
    EXPECT_FALSE(base->IsMercenaryPayed());

    // Leaving the question may still leave speech on screen, and Escape would then go to that
    // bubble. The pause is tried only once no bubble is left, or after 8 seconds.
    RunUntil([&] { return UISpeechBubble::ActiveBubbles().IsEmpty(); }, 8);
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    EXPECT_TRUE(pause->IsShown()) << "with the talk over, Escape pauses";
}

}  // namespace
}  // namespace hollowmere
