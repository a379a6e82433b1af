/*
 * Plays the game and checks that what stands in the scene follows the world's records: parts load
 * near the player, return to a pool when their object is hidden, far away or felled, and take up
 * the recorded state when they come back. Except in the shed test, StartNearTheTrees runs first
 * and fills the record and the view that the fixture's helpers read. A test then changes a record
 * or a view and looks at the scene, the drops or the pixels of a screenshot. The shed test has its
 * own start and goes through a save and a load.
 */
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/player/PlayerController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/bubbles/HpBarWidgetData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WsoData.h"
#include "game/world/objects/ConstructorPart.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/Wso.h"
#include "support/game/GamePlayTest.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {
namespace {

class WorldObjectPlayTest : public GamePlayTest {
protected:
    void StartNearTheTrees() {
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        tree = FirstRecord("tree");
        ASSERT_TRUE(tree);
        // About 3.5 units from the tree (2.5 along x and along z). The view is looked up only
        // after a second spent here, since objects show their parts near the player.
        MainGame::GetPlayerController()->GetTransform()->SetPosition(tree->Position() + Vector3(2.5f, 0, 2.5f));
        RunFor(1);
        view = GameScene::GetWgoViewGlobal(tree->UniqueId());
        ASSERT_TRUE(view);
    }

    static Ref<GameSceneData> Temple() { return MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple"); }

    // Gives null when no record has the id; with several, the first in the scene's list is taken,
    // so repeated calls mean the same object while the list stays as it is.
    static Ref<WgoData> FirstRecord(std::string_view id) {
        return Temple()->wgoDataList.Find([&](const Ref<WgoData>& record) { return record->id == id; });
    }

    // Adds up the counts and not the drops: one drop of two wood and two drops of one both give 2.
    static int WoodOnTheGround() {
        int wood = 0;
        for (const Ref<DropData>& drop : Temple()->droppedItems)
            wood += drop->GetItem()->id == "wood" ? drop->Count() : 0;
        return wood;
    }

    // Goes through the view's main part, so it may be called only while the parts are loaded, not
    // once the tree is felled.
    Ref<Object3DMesh> Crown() const { return view->MainWgoPart()->GetObject3D()->Object3DMeshes().First(); }

    // Takes the part and not the view, because the shadow is looked at again after the view has
    // left the world.
    Ref<SceneObject> GroundShadow(const Ref<WgoPart>& part) const {
        return part->GetTransform()->Find("Default/Shadow")->GetSceneObject();
    }

    bool ShowsHitPoints() const {
        return view->GetWidgetData().Any(
            [](const Ref<MireWidgetDataBase>& widget) { return Is<HpBarWidgetData>(widget); });
    }

    // Tells the record of the tool first and then takes the hit points, as two separate calls.
    // Three points in all fell the tree in these tests: 1 and then 2, or 3 in one blow.
    void Chop(int damage, bool isFirstHit) {
        tree->NotifyApplyTool(isFirstHit);
        tree->HpComponent()->ApplyDamage(damage);
    }

    // The record still gives its UniqueId after the tree is felled, which is how the tests ask
    // whether the view is gone.
    Ref<WgoData> tree;
    Ref<Wgo> view;
};

TEST_F(WorldObjectPlayTest, ObjectsNearThePlayerShowTheirPartsInTheirDefaultState) {
    StartNearTheTrees();

    ASSERT_TRUE(view->WgoPartsLoaded());
    EXPECT_TRUE(view->GetSceneObject()->IsActiveSelf());
    // The part must point at the record's own data, so that a change to the record reaches what is
    // shown.
    EXPECT_EQ(view->MainWgoPart()->GetWgoPartData(), tree->MainWgoPartData());
    EXPECT_EQ(tree->MainWgoPartData()->rotationIndex, 0) << "the default state was written to the record";
    EXPECT_TRUE(tree->HasSerializedBounds()) << "the baked bounds travel with the record";
    EXPECT_TRUE(view->InteractionHandler());
    EXPECT_NEAR(view->GetBubblePointPos().y, 4.6f, 0.01f) << "over the crown";
    Screenshot("world_objects_tree");
}

TEST_F(WorldObjectPlayTest, AChoppedTreeShakesShowsItsBarAndDropsOnlyAfterItFell) {
    StartNearTheTrees();
    // Kept from before the felling, as the view cannot be asked for its part once the tree is
    // down.
    const Ref<WgoPart> part = view->MainWgoPart();
    EXPECT_FALSE(ShowsHitPoints());

    Chop(1, true);
    RunFor(0.2f);
    EXPECT_GT(Crown()->treeChoppingPhase, 0) << "the crown shakes";
    EXPECT_TRUE(ShowsHitPoints());
    Screenshot("world_objects_tree_chopped");

    Chop(2, false);
    // Long enough for the fall to have begun and short enough that it is not over: the checks
    // below all look at the middle of it.
    RunFor(0.7f);
    EXPECT_TRUE(view->IsPlayingDestroyAnim());
    EXPECT_GT(Crown()->treeDestructionPhase, 0) << "the tree falls";
    EXPECT_EQ(WoodOnTheGround(), 0) << "nothing drops before the tree is down";
    EXPECT_FALSE(GroundShadow(part)->IsActiveSelf()) << "the shadow goes as the tree falls";
    Screenshot("world_objects_tree_falling");

    // The wait ends at the first wood found, and the next line wants 2 at once, so the whole yield
    // has to be there by then.
    RunUntil([&] { return WoodOnTheGround() > 0; }, 3);
    EXPECT_EQ(WoodOnTheGround(), 2);
    RunFor(0.2f);
    EXPECT_FALSE(GameScene::GetWgoViewGlobal(tree->UniqueId())) << "the felled tree leaves the world";
    EXPECT_TRUE(GroundShadow(part)->IsActiveSelf()) << "a part back in its pool has its shadow again";
}

TEST_F(WorldObjectPlayTest, APartBackFromThePoolServesTheNextTreeWhole) {
    StartNearTheTrees();
    const Ref<WgoPart> part = view->MainWgoPart();
    Chop(3, true);
    // Once the view is gone the part is free again; a new tree added sooner could not be given it.
    RunUntil([&] { return !GameScene::GetWgoViewGlobal(tree->UniqueId()); }, 3);

    Ref<WgoData> sapling;
    ASSERT_TRUE(MainGame::GetWorldData()->AddWgoData("tree", tree->Position(), "RuinedTemple", "", sapling));
    RunFor(0.5f);
    const Ref<Wgo> next = GameScene::GetWgoViewGlobal(sapling->UniqueId());
    ASSERT_TRUE(next && next->MainWgoPart());
    // The same part has to come back, or the shadow and the phase checked below would be those of
    // a fresh part and say nothing about the reset.
    EXPECT_EQ(next->MainWgoPart(), part) << "the pooled part was reused";
    EXPECT_TRUE(GroundShadow(part)->IsActiveSelf());
    EXPECT_EQ(next->MainWgoPart()->GetObject3D()->Object3DMeshes().First()->treeDestructionPhase, 0);

    // The damage goes straight to the new record, without the tool's notice, and the bar must
    // appear on the new view.
    sapling->HpComponent()->ApplyDamage(1);
    EXPECT_TRUE(next->GetWidgetData().Any([](const Ref<MireWidgetDataBase>& widget) {
        return Is<HpBarWidgetData>(widget);
    })) << "its bar follows its own record";
}

TEST_F(WorldObjectPlayTest, PartsGoWhenTheObjectIsHiddenOrFarAndComeBackInTheSavedState) {
    StartNearTheTrees();
    const Ref<WgoData> bench = FirstRecord("workbench");
    const Ref<Wgo> benchView = GameScene::GetWgoViewGlobal(bench->UniqueId());
    ASSERT_TRUE(benchView && benchView->WgoPartsLoaded());
    ASSERT_TRUE(benchView->TryRotate(false));
    // The turn is written to the record and not just shown, which is what lets it outlast the
    // unloading of the parts below.
    EXPECT_EQ(bench->MainWgoPartData()->rotationIndex, 2);

    // No time runs between these calls and their checks, so hiding and showing must take effect
    // within SetIsHidden itself.
    tree->SetIsHidden(true);
    EXPECT_FALSE(view->WgoPartsLoaded());
    EXPECT_FALSE(view->GetSceneObject()->IsActiveSelf());
    tree->SetIsHidden(false);
    EXPECT_TRUE(view->WgoPartsLoaded()) << "un-hiding loads the parts again at once";

    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Vector3 near = player->GetTransform()->Position();
    // About 72 units away (60 along x, 40 along z). The starting point is kept so that he returns
    // to exactly where the parts were loaded before.
    player->GetTransform()->SetPosition(near + Vector3(60, 0, 40));
    RunFor(1);
    EXPECT_FALSE(benchView->WgoPartsLoaded()) << "far away, the parts are back in their pool";
    EXPECT_FALSE(benchView->GetSceneObject()->IsActiveSelf());

    player->GetTransform()->SetPosition(near);
    RunFor(1);
    ASSERT_TRUE(benchView->WgoPartsLoaded());
    EXPECT_EQ(bench->MainWgoPartData()->rotationIndex, 2);
    // The index alone would pass even if the reloaded part stood unturned; the active "Back" child
    // shows that the state was applied to it.
    EXPECT_TRUE(benchView->MainWgoPart()->GetTransform()->Find("Back")->GetSceneObject()->IsActiveSelf())
        << "the turned state shows again";
}

// The shed's pieces, by the model each one shows.
List<std::string> ShedPieces() {
    List<std::string> pieces;
    for (const Ref<Wso>& shed : Scenes::FindComponents<Wso>()) {
        // A Wso may have no data, so that is checked before the id is read.
        if (!shed->Data() || shed->Data()->id != "ruined_shed") continue;
        for (const Ref<ConstructorPart>& piece : shed->GetSceneObject()->GetComponentsInChildren<ConstructorPart>()) {
            // Pieces that are present but not visible are left out, so the list holds only what
            // the player sees. It keeps the order in which the search finds them.
            if (piece->IsVisible()) pieces.Add(piece->ChildPath());
        }
    }
    return pieces;
}

Ref<Wso> ShedView() {
    return Scenes::FindComponents<Wso>().Find(
        [](const Ref<Wso>& shed) { return shed->Data() && shed->Data()->id == "ruined_shed"; });
}

TEST_F(WorldObjectPlayTest, TheRepairedShedShowsItsTimberPiecesAgainAfterSaveAndContinue) {
    StartNewGame();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
    // Comes to (5, 0, 2.8), 1.2 units from the first point along z.
    const Vector3 beforeTheShed = Vector3(5, 0, 4) + Vector3(0, 0, -1.2f);
    PlacePlayer("RuinedTemple", beforeTheShed, "outdoor");
    RunFor(1);
    const Ref<Wso> shed = ShedView();
    ASSERT_TRUE(shed);
    const List<std::string> broken = ShedPieces();
    ASSERT_EQ(broken.Count(), 3);
    // The model's path tells the two states apart: "_repaired" is in none of the three paths now
    // and must be in all three after the repair.
    EXPECT_TRUE(broken.All([](const std::string& path) { return path.find("_repaired") == std::string::npos; }));
    Screenshot("shed_broken");

    shed->RepairStage(0);
    RunFor(0.5f);
    const List<std::string> repaired = ShedPieces();
    ASSERT_EQ(repaired.Count(), 3);
    EXPECT_TRUE(repaired.All([](const std::string& path) { return path.find("_repaired") != std::string::npos; }));
    Screenshot("shed_repaired");

    // The save is made before the return to the menu, while the game with the repaired shed is
    // still running.
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    ReturnToMenu();
    const Ref<SaveSlotData> slot = SaveSystem::GetLastSaveSlot();
    ASSERT_TRUE(slot);
    Ref<GameSave> loaded;
    SaveSystem::Load(slot, {Unowned, [&](Ref<GameSave> save) { loaded = save; }});
    // No time runs after Load, so the callback must have handed over the save before Load
    // returned.
    ASSERT_TRUE(loaded);
    ContinueGame(slot, loaded);
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
    RunFor(1);
    // Looked up afresh, since the earlier view belonged to the game that was left.
    ASSERT_TRUE(ShedView());
    EXPECT_EQ(ShedPieces(), repaired) << "the loaded shed shows the repaired pieces in their places";
    Screenshot("shed_repaired_after_load");
}

// How much redder than green the pixels are in a small box around a screen point.
float RednessAround(const Picture& picture, Vector3 screenPoint) {
    // Twelve pixels each way make a box of 25 by 25, or 625 pixels. The loop does not clip it, so
    // the point should lie at least 12 pixels inside the picture.
    constexpr int HALF = 12;
    float sum = 0;
    int count = 0;
    for (int y = -HALF; y <= HALF; ++y) {
        for (int x = -HALF; x <= HALF; ++x) {
            const Color32 pixel = picture.At(static_cast<int>(screenPoint.x) + x, static_cast<int>(screenPoint.y) + y);
            // A pixel with red 200 and green 150 adds 50, and one greener than red takes away, so
            // grey surroundings count as nothing.
            sum += static_cast<float>(pixel.r) - static_cast<float>(pixel.g);
            ++count;
        }
    }
    return sum / count;
}

TEST_F(WorldObjectPlayTest, ABuildingModeTintShowsOnTheObjectAndClearingItRestoresItsLook) {
    StartNearTheTrees();
    const Ref<WgoData> bench = FirstRecord("workbench");
    MainGame::GetPlayerController()->GetTransform()->SetPosition(bench->Position() + Vector3(0, 0, -1.5f));
    RunFor(1);
    const Ref<Wgo> benchView = GameScene::GetWgoViewGlobal(bench->UniqueId());
    ASSERT_TRUE(benchView && benchView->WgoPartsLoaded());
    // Worked out once and used for all three pictures, so neither the camera nor the bench may
    // move between them.
    const Vector3 onScreen = CameraSystem::WorldToScreenPoint(bench->Position() + Vector3(0, 0.5f, 0));
    const float plain = RednessAround(Screenshot("bench_plain"), onScreen);

    benchView->SetSelectionTint(Color(1, 0, 0, 1), 0.6f);
    const float tinted = RednessAround(Screenshot("bench_tinted"), onScreen);
    // Compared with the plain picture and not with a fixed value, because the bench has a colour
    // of its own: a plain 10 asks for more than 40.
    EXPECT_GT(tinted, plain + 30) << "plain " << plain << ", tinted " << tinted;

    benchView->ClearSelectionTint();
    // The cleared bench may differ from the plain one by 1 either way, which leaves room for small
    // changes between frames but not for a trace of the tint.
    EXPECT_NEAR(RednessAround(Screenshot("bench_cleared"), onScreen), plain, 1);
}

}  // namespace
}  // namespace hollowmere
