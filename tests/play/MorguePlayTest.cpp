#include <gmock/gmock.h>

#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/TechDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GameLogicsSystem.h"
#include "game/scripting/GameLogicsSystemData.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/hud/notifications/UIQuestNotifications.h"
#include "game/ui/hud/notifications/UITextNotifications.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UIAutopsyWindow.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UIEmbalmWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The morgue's day: the village brings a body, the keeper opens it, sews in an organ, embalms it; a second body
// goes to the crematorium.
class MorguePlayTest : public YardPlayTest {
protected:
    // The delivery that the village makes on the week's second morning; a logic fires once a frame.
    void DeliverABody() {
        for (const Ref<GameLogicData>& logic : GameLogicsSystem::Data()->gameLogics) {
            if (logic->id == "first_body_delivery" || logic->id == "lead_to_the_first_body") logic->TryExecute();
        }
        RunFor(0.1f);
    }

    static List<Ref<DropData>> LyingBodies() {
        const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
        return scene->droppedItems.FindAll([](const Ref<DropData>& drop) {
            const Ref<Item> item = drop->GetItem();
            return item && item->Definition() && item->Definition()->IsInGroup("body");
        });
    }

    static Ref<DropData> LyingBody() {
        const List<Ref<DropData>> bodies = LyingBodies();
        return bodies.IsEmpty() ? nullptr : bodies.First();
    }

    static Ref<WgoData> Pallet() { return MainGame::GetWorldData()->GetWgoData("morgue_pallet"); }
    static int BodiesOnThePallet() { return Pallet()->GetInventory()->Data()->InventoryCount(); }

    // Both of the pallet's places taken, so that the next body brought lies on the ground.
    void FillThePallet() {
        while (BodiesOnThePallet() < 2) DeliverABody();
    }

    // From the pallet's north, the side the keeper comes to along the back of the tables.
    void TakeTheBodyFromThePallet() {
        player->SetPosition(Pallet()->Position() + Vector3(0, 0, 1.3f), true, true);
        MainGame::GetPlayerData()->SetDirection({0, -1});
        RunFor(1);
        const Ref<Wgo> pallet = YardPlayTest::ViewOf("morgue_pallet");
        RunUntil([&] { return player->GetPlayerInteractionComponent()->WgoUnderInteraction() == pallet; }, 2);
        PressKey(KeyCode::E);
        RunFor(0.3f);
    }

    static Ref<DropView> ViewOf(const Ref<Item>& item) {
        Ref<DropView> view;
        for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes())
            if (scene->TryGetDropView(item, view)) return view;
        return {};
    }

    void PickUpTheBody(const Ref<DropData>& drop) {
        player->SetPosition(drop->Position() + Vector3{0, 0, 0.55f}, true, true);
        MainGame::GetPlayerData()->SetDirection({0, -1});
        RunUntil([&] { return static_cast<bool>(ViewOf(drop->GetItem())); }, 2);
        const Ref<DropView> view = ViewOf(drop->GetItem());
        RunUntil([&] { return player->GetPlayerInteractionComponent()->BigDropUnderInteraction() == view; }, 2);
        PressKey(KeyCode::E);
        RunFor(0.3f);
    }

    Ref<Wgo> GoTo(std::string_view stationId) {
        const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData(stationId);
        player->SetPosition(record->Position() + Vector3(0, 0, -1.5f), true, true);
        MainGame::GetPlayerData()->SetDirection({0, 1});
        RunFor(1);
        const Ref<Wgo> station = YardPlayTest::ViewOf(stationId);
        if (station) WalkUpTo(station);
        return station;
    }

    void Press() {
        PressKey(KeyCode::E);
        RunFor(0.3f);
    }

    void StartFromSetup() {
        const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
        ASSERT_TRUE(setup->IsShown());
        setup->StartCraftButton()->ForceOnClick();
        RunFor(0.2f);
    }

    void WorkToTheEnd(const Ref<Wgo>& station) {
        const Ref<CraftComponent> craft = station->Data()->GetCraftComponent();
        HoldKey(KeyCode::F);
        RunUntil([&] { return craft->CraftElementsQueue().IsEmpty() && !craft->IsStarted(); }, 20);
        ReleaseKey(KeyCode::F);
        RunFor(0.3f);
    }

    static Ref<Item> Carried() { return MainGame::GetPlayerData()->OverheadItem(); }
    static bool CarriesABody() {
        const Ref<Item> carried = Carried();
        return carried && !carried->IsEmpty() && carried->Definition()->IsInGroup("body");
    }
    static Ref<Item> BodyOn(const Ref<Wgo>& table) {
        return table->Data()->GetInventory()->Data()->GetInventory().Find(
            [](const Ref<Item>& item) { return item && !item->IsEmpty() && item->Definition()->IsInGroup("body"); });
    }
    static float Bodies() { return MainGame::GetPlayerData()->GetRes("cur_bodies_count"); }
};

// The table's body is 1.3 wide and 0.6 deep about its middle.
// The keeper is seldom at the morgue when the village comes, so each of the week's bodies is told of.
TEST_F(MorguePlayTest, EachOfTheWeeksDeliveriesShowsANotice) {
    const auto bodyNotices = [] {
        int count = 0;
        for (const Ref<UIBaseNotification>& shown : UINotificator::Instance()->DisplayingItems()) {
            const Ref<UISimpleTextNotification> text = As<UISimpleTextNotification>(shown);
            if (text && text->LocalizationKey() == "notice_body_delivered") ++count;
        }
        return count;
    };
    int delivered = 0;
    for (const Ref<GameLogicData>& logic : GameLogicsSystem::Data()->gameLogics) {
        if (!logic->id.ends_with("_body_delivery")) continue;
        logic->TryExecute();
        ++delivered;
        RunFor(0.2f);
        EXPECT_EQ(bodyNotices(), 1) << logic->id;
        if (delivered == 1) Screenshot("body_delivered_notice");
        RunFor(10);
    }
    EXPECT_EQ(delivered, 3);
    EXPECT_EQ(BodiesOnThePallet(), 2) << "the first two wait on the pallet";
    EXPECT_EQ(LyingBodies().Count(), 1) << "the third, with the pallet full, lies by the table";
}

// Nothing in the yard points to the morgue: the first delivery's quest puts an arrow over the pallet where the body
// waits, and once the keeper has lifted it, over the table where he lays it. Walking into the morgue does not take it
// away before he has found the body.
TEST_F(MorguePlayTest, TheFirstDeliverysArrowLeadsToThePalletThenToTheTable) {
    const Ref<WgoData> table = MainGame::GetWorldData()->GetWgoData("autopsy_table_1");
    DeliverABody();
    RunFor(0.5f);
    EXPECT_TRUE(Progression::Quests()->IsQuestInStatus("the_first_body", QuestStatus::InProgress));
    EXPECT_EQ(UITutorialArrow::Instance()->Target(), Pallet()) << "an arrow points at the pallet with the body";
    Screenshot("first_body_arrow");

    // In the morgue, between its tables and the pallet.
    player->SetPosition(Vector3(25.2f, 0, -2.4f), true, true);
    RunFor(1);
    EXPECT_EQ(UITutorialArrow::Instance()->Target(), Pallet()) << "in the morgue it still shows where the body is";

    TakeTheBodyFromThePallet();
    ASSERT_TRUE(CarriesABody());
    EXPECT_TRUE(Progression::Quests()->IsQuestInStatus("the_first_body", QuestStatus::Completed));
    EXPECT_EQ(UITutorialArrow::Instance()->Target(), table) << "with the body lifted the arrow shows the table";

    GoUpTo("autopsy_table_1");
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_FALSE(CarriesABody()) << "the body is laid on the table";
    EXPECT_FALSE(UITutorialArrow::Instance()->Target()) << "the way is found";
}

// The resurrection table's window asks for a body laid on it, and a keeper who carries the first one there straight
// from the pallet has found his way as well: the arrow over the autopsy table goes, and does not come back with the
// next morning's body.
TEST_F(MorguePlayTest, TheFirstBodyLaidOnTheResurrectionTableTakesTheArrowAway) {
    DeliverABody();
    RunFor(0.5f);
    TakeTheBodyFromThePallet();
    ASSERT_TRUE(CarriesABody());
    ASSERT_TRUE(UITutorialArrow::Instance()->Target()) << "the arrow shows the way to a table";

    GoUpTo("resurrection_table_1");
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_FALSE(CarriesABody()) << "the body is laid on the resurrection table";
    EXPECT_FALSE(UITutorialArrow::Instance()->Target()) << "the way is found";
    RunFor(1);
    EXPECT_FALSE(UITutorialArrow::Instance()->GetSceneObject()->IsActiveInHierarchy()) << "no arrow is drawn";
    Screenshot("first_body_on_the_resurrection_table");

    DeliverABody();
    RunFor(0.5f);
    TakeTheBodyFromThePallet();
    GoUpTo("autopsy_table_1");
    PressKey(KeyCode::E);
    RunFor(0.3f);
    EXPECT_FALSE(UITutorialArrow::Instance()->Target()) << "no arrow comes back";
}

// A game begun before the pallet carried its tag: the arrow still finds the pallet.
TEST_F(MorguePlayTest, InAGameSavedBeforeThePalletWasTaggedTheArrowStillFindsIt) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<WgoData> pallet = Pallet();
    ASSERT_TRUE(world->HasCache() && world->Cache()->RemoveWgoDataFromCache(pallet));
    pallet->SetCustomTag("");
    world->Cache()->AddWgoDataToCache(pallet);
    ASSERT_FALSE(world->GetWgoDataByCustomTag("morgue_pallet"));
    DeliverABody();
    RunFor(0.5f);
    EXPECT_EQ(UITutorialArrow::Instance()->Target(), pallet);
}

// The second morning continued from its save, as a player comes back to it: when the village brings its first body,
// both the body's notice and the new quest's stand in the corner, in sight, as in a game played on from the first
// night.
TEST_F(MorguePlayTest, AContinuedSecondMorningTellsOfTheFirstBodyAndItsQuest) {
    const Ref<EnvironmentData> clock = MainGame::Instance()->GetGameSave()->environmentData;
    while (clock->Day() < 2) clock->AddToDay();
    EnvironmentEngine::Instance()->SetTimeOfDay(0.29f);
    ASSERT_TRUE(SaveAndContinue());
    ASSERT_FALSE(Progression::Quests()->IsQuestInStatus("the_first_body", QuestStatus::InProgress));

    const auto questStarts = [] {
        return UINotificator::Instance()->DisplayingItems().CountIf(
            [](const Ref<UIBaseNotification>& shown) { return Is<UIQuestStartNotification>(shown); });
    };
    RunUntil([] { return Progression::Quests()->IsQuestInStatus("the_first_body", QuestStatus::InProgress); }, 120);
    RunFor(0.5f);
    Screenshot("continued_second_morning_notices");
    EXPECT_EQ(ShownNotices("notice_body_delivered"), 1);
    EXPECT_EQ(questStarts(), 1) << "the quest that leads to the morgue is told";
    const Ref<CanvasGroup> stack = UINotificator::Instance()->GetComponent<CanvasGroup>();
    EXPECT_TRUE(!stack || stack->Alpha() > 0) << "the corner's stack is in sight";
}

// Wherever the keeper is when the village brings a body, in sight of the morgue or not, behind the tables or far off,
// it waits on the pallet while the pallet has room, and nothing lies on the ground. With both its places taken the
// next lies at the table's front foot, clear of the table's top, where he picks it up.
TEST_F(MorguePlayTest, ABodyBroughtWaitsOnThePalletAndOnlyWithThePalletFullLiesAtTheTablesFoot) {
    struct KeeperSpot {
        const char* name;
        Vector3 fromTheTable;
        bool morgueInSight;
    };
    const Ref<WgoData> table = MainGame::GetWorldData()->GetWgoData("autopsy_table_1");
    for (const KeeperSpot& spot : {KeeperSpot{"far south, the morgue out of sight", {0, 0, -40}, false},
                                   KeeperSpot{"behind the table", {0, 0, 1.6f}, true},
                                   KeeperSpot{"far north, the morgue out of sight", {0, 0, 40}, false}}) {
        while (CarriesABody()) MainGame::GetPlayerData()->RemoveOverheadItem();
        Pallet()->GetInventory()->RemoveItemByGroup("body");
        for (const Ref<DropData>& lying : LyingBodies())
            MainGame::Instance()->dropSystem->RemoveDrop(lying, "RuinedTemple");
        player->SetPosition(table->Position() + spot.fromTheTable, true, true);
        RunFor(1);
        ASSERT_EQ(static_cast<bool>(YardPlayTest::ViewOf("autopsy_table_1")), spot.morgueInSight) << spot.name;

        DeliverABody();
        DeliverABody();
        EXPECT_EQ(BodiesOnThePallet(), 2) << spot.name;
        EXPECT_EQ(LyingBodies().Count(), 0) << spot.name << ": nothing on the ground while the pallet has room";

        DeliverABody();
        ASSERT_EQ(LyingBodies().Count(), 1) << spot.name;
        const Ref<DropData> body = LyingBodies().Last();
        const Vector3 offset = body->Position() - table->Position();
        // The table's top reaches from 0.3 in front of its middle to 0.8 behind it.
        EXPECT_LT(offset.z, -0.3f) << spot.name << ": lies at " << offset.ToString() << " from the table";
        EXPECT_LT(Math::Abs(offset.x), 1.0f) << spot.name << ": lies at " << offset.ToString() << " from the table";

        PickUpTheBody(body);
        EXPECT_TRUE(CarriesABody()) << spot.name;
    }
}

// The pallet gives its body to empty hands and takes a carried corpse back while it has room; neither drops anything.
TEST_F(MorguePlayTest, TheKeyLiftsABodyOffThePalletAndLaysItBack) {
    DeliverABody();
    ASSERT_EQ(BodiesOnThePallet(), 1);
    SetDrawing(Drawing::On);
    player->SetPosition(Pallet()->Position() + Vector3(0, 0, 1.3f), true, true);
    RunFor(1);
    const Ref<Wgo> pallet = YardPlayTest::ViewOf("morgue_pallet");
    ASSERT_TRUE(pallet && pallet->MainWgoPart());
    const Ref<Transform> look = pallet->MainWgoPart()->GetTransform();
    const auto showsABody = [&] { return look->Find("Default/WithBody")->GetSceneObject()->IsActiveSelf(); };
    EXPECT_TRUE(showsABody()) << "the waiting body is seen on the pallet";
    const Ref<SpriteRenderer> lying = look->Find("Default/WithBody")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(lying && lying->sprite);
    EXPECT_EQ(lying->sprite->Name(), "morgue_pallet_body") << "a body laid along the boards, not a pocket's icon";
    TakeTheBodyFromThePallet();
    ASSERT_TRUE(CarriesABody()) << "the keeper lifts the body off the pallet";
    EXPECT_EQ(BodiesOnThePallet(), 0);
    EXPECT_FALSE(showsABody()) << "an empty pallet shows no body";
    EXPECT_THAT(HintOver(pallet), testing::HasSubstr(Localized("hint_place_body")));
    Screenshot("morgue_pallet_body_lifted");
    Press();
    EXPECT_FALSE(CarriesABody());
    EXPECT_EQ(BodiesOnThePallet(), 1) << "laid back on the pallet";
    EXPECT_THAT(HintOver(pallet), testing::HasSubstr(Localized("hint_take_body")));
    EXPECT_TRUE(showsABody());
    Screenshot("morgue_pallet_body_waiting");
    SetDrawing(Drawing::Skipped);
    EXPECT_EQ(LyingBodies().Count(), 0) << "nothing fell on the ground";

    // A full pallet offers no place to a third body.
    FillThePallet();
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    RunFor(0.3f);
    EXPECT_THAT(HintOver(pallet), testing::Not(testing::HasSubstr(Localized("hint_place_body"))));
    EXPECT_EQ(BodiesOnThePallet(), 2);
}

TEST_F(MorguePlayTest, ABodyIsOpenedSewnEmbalmedAndAnotherBurns) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    GameBalance::Me()->GetDataOrNull<TechDef>("dissection")->Unlock(true);
    keeper->GetInventory()->AddItemToInventory(New<Item>("brain", 1));
    keeper->GetInventory()->AddItemToInventory(New<Item>("embalming_herbs", 1));

    DeliverABody();
    EXPECT_EQ(Bodies(), 1) << "the village brought a body";
    ASSERT_EQ(BodiesOnThePallet(), 1) << "it waits on the pallet";
    TakeTheBodyFromThePallet();
    ASSERT_TRUE(CarriesABody());

    const Ref<Wgo> autopsy = GoTo("autopsy_table_1");
    ASSERT_TRUE(autopsy);
    Press();
    EXPECT_FALSE(CarriesABody()) << "the body lies on the table";
    Press();
    ASSERT_TRUE(MireUI::GetWindow<UIAutopsyWindow>()->IsShown()) << "the next press opens the window";
    Click("Slots/Brain/Cell");
    RunFor(0.2f);
    StartFromSetup();
    WorkToTheEnd(autopsy);
    EXPECT_EQ(BodyOn(autopsy)->GetTotalCountInInventory("brain"), 0) << "the brain is out";

    Press();
    Click("Slots/Brain/Cell");
    RunFor(0.2f);
    PressInThePicker("brain");
    StartFromSetup();
    WorkToTheEnd(autopsy);
    EXPECT_EQ(BodyOn(autopsy)->GetTotalCountInInventory("brain"), 1) << "the keeper's brain is sewn in";

    Press();
    Click("Corpse/Take");
    RunFor(0.3f);
    ASSERT_TRUE(CarriesABody()) << "the keeper takes the body off the table";
    const Ref<Wgo> embalming = GoTo("embalming_table_1");
    ASSERT_TRUE(embalming);
    Press();
    Press();
    ASSERT_TRUE(MireUI::GetWindow<UIEmbalmWindow>()->IsShown());
    Click("Cells/Cell2");
    RunFor(0.2f);
    PressInThePicker("embalming_herbs");
    WorkToTheEnd(embalming);
    EXPECT_EQ(BodyOn(embalming)->GetTotalCountInInventory("embalming_herbs"), 1) << "the herbs lie in the body";

    DeliverABody();
    EXPECT_EQ(Bodies(), 2);
    TakeTheBodyFromThePallet();
    ASSERT_TRUE(CarriesABody());
    ASSERT_TRUE(GoTo("crematorium_1"));
    Press();
    EXPECT_FALSE(CarriesABody()) << "the body goes into the fire";
    EXPECT_EQ(Bodies(), 1) << "and the count falls";
    Screenshot("morgue-crematorium-burning");

    const Ref<Wgo> crematorium = YardPlayTest::ViewOf("crematorium_1");
    const Ref<CraftComponent> fire = crematorium->Data()->GetCraftComponent();
    RunUntil([&] { return fire->Status() == CraftComponentStatus::ReadyToFinishAutoCraft; }, 120);
    PressKey(KeyCode::F);  // the keeper takes the ashes out
    RunFor(0.5f);
    EXPECT_FALSE(BodyOn(crematorium)) << "nothing of the body is left to block the next one";
    EXPECT_FALSE(fire->IsStarted());
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "No data for object")) << "every recipe names what it takes";
}

// With the pallet full, a body brought lies at the foot of the table, and a second beside it, where the keeper stands
// to lay the one he carries on it: the key lays the carried one on the table and leaves the other lying, instead of
// swapping the two.
TEST_F(MorguePlayTest, TheKeyAtTheTableLaysTheCarriedBodyOnItAndLeavesTheOneLyingBesideIt) {
    FillThePallet();
    DeliverABody();
    const Ref<DropData> first = LyingBody();
    ASSERT_TRUE(first);
    const Ref<WgoData> table = MainGame::GetWorldData()->GetWgoData("autopsy_table_1");
    MainGame::Instance()->dropSystem->DropItem(NewBody("villager"), "RuinedTemple",
                                               table->Position() + Vector3(0.45f, 0, -0.75f));
    RunFor(1);
    const List<Ref<DropData>> delivered = LyingBodies();
    ASSERT_EQ(delivered.Count(), 2);
    PickUpTheBody(delivered[0]);
    const Ref<Item> carried = Carried();
    ASSERT_TRUE(CarriesABody());
    const Ref<Wgo> autopsy = GoTo("autopsy_table_1");
    ASSERT_TRUE(autopsy);
    const Ref<PlayerInteractionComponent> reach = player->GetPlayerInteractionComponent();
    EXPECT_EQ(reach->WgoUnderInteraction(), autopsy) << "the table answers, not the body beside it";
    SetDrawing(Drawing::On);
    Screenshot("morgue_table_with_a_body_at_its_foot");
    SetDrawing(Drawing::Skipped);
    Press();
    ASSERT_TRUE(BodyOn(autopsy)) << "the carried body lies on the table";
    EXPECT_EQ(BodyOn(autopsy)->UniqueId(), carried->UniqueId());
    EXPECT_FALSE(CarriesABody());
    EXPECT_EQ(LyingBodies().Count(), 1) << "the other body still lies by the table";
}

// The keeper walks up to the table's front with the arrow keys, at its middle and at both ends, carrying a body, and
// another body lies on the grass between him and the table, nearer to him than the table: the table still answers,
// and the key lays the carried body on it.
TEST_F(MorguePlayTest, WalkedUpToTheTableTheCarriedBodyGoesOnItPastTheOneLyingInFrontOfIt) {
    const Ref<WgoData> table = MainGame::GetWorldData()->GetWgoData("autopsy_table_1");
    const Ref<Wgo> autopsy = GoTo("autopsy_table_1");
    ASSERT_TRUE(autopsy);
    for (float along : {0.0f, -0.5f, 0.5f}) {
        SCOPED_TRACE(testing::Message() << along << " along the table's front");
        if (const Ref<Item> laid = BodyOn(autopsy)) autopsy->Data()->GetInventory()->RemoveItemFromInventoryByUID(laid);
        for (const Ref<DropData>& lying : LyingBodies())
            MainGame::Instance()->dropSystem->RemoveDrop(lying, "RuinedTemple");
        MainGame::Instance()->dropSystem->DropItem(NewBody("villager"), "RuinedTemple",
                                                   table->Position() + Vector3(along, 0, -0.75f));
        MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
        const Ref<Item> carried = Carried();
        player->SetPosition(table->Position() + Vector3(along, 0, -1.8f), true, true);
        RunFor(0.5f);
        Steer({0, 1});
        RunFor(1);
        Steer({0, 0});
        RunFor(0.3f);
        const Ref<PlayerInteractionComponent> reach = player->GetPlayerInteractionComponent();
        EXPECT_EQ(reach->WgoUnderInteraction(), autopsy) << "the table answers, not the body lying nearer";
        EXPECT_THAT(HintOver(autopsy), testing::HasSubstr(Localized("hint_place_body")));
        if (along == 0) {
            SetDrawing(Drawing::On);
            Screenshot("morgue_walked_up_with_a_body_lying_in_front_of_the_table");
        }
        Press();
        ASSERT_TRUE(BodyOn(autopsy)) << "the carried body lies on the table";
        EXPECT_EQ(BodyOn(autopsy)->UniqueId(), carried->UniqueId());
        EXPECT_FALSE(CarriesABody());
        EXPECT_EQ(LyingBodies().Count(), 1) << "the other body still lies in front of the table";
        if (along == 0) {
            Screenshot("morgue_the_carried_body_laid_on_the_table");
            SetDrawing(Drawing::Skipped);
        }
    }
}

}  // namespace
}  // namespace hollowmere
