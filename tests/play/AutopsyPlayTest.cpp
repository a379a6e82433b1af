// Work at the morgue's autopsy table: laying a body down, cutting organs out and sewing them in, from every side.

#include "support/game/AutopsyPlayTest.h"

#include <gmock/gmock.h>

#include <optional>

#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/TechDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/localization/MireLoc.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/stations/UIAutopsyWindow.h"
#include "game/ui/windows/stations/UICraftSelectionOutputItemCell.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataAutopsy.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/CarriedZombie.h"
#include "support/game/DrawnOver.h"
#include "support/game/Localized.h"
#include "support/game/PlayLanguage.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// Starting the work from the setup only queues it. The organ stays in the body until the queued
// craft has run to its end, so the heart is counted once after queueing and once after the work.
TEST_F(AutopsyPlayTest, ABodyLaidOnTheTableHasItsOrganCutOutAsTheTablesNextWork) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    LearnDissection();
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table)) << "the first press lays the body down";

    const Ref<UIAutopsyWindow> window = OpenWindow();
    ASSERT_TRUE(window) << "the second press opens the autopsy";
    Screenshot("autopsy-window-body");

    Click("Slots/Heart/Cell");
    RunFor(0.2f);
    ASSERT_TRUE(StartFromSetup("extract_heart")) << "a filled slot of a corpse goes straight to the setup";
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(FirstQueuedCraft(table), "extract_heart");
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("heart"), 1) << "the heart stays in until the work is done";

    // The keeper works the table with his hands until the cut is done.
    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    HoldKey(KeyCode::F);
    // The table's queue empties when its last craft is done, so an empty queue is the sign that
    // the cut is finished. The key is held throughout, as the work goes on under the keeper's
    // hands.
    RunUntil([&] { return craft->CraftElementsQueue().IsEmpty(); }, 20);
    ReleaseKey(KeyCode::F);
    EXPECT_FALSE(craft->IsStarted());
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("heart"), 0) << "the heart is out";
    EXPECT_LT(MainGame::GetPlayerData()->GetRes("energy"), 100) << "the work costs energy";
}

// The pictures of the keeper and of the body on his shoulders, on the screen: the box round their corners.
Rect KeeperAndLoadDrawn(const Ref<Component>& keeper) {
    // Starts empty so that the first corner becomes the box by itself. Corners at (300, 200) and
    // (340, 280) give just the box between them, whereas joining them to a default Rect would draw
    // that one in as well.
    std::optional<Rect> drawn;
    for (const Ref<Renderer>& figure : FiguresOf(keeper)) {
        const Bounds bounds = figure->GetBounds();
        for (const float x : {bounds.Min().x, bounds.Max().x}) {
            for (const float y : {bounds.Min().y, bounds.Max().y}) {
                // The pictures are taken as flat: the four corners come from the bounds' extremes
                // in x and y, all at the depth of the centre. Each is projected by itself, since
                // the overlap with the arrow is judged on the screen and not in the world.
                const Vector2 corner = CameraSystem::WorldToScreenPoint({x, y, bounds.center.z}).XY();
                const Rect point = Rect::FromMinMax(corner, corner);
                drawn = drawn ? drawn->Union(point) : point;
            }
        }
    }
    // With no figure to draw, the result is a default Rect.
    return drawn.value_or(Rect{});
}

// Come with the body to the back of the table that the quest sends him to, the keeper stands where the quest's arrow
// over the table hung: it lay across his face and chest. It keeps above him and his load, pointing down at the table.
TEST_F(AutopsyPlayTest, BehindTheTableTheQuestArrowHidesNothingOfTheKeeper) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    // The arrow is attached to the table directly, so the test needs no quest to be running.
    UITutorialArrow::Instance()->Attach(table->Data());
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    // North is the greater z, so this puts him 1.4 behind the table's middle. Holding S then walks
    // him south against its back, which leaves him where a player would end up and not at a spot
    // chosen by hand.
    player->SetPosition(table->Data()->Position() + Vector3(0, 0, 1.4f), true, true);
    RunFor(0.4f);
    HoldKey(KeyCode::S);
    RunFor(0.8f);
    ReleaseKey(KeyCode::S);
    RunFor(0.2f);
    // Had he slipped round or through the table, the arrow would be checked from the wrong side,
    // so the test stops here.
    ASSERT_GT(MainGame::GetPlayerData()->Position().z, table->Data()->Position().z) << "he stands behind the table";

    SetDrawing(Drawing::On);
    const Ref<Transform> arrow = UITutorialArrow::Instance()->GetTransform()->Find("Inside");
    // Measured once, because no key is held and he stands still during the loop. The arrow moves,
    // so its box is read anew at each check.
    const Rect keeper = KeeperAndLoadDrawn(player);
    // Looks at every third frame over FRAMES_PER_SECOND frames, which catches the arrow at
    // different heights of its movement and not just at one.
    for (int frame = 0; frame < FRAMES_PER_SECOND; frame += 3) {
        Step(3);
        const Rect drawn = RectTransform::Of(arrow->GetSceneObject())->WorldRect();
        if (!drawn.Overlaps(keeper)) continue;
        ADD_FAILURE() << "the arrow " << drawn.ToString() << " over the keeper " << keeper.ToString();
        // One overlap is enough to fail. Going on would repeat the same message for the later
        // frames.
        break;
    }
    // An unturned arrow points down, so a zero angle means that it was lifted clear of him without
    // being swung aside.
    EXPECT_EQ(UITutorialArrow::Instance()->GetTransform()->LocalEulerAngles().z, 0) << "it points down at the table";
    SetDrawing(Drawing::Skipped);
    Screenshot("autopsy-arrow-over-the-keeper-behind-the-table");
}

// Come to the table from the north, behind it, the keeper lays the body down and works the cut there with F as well.
TEST_F(AutopsyPlayTest, FromBehindTheTableTheKeeperLaysTheBodyDownAndWorksIt) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    LearnDissection();
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    // Set down north of the table and then walked south into its back, so that the game itself
    // settles where he stands and faces before E is pressed.
    player->SetPosition(table->Data()->Position() + Vector3(0, 0, 1.4f), true, true);
    RunFor(0.4f);
    HoldKey(KeyCode::S);
    RunFor(0.8f);
    ReleaseKey(KeyCode::S);
    RunFor(0.2f);
    ASSERT_GT(MainGame::GetPlayerData()->Position().z, table->Data()->Position().z) << "he stands behind the table";
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table)) << "the press from behind lays the body down";
    // The window is opened from behind too, so the whole course of laying down, choosing and
    // working happens on this side.
    ASSERT_TRUE(OpenWindow());
    Click("Slots/Heart/Cell");
    RunFor(0.2f);
    ASSERT_TRUE(StartFromSetup("extract_heart"));

    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    HoldKey(KeyCode::F);
    RunUntil([&] { return craft->CraftElementsQueue().IsEmpty(); }, 20);
    ReleaseKey(KeyCode::F);
    // Checked after the work and not before it: a keeper led round to the front by F would now
    // have a smaller z than the table.
    EXPECT_GT(MainGame::GetPlayerData()->Position().z, table->Data()->Position().z) << "he worked it from behind";
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("heart"), 0) << "the heart is out";
}

// Pressed against the table's back anywhere along it, F works the queued cut from where he stands: he is never sent
// round to the front, and what the cut takes out comes to him there.
TEST_F(AutopsyPlayTest, AlongTheWholeBackOfTheTableFWorksTheCutFromBehind) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    LearnDissection();
    // The body goes straight into the table's inventory, which skips carrying and laying it down.
    // This test is about where he works.
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    const Vector3 middle = table->Data()->Position();
    player->SetPosition(middle + Vector3(0, 0, 1.4f), true, true);
    RunFor(0.4f);
    HoldKey(KeyCode::S);
    RunFor(0.8f);
    ReleaseKey(KeyCode::S);
    RunFor(0.2f);
    ASSERT_TRUE(OpenWindow());
    Click("Slots/Heart/Cell");
    RunFor(0.2f);
    ASSERT_TRUE(StartFromSetup("extract_heart"));
    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    // Counts the spots gone through to the end. The loop also stops when the queue empties, so
    // without this count a cut that finished early would leave most of the back untried and still
    // pass.
    int spots = 0;
    // The spots are -0.4, -0.24, -0.08, 0.08, 0.24 and 0.4 from the middle. The limit is 0.41 and
    // not 0.4 because adding 0.16 five times in floats may land slightly above 0.4 and drop the
    // last one.
    for (float along = -0.4f; along <= 0.41f && !craft->CraftElementsQueue().IsEmpty(); along += 0.16f, ++spots) {
        SCOPED_TRACE(testing::Message() << along << " along the back");
        // He starts a little farther out than before, at 1.6, and walks in again for each spot, so
        // every press of F begins from a fresh contact with the back.
        player->SetPosition(middle + Vector3(along, 0, 1.6f), true, true);
        RunFor(0.3f);
        HoldKey(KeyCode::S);
        RunFor(0.6f);
        ReleaseKey(KeyCode::S);
        RunFor(0.1f);
        ASSERT_GT(MainGame::GetPlayerData()->Position().z, middle.z) << "he stands behind the table";
        // A short press: sent round, he walks on to the front after the key is let go.
        HoldKey(KeyCode::F);
        // Each press does only a little of the work, so that one cut lasts over the spots.
        RunFor(0.2f);
        ReleaseKey(KeyCode::F);
        // Two seconds without any key give a walk round the table time to show. A check right
        // after the press could find him still behind it.
        RunFor(2);
        const Vector3 after = MainGame::GetPlayerData()->Position();
        EXPECT_GT(after.z, middle.z) << "F sent him round to the front, to " << after.ToString();
    }
    // There are six spots, so at most the last may be lost to the cut ending early.
    EXPECT_GE(spots, 5) << "the cut lasted for spots from end to end of the back";
    // Finishes what the short presses left of the cut, from the last spot he stood at.
    HoldKey(KeyCode::F);
    RunUntil([&] { return craft->CraftElementsQueue().IsEmpty(); }, 20);
    ReleaseKey(KeyCode::F);
    RunFor(1);
    // The two counts belong together: no heart on the ground could also mean that it was lost, and
    // one in the pockets shows where it went.
    EXPECT_EQ(DropsOf("heart"), 0) << "the heart does not lie on the ground";
    EXPECT_EQ(MainGame::GetPlayerData()->GetInventory()->Data()->GetTotalCountInInventory("heart"), 1)
        << "the heart came to his pockets";
}

// Walked into either end of the table by the keys, F works the queued cut from where he stands at that end: he is not
// sent round to the front or the back.
TEST_F(AutopsyPlayTest, AtEitherEndOfTheTableFWorksTheCutWhereHeStands) {
    // The distance from the table's middle along x at which he is set down before walking in. It
    // must lie beyond the table's end, or he would not come to it from outside.
    constexpr float OUT = 1.6f;
    constexpr float WHERE_HE_STOOD = 0.25f;  // a short step to the spot he works from
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    LearnDissection();
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    const Vector3 middle = table->Data()->Position();
    // He first goes to the front, south of the table, to open the window and queue the cut. The
    // ends are tried after that with the work already waiting.
    player->SetPosition(middle + Vector3(0, 0, -1.4f), true, true);
    RunFor(0.4f);
    HoldKey(KeyCode::W);
    RunFor(0.8f);
    ReleaseKey(KeyCode::W);
    RunFor(0.2f);
    ASSERT_TRUE(OpenWindow());
    Click("Slots/Heart/Cell");
    RunFor(0.2f);
    ASSERT_TRUE(StartFromSetup("extract_heart"));
    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    // The side is the sign of the end along x, and the key walks him inwards from there. West is
    // -1 and needs D, which moves him towards greater x; east is the mirror of it.
    struct End {
        const char* name;
        float side;
        KeyCode towards;
    };
    for (const End& end : {End{"west", -1, KeyCode::D}, End{"east", 1, KeyCode::A}}) {
        for (const float across : {0.0f, 0.3f}) {
            SCOPED_TRACE(Format("the {} end, {} m north of its middle", end.name, across));
            // One cut has to last for all four visits, two ends with two spots each. With an empty
            // queue F would have nothing to work, and his staying put would prove nothing.
            ASSERT_FALSE(craft->CraftElementsQueue().IsEmpty());
            player->SetPosition(middle + Vector3(end.side * OUT, 0, across), true, true);
            RunFor(0.3f);
            HoldKey(end.towards);
            RunFor(0.8f);
            ReleaseKey(end.towards);
            RunFor(0.1f);
            const Vector3 stood = MainGame::GetPlayerData()->Position();
            // Multiplying by the side makes outwards positive at both ends. Standing 0.9 west of
            // the middle gives -0.9 times -1, which is 0.9 and passes, while a keeper who slid
            // past the middle would give a negative number.
            ASSERT_GT((stood.x - middle.x) * end.side, 0.6f) << "he stands at its end, at " << stood.ToString();
            HoldKey(KeyCode::F);
            RunFor(0.2f);
            ReleaseKey(KeyCode::F);
            RunFor(2);
            const Vector3 after = MainGame::GetPlayerData()->Position();
            // Compared with where he stood before the press, not with the table, so that a walk to
            // the front, the back or the other end is caught alike.
            EXPECT_LT(Vector3::Distance(after, stood), WHERE_HE_STOOD)
                << "F took him from " << stood.ToString() << " to " << after.ToString();
            const Vector2 facing = MainGame::GetPlayerData()->GetDirection();
            // At the west end the table lies towards positive x, so the wanted direction is (1,
            // 0). For a direction of length one, a product above 0.7 allows about 45 degrees to
            // either side.
            EXPECT_GT(Vector2::Dot(facing, {-end.side, 0}), 0.7f) << "he works facing " << facing.ToString();
        }
    }
}

// With every pocket taken, what the cut takes out is not lost: it lies beside the table, the keeper is told why it
// did not come to him, and it comes to his pockets once he has made room and walks over it.
TEST_F(AutopsyPlayTest, WithFullPocketsTheCutOutBonesLieBesideTheTableUntilThereIsRoom) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    LearnDissection();
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    // The same inventory is used for filling, for making room and for the last count, so the three
    // agree on what the pockets hold.
    const Ref<Inventory> pockets = Progression::Player()->inventory;
    Ref<Item> filler;
    // One of each item is offered, and those that still fit go in. Different items are used
    // because equal ones could share a pocket and leave others free.
    for (const Ref<ItemDef>& definition : GameBalance::Me()->itemDefs) {
        const Ref<Item> item = New<Item>(definition->id, 1);
        // Bones are left out of the filling, since the test ends by counting exactly one in the
        // pockets and it must be the one from the body.
        if (definition->id == "bones" || !pockets->CanAddItemToInventory(item)) continue;
        pockets->AddItemToInventory(item);
        // Ends up as the last item that went in, which is the one taken out later to make room.
        filler = item;
    }
    // The filling is a single pass over the definitions and does not prove by itself that the
    // pockets are full, so that is checked before the cut.
    ASSERT_FALSE(pockets->CanAddItemToInventory(New<Item>("bones", 1))) << "no pocket is left for the bones";

    ASSERT_TRUE(OpenWindow());
    Click("Slots/Bones/Cell");
    RunFor(0.2f);
    ASSERT_TRUE(StartFromSetup("extract_bones"));
    const Ref<CraftComponent> craft = table->Data()->GetCraftComponent();
    HoldKey(KeyCode::F);
    RunUntil([&] { return craft->CraftElementsQueue().IsEmpty(); }, 20);
    ReleaseKey(KeyCode::F);
    RunFor(1.5f);
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("bones"), 0) << "the bones are out of the body";
    // Together with the count in the body this shows that the bones moved to the ground and did
    // not simply disappear.
    EXPECT_EQ(DropsOf("bones"), 1) << "they lie beside the table, not lost";
    EXPECT_EQ(ShownNotices("inventory_is_full"), 1) << "he is told that his pockets are full";
    Screenshot("autopsy-bones-beside-the-table-pockets-full");

    ASSERT_TRUE(filler);
    // Each filler was added as a single item, so removing one of the last kind takes away all that
    // the loop put in of it.
    pockets->RemoveItemById(filler->id, 1);
    ASSERT_TRUE(pockets->CanAddItemToInventory(New<Item>("bones", 1))) << "a pocket is free again";
    const Vector3 standing = MainGame::GetPlayerData()->Position();
    // He is moved three south of where he worked and then walks north with W for 1.2 seconds, so
    // that he comes over the bones on foot, as a player would.
    player->SetPosition(standing + Vector3(0, 0, -3), true, true);
    RunFor(0.5f);
    HoldKey(KeyCode::W);
    RunFor(1.2f);
    ReleaseKey(KeyCode::W);
    RunFor(1.5f);
    EXPECT_EQ(DropsOf("bones"), 0);
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("bones"), 1) << "with room made the bones come to him";
}

// The body the keeper lays down lies on the table to be seen, and goes with him when he takes it again.
TEST_F(AutopsyPlayTest, ABodyLaidOnTheTableLiesThereToSeeUntilItIsTaken) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    // Looks through the table's renderers afresh on each call, so it can be asked before, during
    // and after. A renderer may have no sprite, which is why that is checked before its name.
    const auto bodyShown = [&] {
        return table->GetComponentsInChildren<SpriteRenderer>().Any([](const Ref<SpriteRenderer>& drawn) {
            return drawn->sprite && drawn->sprite->Name() == "autopsy_table_body";
        });
    };
    // Without this first look, a body picture that was there all the time would pass the checks
    // that follow.
    EXPECT_FALSE(bodyShown()) << "an empty table";
    MainGame::GetPlayerData()->AddOverheadItem(NewBody("villager"));
    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table));
    EXPECT_TRUE(bodyShown()) << "the body lies on the table";
    Screenshot("autopsy-table-with-body");

    ASSERT_TRUE(OpenWindow());
    EXPECT_TRUE(bodyShown()) << "and stays there while the window shows it";
    // Takes the body through the window's own control, so the picture has to follow the table's
    // contents and not just the key press that laid it down.
    Click("Corpse/Take");
    RunFor(0.3f);
    EXPECT_FALSE(bodyShown()) << "taken off again";
}

// The reverse of cutting out in its timing: the organ leaves the keeper's inventory when the work
// is queued, while a cut-out organ leaves the body only at the end.
TEST_F(AutopsyPlayTest, AnEmptySlotTakesAnOrganFromTheKeepersStock) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    LearnDissection();
    // This body has no skull, so its skull slot is the empty one that leads to the picker and not
    // straight to the setup.
    table->Data()->GetInventory()->AddItemToInventory(NewBody("body_0_2"));
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->GetInventory()->AddItemToInventory(New<Item>("skull", 1));
    ASSERT_TRUE(OpenWindow());
    Screenshot("autopsy-window-missing-organs");

    Click("Slots/Skull/Cell");
    RunFor(0.2f);
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    ASSERT_TRUE(picker->IsShown()) << "an empty slot opens the organ picker";
    Screenshot("autopsy-organ-picker");
    // Cells without an item are passed over first, as there is no id to compare in them.
    const Ref<UIItemCell> skull = picker->GetComponentsInChildren<UIItemCell>().Find(
        [](const Ref<UIItemCell>& cell) { return cell->DisplayingItem() && cell->DisplayingItem()->id == "skull"; });
    ASSERT_TRUE(skull);
    skull->OnPress();
    RunFor(0.2f);
    EXPECT_FALSE(picker->IsShown());
    ASSERT_TRUE(StartFromSetup("insert_skull"));
    // He was given a single skull, so none may be left once the work stands in the queue. One
    // still here could be used a second time.
    EXPECT_EQ(keeper->GetInventory()->Data()->GetTotalCountInInventory("skull"), 0) << "exactly one skull is taken";
    EXPECT_EQ(FirstQueuedCraft(table), "insert_skull");
}

// A body whose inside is full takes no more: a skull sewn into it must not vanish.
TEST_F(AutopsyPlayTest, AnOrganThatTheBodyRefusesComesBackToTheKeeperOrLiesBesideTheTable) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(NewBody("body_0_2"));
    const Ref<Item> body = BodyOn(table);
    // Stuffs the body with brains until it refuses one. The limit of 100 keeps the loop from
    // running on for ever should the body never refuse.
    for (int filled = 0; filled < 100 && body->AddItemToInventory(New<Item>("brain", 1)); ++filled) {
    }
    // Taken after the filling and compared after the sewing, so the check holds whatever number of
    // skulls the body had to begin with.
    const int skullsInside = body->GetTotalCountInInventory("skull");
    const Ref<CraftDef> insertSkull = GameBalance::GetCraftDef("insert_skull");
    // Makes a new element for each of the two calls, so that the second does not start from one
    // already used up. Updating it by the craft's goldLevel stands in for the keeper's work at the
    // table.
    const auto finishedSewing = [&] {
        const auto element = New<CraftElement>(insertSkull, New<CraftParamsData>());
        element->Update(insertSkull->goldLevel);
        return element;
    };

    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    // The table's worker decides where a refused organ goes: with one set it returns to his
    // inventory, with none it drops beside the table. Both cases are run on the same full body.
    ASSERT_TRUE(table->Data()->TrySetWorker(MainGame::GetPlayerController()));
    // The result is asked for directly, without window or queue, since only the end of the work
    // matters here.
    WgoAutopsy::DefineResultForInsertOrganCraft(*table->Data(), insertSkull, finishedSewing());
    EXPECT_EQ(body->GetTotalCountInInventory("skull"), skullsInside);
    EXPECT_EQ(keeper->GetInventory()->Data()->GetTotalCountInInventory("skull"), 1)
        << "the keeper who works the table gets the refused skull back";
    EXPECT_TRUE(log.Contains(LogLevel::Message, "the body refused [skull"));
    RunFor(2);
    Screenshot("autopsy-organ-refused");

    table->Data()->ClearWorker();
    // Counted again just before the second call, so that the check sees only the skull this call
    // drops.
    const int dropsBefore = DropsOf("skull");
    WgoAutopsy::DefineResultForInsertOrganCraft(*table->Data(), insertSkull, finishedSewing());
    // Still the one from the first call. A second here would mean that the skull went to a keeper
    // who no longer works the table.
    EXPECT_EQ(keeper->GetInventory()->Data()->GetTotalCountInInventory("skull"), 1);
    EXPECT_EQ(DropsOf("skull"), dropsBefore + 1) << "with nobody at the table the skull lies beside it";
}

// Choosing an item from the pocket only queues the work. The body holds two coins and still has
// both after the choice; at the end of the work one comes out and one stays.
TEST_F(AutopsyPlayTest, APocketItemComesOutOnceAndLiesBesideTheTable) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    table->Data()->GetInventory()->AddItemToInventory(NewBody("body_0_2"));
    ASSERT_TRUE(OpenWindow());
    Click("Cells/Cell1");
    RunFor(0.2f);
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    ASSERT_TRUE(dialog->IsShown());
    Screenshot("autopsy-pocket-dialog");
    // Pressing the dialog's first active button closes both the dialog and the autopsy window and
    // puts the work in the queue.
    dialog->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    RunFor(0.2f);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(MireUI::GetWindow<UIAutopsyWindow>()->IsShown());
    ASSERT_EQ(FirstQueuedCraft(table), "pocket_extract");
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("old_coin"), 2) << "nothing leaves the body before the work";

    // The queued element itself is handed to the result step, because it is the one made by the
    // dialog for the chosen item. Calling the step directly saves working the table by hand.
    const Ref<CraftElementBase> element = table->Data()->GetCraftComponent()->CraftElementsQueue().First();
    WgoAutopsy::DefineResultForExtractItemFromPocketCraft(*table->Data(), GameBalance::GetCraftDef("pocket_extract"),
                                                          element);
    EXPECT_EQ(BodyOn(table)->GetTotalCountInInventory("old_coin"), 1) << "one coin comes out at the work's end";
}

// Goes through an empty table, then a body taken with free hands and then one taken with full
// hands. The window is closed and opened again in between, because the body is put into the table
// behind its back.
TEST_F(AutopsyPlayTest, TakingTheBodyEmptiesTheTableAndShowsTheEmptyPanel) {
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    ASSERT_TRUE(OpenWindow());
    Screenshot("autopsy-window-empty");
    MireUI::GetWindow<UIAutopsyWindow>()->Close();
    RunFor(0.2f);

    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    ASSERT_TRUE(OpenWindow());
    Click("Corpse/Take");
    RunFor(0.3f);
    EXPECT_FALSE(BodyOn(table));
    // The body must be on his shoulders and not merely gone from the table. The second half also
    // builds on this, as it is what fills his hands.
    EXPECT_TRUE(MainGame::GetPlayerData()->HasOverheadItem());
    EXPECT_FALSE(MireUI::GetWindow<UIAutopsyWindow>()->IsShown());

    // With the keeper's hands full the pad's key lays the body at his feet.
    table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
    ASSERT_TRUE(OpenWindow());
    ConnectPad();
    RunFor(0.2f);
    Screenshot("autopsy-window-pad");
    // He still carries the first body here, so this one cannot go to his shoulders. The table must
    // give it up all the same and the window must close.
    PressButton(PadButton::North);
    RunFor(0.3f);
    EXPECT_FALSE(BodyOn(table));
    EXPECT_FALSE(MireUI::GetWindow<UIAutopsyWindow>()->IsShown());
}

// A carried zombie is laid on the table by name, not put down as a body, and the keeper takes the same zombie up again.
TEST_F(AutopsyPlayTest, ACarriedZombieIsLaidOnTheTableByNameAndTakenUpAgain) {
    const Ref<ZombieWgoData> zombie = CarryNewZombie();
    // Kept from before the table is involved, so that its unique id can tell later whether the
    // same zombie is handled all along and not a new body like it.
    const Ref<Item> body = zombie->zombieItem;
    const Ref<Wgo> table = Table();
    ASSERT_TRUE(table);
    // The hint is not there at once after he is placed, so the test waits for some text before
    // reading it.
    RunUntil([&] { return !HintOver(table).empty(); }, 2);
    const std::string hint = HintOver(table);
    EXPECT_THAT(hint, testing::HasSubstr(Localized("hint_lay_zombie_on_table"))) << hint;
    // The name has to be the last thing in the hint, after a colon, so a hint that only speaks of
    // a body fails.
    EXPECT_THAT(hint, testing::EndsWith(": " + zombie->ShownName())) << hint;
    Screenshot("autopsy-lay-zombie");

    PressKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(BodyOn(table));
    EXPECT_EQ(BodyOn(table)->UniqueId(), body->UniqueId());
    EXPECT_FALSE(MainGame::GetPlayerData()->HasOverheadItem());
    ASSERT_TRUE(OpenWindow());
    Screenshot("autopsy-zombie-window");
    // Here the key H takes the body up from the open window, where other tests click the control
    // in it.
    PressKey(KeyCode::H);
    RunFor(0.3f);
    EXPECT_FALSE(BodyOn(table));
    ASSERT_TRUE(MainGame::GetPlayerData()->HasOverheadItem());
    EXPECT_EQ(MainGame::GetPlayerData()->OverheadItem()->UniqueId(), body->UniqueId());
    // The record is looked up by the body's id and compared with the one from the start. A zombie
    // made anew, or forgotten while it lay on the table, would not match.
    EXPECT_EQ(MainGame::GetZombieSystemData()->GetZombie(body->UniqueId()), zombie) << "the zombie is still known";
}

}  // namespace
}  // namespace hollowmere
