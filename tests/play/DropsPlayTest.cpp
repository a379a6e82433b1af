/*
 * Runs dropped items, bodies, tech points and the river in a live game and checks the result in
 * three places: the saved records, the views in the scene and the player's data. Every test begins
 * from a new game with the player in the yard; the river tests then move him to the bank. Items
 * are dropped through the drop system or added as records straight to the scene data, then game
 * time is run so that views appear, delays pass and physics settles. Time matters throughout: a
 * check made too early or too late would see another state.
 */
#include "engine/input/KeyCode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/items/CrowNestInteractionHandler.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/RiverDumpInteractionHandler.h"
#include "game/items/drops/CrowNest.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/DropViewAtomSprite.h"
#include "game/items/drops/FlyingTechPoint.h"
#include "game/items/drops/RiverDropSystem.h"
#include "game/items/drops/RiverDropSystemData.h"
#include "game/items/drops/TechPointDrop.h"
#include "game/items/drops/TechPointsSpawner.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/rendering/sprites/SpriteUtilities.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {
namespace {

// Shared ground for the drop tests. Offsets passed to Drop are relative to the player, while tests
// that need open ground or a known distance move him first and use scene coordinates. Keys steer
// along the same axes: D walks toward +x and S toward -z.
class DropsPlayTest : public GamePlayTest {
protected:
    // The base set-up and the new game must come before the player and his data are fetched,
    // because both belong to the running game. The short run at the end lets the scene take in the
    // player's new place before a test drops anything.
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        player = MainGame::GetPlayerController();
        data = MainGame::GetPlayerData();
        RunFor(0.3f);
    }

    // Drops the items into the player's scene the way a felled tree or an emptied chest does.
    List<Ref<Item>> Drop(const std::string& itemId, int count, Vector3 offset) const {
        // DropItem fills this list with the items it really created, one for each piece in these
        // tests: two wood give two entries, three stones give three. A test that needs one stack
        // of several must build a DropData itself.
        List<Ref<Item>> dropped;
        MainGame::Instance()->dropSystem->DropItem(New<Item>(itemId, count), data->currentGameSceneId,
                                                   data->Position() + offset, dropped);
        return dropped;
    }

    // Asks every loaded scene, because a view belongs to the scene that shows it. An empty result
    // means that no view exists for the item, so tests also use it to prove that a drop is gone.
    // The match is by item, so a view must be asked for again after its item was lifted and put
    // down.
    static Ref<DropView> ViewOf(const Ref<Item>& item) {
        Ref<DropView> view;
        for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes())
            if (scene->TryGetDropView(item, view)) return view;
        return {};
    }

    // Counts pieces over the whole inventory, not stacks, so a test can compare it with the number
    // it dropped.
    int InInventory(const std::string& itemId) const {
        return data->inventory->Data()->GetTotalCountInInventory(itemId);
    }

    // Looked up on every call by the player's current scene, so that a test which saves and
    // continues reads the records of the running game and not those it held before.
    Ref<GameSceneData> SceneData() const {
        return MainGame::GetWorldData()->GetGameSceneDataById(data->currentGameSceneId);
    }

    Ref<PlayerController> player;
    Ref<PlayerData> data;
};

TEST_F(DropsPlayTest, DropsInTheYardFallSettleAndShowTheirCounts) {
    SetDrawing(Drawing::On);
    const List<Ref<Item>> logs = Drop("wood", 2, {2, 0, -2});
    Drop("stone", 7, {-2.5f, 0, 1.5f});
    RunFor(2.5f);
    ASSERT_EQ(logs.Count(), 2);
    for (const Ref<Item>& log : logs) {
        const Ref<DropView> view = ViewOf(log);
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->IsSettled()) << "a log comes to rest";
        EXPECT_LT(Vector3::Distance(view->GetTransform()->Position(), view->Data()->Position()), 1e-4f)
            << "the saved place follows the view";
    }
    // Both logs were dropped at one offset, so the gap between them has to come from the drop
    // itself.
    EXPECT_GT(
        Vector3::Distance(ViewOf(logs[0])->GetTransform()->Position(), ViewOf(logs[1])->GetTransform()->Position()),
        0.5f)
        << "the second log lands beside the first";
    Screenshot("drops_in_the_yard");
}

// A continued game finds its drops where they lay and at rest, not placed and hopping anew; one that was still in the
// air when the game was saved comes down.
TEST_F(DropsPlayTest, AContinuedGameFindsItsDropsWhereTheyLay) {
    Drop("stone", 3, {2, 0, -2});
    Drop("wood", 1, {-2, 0, -2});
    Drop("plank", 2, {2.5f, 0, 1.5f});
    RunFor(2.5f);
    // Ids and positions are copied out as values, since they are what can be compared after the
    // game has been left and loaded again.
    OrderedMap<SGuid, Vector3> lying;
    for (const Ref<DropData>& drop : SceneData()->droppedItems) lying.Set(drop->UniqueId(), drop->Position());
    // Six pieces were dropped, but stones lying close together may have merged. Three is the least
    // that can remain, one record for each of the three item ids.
    ASSERT_GE(lying.Count(), 3);
    // Added as a bare record in the air, with no time run before the save, so it is saved while
    // still hanging.
    const Ref<DropData> hanging =
        SceneData()->AddDrop(New<Item>("stone", 1), data->Position() + Vector3{-3.5f, 1.5f, 1.5f});
    Vector3 ground;
    ASSERT_TRUE(SpecialPhysicsCastUtils::TrySnapDropPosToTopmostGround(hanging->Position(), ground));
    // The height must be well above the 0.1 tolerance used at the end, otherwise a drop that never
    // fell could pass for one that did.
    ASSERT_GT(hanging->Position().y - ground.y, 0.4f);

    ASSERT_TRUE(SaveAndContinue());
    // Searches the current scene data at the time of the call, so after the load it finds the
    // loaded record by its id. It gives an empty reference when the drop did not survive.
    const auto found = [&](const SGuid& id) {
        return SceneData()->droppedItems.Find([&](const Ref<DropData>& drop) { return drop->UniqueId() == id; });
    };
    for (const auto& [id, position] : lying) {
        const Ref<DropData> drop = found(id);
        ASSERT_TRUE(drop);
        EXPECT_LT(Vector3::Distance(drop->Position(), position), 0.01f) << drop->Id() << " was moved";
        const Ref<DropView> view = ViewOf(drop->GetItem());
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->IsSettled()) << drop->Id() << " lies still";
        // Full scale right after the load shows that the appearing animation was not started
        // again.
        EXPECT_EQ(view->GetTransform()->LocalScale(), Vector3::ONE) << "no pop as it appears";
    }
    const Ref<DropData> fell = found(hanging->UniqueId());
    ASSERT_TRUE(fell);
    // The view may not exist in the first moments, so its presence is tested before it is asked
    // whether it has settled.
    RunUntil([&] { return ViewOf(fell->GetItem()) && ViewOf(fell->GetItem())->IsSettled(); }, 3);
    EXPECT_NEAR(fell->Position().y, ground.y, 0.1f) << "nothing held it up in the air";
}

TEST_F(DropsPlayTest, WalkingUpToSmallDropsPullsThemInAfterTheirDelay) {
    const int before = InInventory("stone");
    const List<Ref<Item>> stones = Drop("stone", 3, {1.0f, 0, 0});
    ASSERT_EQ(stones.Count(), 3);
    // Shorter than the pickup delay, which ends between 0.4 and 0.7 seconds after the drop, as the
    // paused test below pins down.
    RunFor(0.4f);
    EXPECT_EQ(InInventory("stone"), before) << "nothing is picked up before the delay";
    HoldKey(KeyCode::D);
    RunUntil([&] { return InInventory("stone") == before + 3; }, 4);
    ReleaseKey(KeyCode::D);
    // The pieces must leave the ground as well as enter the inventory; a record left behind would
    // let the same stones be collected twice.
    EXPECT_TRUE(
        SceneData()->droppedItems.FindAll([](const Ref<DropData>& drop) { return drop->Id() == "stone"; }).IsEmpty());
}

TEST_F(DropsPlayTest, WhilePausedANewDropNeitherMergesNorCanBePickedUp) {
    // The pause comes before the drop, so none of the drop's delays can have begun to run when the
    // second below passes.
    MainGame::SetIsGamePaused(true);
    const List<Ref<Item>> stones = Drop("stone", 1, {1.5f, 0, 1.5f});
    RunFor(1);
    const Ref<DropView> view = ViewOf(stones[0]);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->IsCollectDelayed() && !view->CanBeMerged()) << "the delays wait for the game";
    MainGame::SetIsGamePaused(false);
    // The two delays end at different times: after 0.4 seconds of unpaused time the drop may merge
    // but may not yet be collected, and after 0.7 seconds both are over. Changing either delay
    // past these points breaks the test.
    RunFor(0.4f);
    EXPECT_TRUE(view->CanBeMerged());
    EXPECT_TRUE(view->IsCollectDelayed());
    RunFor(0.3f);
    EXPECT_FALSE(view->IsCollectDelayed());
}

TEST_F(DropsPlayTest, OnlyADropThatShowsACountHoldsAText) {
    // Puts the player nearly five units from the stone, so that he does not collect it while its
    // text is being checked.
    player->SetPosition({-4, 0, -3}, true, true);
    const Ref<DropData> drop = New<DropData>(New<Item>("stone", 1), Vector3{0, 0, -0.3f}, data->currentGameSceneId);
    SceneData()->AddDrop(drop);
    RunFor(0.2f);
    const Ref<DropView> view = ViewOf(drop->GetItem());
    ASSERT_TRUE(view);
    const Ref<DropViewAtomSprite> atom = As<DropViewAtomSprite>(view->ActiveAtom());
    ASSERT_TRUE(atom);
    EXPECT_FALSE(atom->GetSpriteText()) << "a single stone shows no count";
    // Changing the count alone is not enough: the view follows when the record announces the
    // change. No time is run in between, so the text has to appear and vanish within the call
    // itself.
    drop->GetItem()->SetCount(2);
    drop->NotifyCountChanged();
    // Held past the next change on purpose, so the text object can still be examined once the atom
    // has let go of it.
    const Ref<SpriteText> text = atom->GetSpriteText();
    ASSERT_TRUE(text);
    drop->GetItem()->SetCount(1);
    drop->NotifyCountChanged();
    EXPECT_FALSE(atom->GetSpriteText());
    EXPECT_FALSE(text->GetSceneObject()->IsActiveSelf()) << "the text went back to its pool";
}

TEST_F(DropsPlayTest, AFullInventoryStopsTheDropsShowsTheNoticeOnceAndLeavesThemLying) {
    while (data->inventory->CanAddItemToInventory("axe", 1)) data->inventory->AddItemToInventory(New<Item>("axe"));
    // With no room for one more axe there is no free place for a stone either. A new game holds no
    // stones, as the next test asserts, so there is no open stack for them to join.
    const List<Ref<Item>> stones = Drop("stone", 2, {1.2f, 0, 0});
    // Waits out the pickup delay first, so what stops the stones afterwards is the full inventory
    // and not the delay.
    RunFor(0.8f);
    HoldKey(KeyCode::D);
    RunFor(0.8f);
    ReleaseKey(KeyCode::D);
    RunFor(0.5f);
    for (const Ref<Item>& stone : stones) {
        if (stone->Count() == 0) continue;  // joined the other stack
        const Ref<DropView> view = ViewOf(stone);
        ASSERT_TRUE(view);
        EXPECT_FALSE(view->IsDespawning()) << "the stone stays on the ground";
        EXPECT_TRUE(view->IsAutoCollectBlocked());
    }
    // Two stones may each be refused during the walk, yet the player is told once.
    EXPECT_EQ(ShownNotices("inventory_is_full"), 1) << "the notice shows once";
}

TEST_F(DropsPlayTest, ADropLargerThanTheRoomLeftGivesWhatFitsAndLeavesTheRestLying) {
    const int stack = GameBalance::Me()->GetData<ItemDef>("stone")->stackCount;
    // Guards the arithmetic below: with a stack of 2 or less, the started stack would be empty or
    // negative.
    ASSERT_GT(stack, 2);
    // The stones go in before the axes so that their started stack has a place; the axes then fill
    // whatever is left. The only room for stone is the two missing from that stack. With a stack
    // of 10, 8 are held, 2 of the 5 dropped fit and 3 stay.
    data->inventory->AddItemToInventory(New<Item>("stone", stack - 2));
    while (data->inventory->CanAddItemToInventory("axe", 1)) data->inventory->AddItemToInventory(New<Item>("axe"));
    ASSERT_EQ(InInventory("stone"), stack - 2);
    // One record of five, built by hand, because Drop would scatter five single stones and no
    // stack would have to be split.
    const Ref<DropData> stones =
        New<DropData>(New<Item>("stone", 5), data->Position() + Vector3{1.2f, 0, 0}, data->currentGameSceneId);
    SceneData()->AddDrop(stones);
    RunFor(0.8f);
    HoldKey(KeyCode::D);
    RunFor(0.8f);
    ReleaseKey(KeyCode::D);
    RunFor(0.5f);
    EXPECT_EQ(InInventory("stone"), stack) << "the two that fit are taken";
    EXPECT_EQ(stones->Count(), 3) << "and the three left lie on the ground";
    EXPECT_TRUE(ViewOf(stones->GetItem()));
}

TEST_F(DropsPlayTest, TwoNearbyStacksOfOneItemMergeAndShowTheSum) {
    SetDrawing(Drawing::On);
    player->SetPosition({-4, 0, -3}, true, true);
    RunFor(0.2f);
    const Ref<DropData> first = New<DropData>(New<Item>("stone", 2), Vector3{0, 0, -0.3f}, data->currentGameSceneId);
    const Ref<DropData> second =
        New<DropData>(New<Item>("stone", 3), Vector3{0.5f, 0, -0.3f}, data->currentGameSceneId);
    SceneData()->AddDrop(first);
    SceneData()->AddDrop(second);
    // The later stack takes in the earlier one, 2 + 3 = 5, so its record is the one to watch. They
    // lie half a unit apart, and the player stands far enough away not to collect them first.
    RunUntil([&] { return second->Count() == 5; }, 3);
    const Ref<DropView> view = ViewOf(second->GetItem());
    ASSERT_TRUE(view);
    const Ref<DropViewAtomSprite> atom = As<DropViewAtomSprite>(view->ActiveAtom());
    ASSERT_TRUE(atom && atom->GetSpriteText());
    EXPECT_EQ(atom->GetSpriteText()->GetComponentsInChildren<SpriteRenderer>().Count(), 1) << "one digit: 5";
    EXPECT_FALSE(ViewOf(first->GetItem())) << "the emptied stack is gone";
    Screenshot("merged_stack");
}

// On open ground: standing against a station, the keeper's key goes to the station whichever way he faces.
TEST_F(DropsPlayTest, ALogLiftedAndPutDownAgainIsKickedByWalkingIntoIt) {
    player->SetPosition({-4, 0, -3}, true, true);
    RunFor(0.2f);
    const List<Ref<Item>> logs = Drop("wood", 1, {0, 0, -1.5f});
    RunFor(1.5f);
    const Ref<DropView> lying = ViewOf(logs[0]);
    ASSERT_TRUE(lying);
    // Stands just on the +z side of the log and faces -z, toward it. Direction has two parts, x
    // and z, so {0, -1} means -z.
    player->SetPosition(lying->Data()->Position() + Vector3{0, 0, 0.55f}, true, true);
    data->SetDirection({0, -1});
    // The key acts on whatever is under interaction, so it is pressed only once this log has
    // become the target.
    RunUntil([&] { return player->GetPlayerInteractionComponent()->BigDropUnderInteraction() == lying; }, 2);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    // The very same item travels from the ground to the shoulders and back, which is why it can be
    // used below to find the new view.
    ASSERT_EQ(data->OverheadItem(), logs[0]);
    PressKey(KeyCode::E);
    RunFor(1.0f);
    EXPECT_FALSE(data->HasOverheadItem()) << "the second press puts it down";
    const Ref<DropView> putDown = ViewOf(logs[0]);
    ASSERT_TRUE(putDown);
    // Taken after the log has had a second to come down, so the movement measured below is the
    // kick and not the fall.
    const Vector3 rested = putDown->GetTransform()->Position();
    HoldKey(KeyCode::S);
    RunUntil([&] { return Vector3::Distance(putDown->GetTransform()->Position(), rested) > 0.3f; }, 3);
    ReleaseKey(KeyCode::S);
}

TEST_F(DropsPlayTest, WalkingIntoALogKicksItAway) {
    const List<Ref<Item>> logs = Drop("wood", 1, {1.2f, 0, 0});
    RunFor(1.5f);
    const Ref<DropView> view = ViewOf(logs[0]);
    ASSERT_TRUE(view);
    // Measured from the place of rest, so that landing beside the drop point is not mistaken for a
    // kick. The log lies on the +x side and the player walks that way, so it must move toward +x.
    const Vector3 rested = view->GetTransform()->Position();
    HoldKey(KeyCode::D);
    RunUntil([&] { return Vector3::Distance(view->GetTransform()->Position(), rested) > 0.3f; }, 3);
    ReleaseKey(KeyCode::D);
    EXPECT_GT(view->GetTransform()->Position().x, rested.x) << "pushed away from the player";
}

TEST_F(DropsPlayTest, ABodyInReachShowsItsHintAndTheKeyLiftsItOntoTheShoulders) {
    SetDrawing(Drawing::On);
    const List<Ref<Item>> bodies = Drop("body_corpse", 1, {0, 0, -1.5f});
    RunFor(1.5f);
    const Ref<DropView> view = ViewOf(bodies[0]);
    ASSERT_TRUE(view);
    player->SetPosition(view->Data()->Position() + Vector3{0, 0, 0.55f}, true, true);
    data->SetDirection({0, -1});
    RunUntil([&] { return player->GetPlayerInteractionComponent()->BigDropUnderInteraction() == view; }, 2);
    EXPECT_FALSE(view->BubbleDrawableWidgets().IsEmpty()) << "the hint to pick it up";
    Screenshot("a_body_in_reach");
    PressKey(KeyCode::E);
    RunFor(0.3f);
    EXPECT_EQ(data->OverheadItem(), bodies[0]);
    Screenshot("a_body_on_the_shoulders");
}

TEST_F(DropsPlayTest, ACorpseRotsOnlyWhileNobodySeesItAndLeavesAGrave) {
    // The count is raised by hand so that there is a body to take off when the corpse rots away.
    // From 0 it goes to 1 here and must be back at 0 at the end.
    data->AddRes("cur_bodies_count", 1);
    const float bodies = data->GetRes("cur_bodies_count");
    const List<Ref<Item>> dropped = Drop("body_corpse", 1, {2, 0, -2});
    RunFor(1);
    const Ref<DropView> view = ViewOf(dropped[0]);
    ASSERT_TRUE(view);
    const Ref<DropData> corpse = view->Data();
    EXPECT_GT(corpse->AutoDestroyTimer(), 0) << "a corpse starts to rot when it is dropped";
    // Cuts the wait short. The second that follows is twice the time left, so a timer that ran
    // while the corpse was in view would have expired; the exact comparison shows it did not move
    // at all.
    corpse->SetAutoDestroyTimer(0.5f);
    RunFor(1);
    EXPECT_FLOAT_EQ(corpse->AutoDestroyTimer(), 0.5f) << "not while it is in view";

    player->SetPosition({-97.5f, 0, -76.6f}, true, true);  // inside the hut, far from the yard
    // The record is held here, so it can still be asked about its removal after its view is out of
    // sight.
    RunUntil([&] { return corpse->IsRemoving(); }, 3);
    EXPECT_EQ(data->GetRes("cur_bodies_count"), bodies - 1);
    const auto isGrave = [](const Ref<WgoData>& wgo) { return wgo->id == "body_drop_grave_object"; };
    EXPECT_TRUE(SceneData()->wgoDataList.Any(isGrave)) << "a grave stands where it lay";
}

TEST_F(DropsPlayTest, TechPointsSprayFlyToTheCounterAndCountExactlyOnce) {
    const float redBefore = data->GetRes("tech_red");
    const float blueBefore = data->GetRes("tech_blue");
    // Red points come as an item and blue ones through the call for points, so both ways in are
    // covered. The last three arguments of DropTechPoints are the red, green and blue amounts.
    ASSERT_TRUE(MainGame::Instance()->dropSystem->DropItem(New<Item>("orb_tech_red", 3), data->currentGameSceneId,
                                                           data->Position() + Vector3{2, 0, 0}));
    MainGame::Instance()->dropSystem->DropTechPoints(data->Position() + Vector3{-2, 0, 0}, 0, 0, 2);
    // Points are sprayed out over time, so the record is complete only when no spawner is left.
    // The list may hold references whose object is gone, which is why each one is tested. Then 3
    // red and 2 blue make 5.
    RunUntil([&] { return !TechPointsSpawner::ActiveSpawners().Any([](const auto& s) { return s.Get(); }); }, 3);
    EXPECT_EQ(SceneData()->techPointDrops.Count(), 5) << "every point lies in the scene's record";
    SetDrawing(Drawing::On);
    Screenshot("tech_points_on_the_ground");
    // Adds up the points in the air over all names, since the counter is kept separately for each.
    const auto inFlight = [] {
        int flying = 0;
        for (const auto& [name, count] : FlyingTechPoint::FlyingTechPointsCountByName()) flying += count;
        return flying;
    };
    RunUntil([&] { return inFlight() > 0; }, 5);
    RunFor(0.5f);
    EXPECT_GT(inFlight(), 0) << "collected points fly to the counter before they count";
    Screenshot("tech_points_flying_to_the_counter");
    RunFor(1.0f);
    Screenshot("tech_points_counted");
    SetDrawing(Drawing::Skipped);
    RunUntil([&] { return data->GetRes("tech_red") == redBefore + 3 && data->GetRes("tech_blue") == blueBefore + 2; },
             10);
    // The totals were already right; this extra second would expose a point that is counted again
    // later.
    RunFor(1);
    EXPECT_EQ(data->GetRes("tech_red"), redBefore + 3);
    EXPECT_EQ(data->GetRes("tech_blue"), blueBefore + 2);
    EXPECT_TRUE(SceneData()->techPointDrops.IsEmpty());
}

TEST_F(DropsPlayTest, GoingToSleepGathersEveryPointAndResourceLeft) {
    player->SetPosition({-6, 0, -6}, true, true);
    RunFor(0.2f);
    const float greenBefore = data->GetRes("tech_green");
    // About 25 units from the player, so the points have to be brought to him by the gathering
    // call below and not by standing near them.
    MainGame::Instance()->dropSystem->DropTechPoints(Vector3{14, 0, 10}, 0, 4, 0);
    RunFor(0.2f);
    MainGame::Instance()->dropSystem->CollectAllGameResDropsToPlayer(1);
    RunFor(2.5f);
    EXPECT_EQ(data->GetRes("tech_green"), greenBefore + 4);
    EXPECT_TRUE(SceneData()->techPointDrops.IsEmpty());
}

TEST_F(DropsPlayTest, TheCrowsNestOpensWhileItHoldsSomethingAndTakesNothingIn) {
    Ref<Wgo> nest;
    for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>())
        if (view->Data() && view->Data()->id == "crow_nest") nest = view;
    ASSERT_TRUE(nest);
    const Ref<CrowNestInteractionHandler> handler = As<CrowNestInteractionHandler>(nest->InteractionHandler());
    ASSERT_TRUE(handler);
    // Interact is reached only when HasInteraction is false, so this checks that a direct call is
    // refused too, not just that no hint is offered.
    EXPECT_FALSE(handler->HasInteraction(player) || handler->Interact(player)) << "an empty nest offers nothing";
    EXPECT_TRUE(handler->GetInteractionInfos().IsEmpty());

    ASSERT_TRUE(CrowNest::TryAddItem("stone", 2));
    EXPECT_TRUE(handler->HasInteraction(player));
    EXPECT_EQ(handler->GetInteractionInfos().list.Count(), 1);
    ASSERT_TRUE(handler->Interact(player));
    RunFor(0.2f);
    EXPECT_TRUE(MireUI::GetWindow<UIChestWindow>()->IsShown());
    // Checked with the window open: the nest shares the chest window, so the block has to sit on
    // its inventory.
    EXPECT_TRUE(nest->Data()->GetInventory()->BlocksPlayerItemInsert()) << "the player cannot put anything in";
    MireUI::GetWindow<UIChestWindow>()->Close();
}

// Adds the river and its handler to the drop fixture. Bodies are put on the player's shoulders
// directly, without a drop on the ground, and thrown through the handler.
class RiverPlayTest : public DropsPlayTest {
protected:
    // The player stands on the bank of the stream by the grove.
    void SetUp() override {
        DropsPlayTest::SetUp();
        player->SetPosition({-23.9f, 0, 1.8f}, true, true);
        data->SetDirection({-1, 0});
        // The river's object may not be there at once after the player is moved, so the search is
        // repeated, and its result is stored by the condition itself.
        RunUntil([&] { return (river = StreamRiver()) != nullptr; }, 3);
        handler = As<RiverDumpInteractionHandler>(river->InteractionHandler());
    }

    static Ref<Wgo> StreamRiver() {
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>())
            if (view->Data() && view->Data()->id == "river_dump") return view;
        return nullptr;
    }

    // Raises the body count along with the load, because a throw takes one off. A count read after
    // this call includes the carried body.
    Ref<Item> CarryABody() {
        const Ref<Item> body = New<Item>("body_corpse");
        data->AddRes("cur_bodies_count", 1);
        data->AddOverheadItem(body);
        RunFor(0.1f);
        return body;
    }

    // Finds the record by the item object itself, which holds only within one running game. After
    // a load the item is another object and has to be matched by its unique id. An empty result
    // means the body has left the river.
    Ref<RiverFloatingDropData> Floating(const Ref<Item>& body) const {
        const Ref<RiverDropSystemData> rivers = MainGame::Instance()->GetGameSave()->riverDropSystemData;
        return rivers->floatingDrops.Find([&](const auto& record) { return record->item == body; });
    }

    Ref<Wgo> river;
    Ref<RiverDumpInteractionHandler> handler;
};

TEST_F(RiverPlayTest, AThrownBodyArcsInFloatsAlongEachSplineAndIsGone) {
    SetDrawing(Drawing::On);
    ASSERT_TRUE(handler);
    EXPECT_FALSE(handler->HasInteraction(player)) << "nothing to throw";
    const Ref<Item> body = CarryABody();
    const float bodies = data->GetRes("cur_bodies_count");
    ASSERT_TRUE(handler->HasInteraction(player));
    EXPECT_EQ(handler->GetInteractionInfos().list.Count(), 1);
    Screenshot("carrying_a_body_to_the_river");

    ASSERT_TRUE(handler->Interact(player));
    EXPECT_FALSE(data->HasOverheadItem());
    EXPECT_EQ(data->GetRes("cur_bodies_count"), bodies - 1);
    const Ref<RiverFloatingDropData> record = Floating(body);
    ASSERT_TRUE(record);
    // The river system keeps its own views and finds them by the item's id, apart from the drop
    // views of the scenes.
    const Ref<DropView> view = MainGame::Instance()->riverDropSystem->ViewOf(body->UniqueId());
    ASSERT_TRUE(view && view->IsRiverDump());
    const float throwHeight = view->GetTransform()->Position().y;

    RunFor(0.2f);
    EXPECT_GT(view->GetTransform()->Position().y, throwHeight - 0.5f) << "in the air on its arc";
    RunFor(0.5f);
    Screenshot("a_body_floating_down_the_river");
    RunUntil([&] { return record->splineIndex == 1; }, 10);
    EXPECT_LT(record->t, 0.5f) << "the chute starts at its beginning";
    // The record goes first; the view is still held here and can be seen on its way out.
    RunUntil([&] { return !Floating(body); }, 5);
    EXPECT_TRUE(view->IsDespawning()) << "the body is gone at the end of the last spline";
}

TEST_F(RiverPlayTest, ABodyTakesEachSplineAtItsSpeedAndStartsTheNextAtItsBeginning) {
    const Ref<RiverFloatingDropData> record = New<RiverFloatingDropData>();
    record->item = New<Item>("body_corpse");
    record->worldId = "NorthRuinedTemple";  // a scene without the player: no view, the record moves all the same
    // The first spline is travelled at flowSpeed and the second at fallSpeed, and t is the
    // fraction of the current one: 30 units at 1.5 take 20 seconds, 8 units at 4 take 2.
    record->splineWorldLengths = {30, 8};
    record->flowSpeed = 1.5f;
    record->fallSpeed = 4;
    MainGame::Instance()->GetGameSave()->riverDropSystemData->floatingDrops.Add(record);
    const Ref<RiverDropSystem> rivers = MainGame::Instance()->riverDropSystem;

    // The update is called by hand with no game time run between, so the sums are exact: 19.8 ×
    // 1.5 / 30 = 0.99.
    rivers->CustomUpdate(19.8f);
    EXPECT_EQ(record->splineIndex, 0);
    EXPECT_NEAR(record->t, 0.99f, 1e-4f);
    // This would bring t to 0.99 + 6.3 × 1.5 / 30 = 1.305. The part beyond 1 is not carried over,
    // or the body could skip the chute in one long step.
    rivers->CustomUpdate(6.3f);  // far past the end of the flow spline
    EXPECT_EQ(record->splineIndex, 1);
    EXPECT_EQ(record->t, 0) << "what passed the end is dropped";
    rivers->CustomUpdate(1.9f);
    EXPECT_TRUE(Floating(record->item)) << "still in the chute after 1.9 of its 2 seconds";
    // The chute stands at 1.9 × 4 / 8 = 0.95 and this adds 0.1, which passes its end and removes
    // the record.
    rivers->CustomUpdate(0.2f);
    EXPECT_FALSE(Floating(record->item)) << "gone at the end of the last spline";
}

TEST_F(RiverPlayTest, AFloatingBodyGoesOnFromItsPlaceAfterASaveAndLoad) {
    const Ref<Item> body = CarryABody();
    ASSERT_TRUE(handler->Interact(player));
    RunFor(1.0f);
    // Copied as a number before the game is left, to compare with the loaded record.
    const float savedT = Floating(body)->t;
    const Ref<SaveSlotData> slot = MainGame::Instance()->saveSlotData;
    SaveAsOnWaking(slot, MainGame::Instance()->gameSave);
    ReturnToMenu();

    Ref<GameSave> loaded;
    // The callback has to run before Load returns, since the result is needed on the next line.
    SaveSystem::Load(slot, {Unowned, [&](Ref<GameSave> save) { loaded = save; }});
    ASSERT_TRUE(loaded);
    ContinueGame(slot, loaded);
    const Ref<RiverFloatingDropData> record = loaded->riverDropSystemData->floatingDrops.Find(
        [&](const auto& candidate) { return candidate->UniqueId() == body->UniqueId(); });
    ASSERT_TRUE(record);
    // Not an exact match, because the body floats on as soon as the continued game runs.
    EXPECT_GE(record->t, savedT) << "it goes on from where it was";
    // The record is there from the load, while the view is made only once the river system runs in
    // the scene, so it is waited for.
    RunUntil([&] { return MainGame::Instance()->riverDropSystem->ViewOf(body->UniqueId()) != nullptr; }, 5);
}

}  // namespace
}  // namespace hollowmere
