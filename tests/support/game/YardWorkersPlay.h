#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildPointer.h"
#include "game/building/BuildPointerObject.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorWorkbenchComponent.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/BuildingDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/windows/inventory/UIConveyorChestWindow.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"
#include "game/ui/windows/stations/UIBuildingWidget.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieGardenerRole.h"
#include "support/game/FirstWeekPlay.h"

namespace hollowmere {

// The week's workers in the starter world: the zombies raised at the morgue go to the yard's bench, the caretakers'
// post, the garden and the treadwheel that drives the belts, and the keeper builds with the desks' help.
class YardWorkersPlay : public FirstWeekPlay {
protected:
    // How many of the item the storages of that object's zone hold together.
    static int HeldInZoneOf(std::string_view wgoId, std::string_view itemId) {
        int total = 0;
        for (const Ref<WgoData>& storage : RecordOf(wgoId)->GetWorldZoneData()->MultiInventoryWgoDatas())
            total += storage->GetInventory()->Data()->GetTotalCountInInventory(itemId);
        return total;
    }

    static int HeldInTheYard(std::string_view itemId) { return HeldInZoneOf("chest", itemId); }

    // The first worker: on the bench, with the keeper's own hammer in its hand.
    void PutTheZombieOnTheWorkbench(const Ref<ZombieWgoData>& zombie) {
        ASSERT_TRUE(zombie);
        SetTheZombieDownAt("workbench");
        EXPECT_EQ(zombie->GetZombieType(), ZombieType::Crafter);
        EXPECT_EQ(RecordOf("workbench")->WorkerId(), zombie->UniqueId());
        Look("zombie_at_the_workbench");
        GiveTheZombieATool(zombie, "hammer");
        ExpectSavesAlike("the zombie at work");
    }

    // The second worker waits at the caretakers' post by the chest, in its assistant form.
    Ref<ZombieWgoData> PutTheZombieAtTheCaretakersPost() {
        SetTheZombieDownAt("zombie_supplier_station");
        const Ref<ZombieWgoData> caretaker = As<ZombieWgoData>(RecordOf("zombie_supplier_station")->Worker());
        EXPECT_TRUE(caretaker && caretaker->GetZombieType() == ZombieType::Caretaker);
        Look("caretaker_at_its_post");
        ExpectSavesAlike("a caretaker at its post");
        return caretaker;
    }

    // Sticks asked of the bench's zombie: the caretaker fetches the wood from the woodpile, and carries the sticks
    // off to the yard's storages.
    void HaveTheCaretakerFetchForTheBench(const Ref<ZombieWgoData>& caretaker) {
        ASSERT_TRUE(caretaker);
        const int wood = HeldInTheYard("wood");
        const int sticks = HeldInTheYard("stick");
        ASSERT_GE(wood, 1);
        WalkUpTo("workbench");
        PressInteraction();
        RunUntil(IsOpen<UICraftWindow>, 2);
        RunFor(0.3f);
        const Ref<SceneObject> recipe = RecipeCell("stick");
        ASSERT_TRUE(recipe);
        QueueTheRecipe(recipe);
        while (IsOpen<UICraftWindow>()) LeaveTheWindow();
        // From beside the pedlar's stand he sees the woodpile, the bench and the chest.
        WalkTo(2, 4.6f);

        bool sawItCarryWood = false;
        for (int second = 0; second < 120 && HeldInTheYard("stick") < sticks + 3; ++second) {
            RunFor(1);
            const Ref<Item> carried = caretaker->CaretakerPortableItem();
            if (!sawItCarryWood && carried && carried->id == "wood" && !carried->IsEmpty()) {
                sawItCarryWood = true;
                Look("caretaker_carrying_wood");
            }
        }
        EXPECT_TRUE(sawItCarryWood);
        EXPECT_EQ(HeldInTheYard("stick"), sticks + 3)
            << "caretaker state " << static_cast<int>(caretaker->CaretakerState());
        EXPECT_EQ(HeldInTheYard("wood"), wood - 1);
        Look("sticks_stored");
        ExpectSavesAlike("the caretaker fetched");
    }

    // The garden behind the build desk, reached past the west end of the old wall south of the yard and along the
    // grass.
    void GoToTheGarden() { FollowWay({{7, -1.5f}, {3, -1.5f}, {3, -4.8f}, {-3.6f, -4.8f}}); }

    void GoFromTheGardenToTheMorgue() {
        FollowWay({{3, -4.8f}, {3, -1.5f}, {7, -1.5f}, {20, -1.5f}, {20, -5.5f}, {29.2f, -5.5f}});
    }

    // The shed chest keeps the gardeners' spare shovels.
    void TakeAShovelFromTheGardenChest() {
        FollowWay({{-2.5f, 9.5f}, {-2.5f, 3.6f}, {7, 3.6f}});
        GoToTheGarden();
        WalkTo(-3.6f, -8.6f);
        WalkUpTo("garden_chest");
        PressInteraction();
        RunUntil(IsOpen<UIChestWindow>, 2);
        RunFor(0.3f);
        Look("garden_chest");
        MoveAcross("shovel", "Content/Right/");
        EXPECT_GE(Pockets("shovel"), 1);
        LeaveTheWindow();
        WalkTo(-3.6f, -4.8f);
    }

    // The third worker, at the gardeners' post with a shovel, sows the bed beside the carrot tablet from the shed's
    // seed, lifts the carrots once they are ripe and brings them home.
    void PutTheZombieInTheGarden(const Ref<ZombieWgoData>& gardener) {
        ASSERT_TRUE(gardener);
        FollowWay({{20, -5.5f}, {20, -1.5f}});
        GoToTheGarden();
        WalkUpTo("zombie_garden_station");
        PressInteraction();
        RunFor(0.5f);
        Look("gardener_at_its_post");
        EXPECT_FALSE(Record()->HasOverheadItem());
        EXPECT_EQ(gardener->GetZombieType(), ZombieType::Gardener);
        GiveTheZombieATool(gardener, "shovel");
        ExpectSavesAlike("a gardener at its post");
    }

    void WatchTheGardenerSowAndHarvest(const Ref<ZombieWgoData>& gardener) {
        ASSERT_TRUE(gardener);
        WalkTo(1, -4.8f);
        const int carrots = HeldInZoneOf("garden_chest", "carrot:1");
        bool sawItSow = false;
        for (int second = 0; second < 90 && !sawItSow; ++second) {
            RunFor(1);
            sawItSow = static_cast<bool>(RecordOf("garden_carrot"));
        }
        ASSERT_TRUE(sawItSow) << "gardener state " << static_cast<int>(gardener->GardenerState());
        Look("garden_sown");
        ExpectSavesAlike("the garden sown");

        bool sawItDig = false;
        for (int second = 0; second < 120; ++second) {
            RunFor(1);
            if (!sawItDig && gardener->GardenerState() == ZombieGardenerState::GatheringPlants) {
                sawItDig = true;
                Look("gardener_lifting_carrots");
            }
            if (HeldInZoneOf("garden_chest", "carrot:1") > carrots &&
                ZombieGardenerRole(*gardener).GardenerCargoIsEmpty())
                break;
        }
        EXPECT_EQ(HeldInZoneOf("garden_chest", "carrot:1"), carrots + 4)
            << "gardener state " << static_cast<int>(gardener->GardenerState());
        Look("carrots_stored");
        ExpectSavesAlike("the carrots stored");
        FollowWay({{3, -4.8f}, {3, -1.5f}, {7, -1.5f}, {7, 3.6f}, {2, 4.6f}});
    }

    // From the alchemist's corner south of the old wall, round its west end, back into the yard.
    void ComeBackFromTheAlchemistsCorner() { FollowWay({{3, -4.8f}, {3, -1.5f}, {7, -1.5f}, {7, 3.6f}}); }

    // What the week left over pays for the town guard: the pedlar buys the planks that the belt did not need and
    // the last berries, piece by piece, and whatever else of the week the keeper means to part with.
    void SellTheWeeksLeftoversToThePedlar(const List<const char*>& alsoSold = {}) {
        const Ref<UIVendorWindow> window = OpenThePedlarsWares();
        ASSERT_TRUE(window);
        const int money = Record()->GetResInt("money");
        List<const char*> leftovers{"plank", "berries"};
        for (const char* more : alsoSold) leftovers.Add(more);
        for (const char* leftover : leftovers) {
            for (int piece = Pockets(leftover); piece > 0; --piece)
                MoveOneIntoTheDeal(window->PlayerInventoryWidget(), leftover);
        }
        Look("selling_to_the_pedlar");
        ClickOn(window->ApplyDealBtn()->GetSceneObject());
        RunFor(0.3f);
        for (const char* leftover : leftovers) EXPECT_EQ(Pockets(leftover), 0) << leftover;
        EXPECT_GT(Record()->GetResInt("money"), money);
        LeaveTheWindow();
        ExpectSavesAlike("sold to the pedlar");
    }

    // The yard's chest still keeps the planks of the first day.
    void TakeThePlanksFromTheChest() {
        WalkTo(-2.5f, 3.6f);
        OpenTheChest();
        MoveAcross("plank", "Content/Right/");
        EXPECT_GE(Pockets("plank"), BELT_COST);
        LeaveTheWindow();
    }

    // Lifted off its post, the gardener goes to walk the treadwheel that powers the belts east of the yard.
    void PutTheGardenerOnTheTreadwheel(const Ref<ZombieWgoData>& gardener) {
        FollowWay({{7, 3.6f}, {7, -1.5f}, {3, -1.5f}, {3, -4.8f}});
        PutOnTheTreadwheel(gardener, {{3, -4.8f}, {3, -1.5f}, {7, -1.5f}, {16.4f, -1.5f}});
    }

    // The caretaker leaves its post by the yard's chest to walk the wheel beside the gardener.
    void PutTheCaretakerOnTheTreadwheel(const Ref<ZombieWgoData>& caretaker) {
        FollowWay({{16.4f, -1.5f}, {7, -1.5f}, {7, 3.6f}});
        PutOnTheTreadwheel(caretaker, {{7, 3.6f}, {7, -1.5f}, {16.4f, -1.5f}});
    }

    void PutOnTheTreadwheel(const Ref<ZombieWgoData>& zombie, const List<Vector2>& wayToTheBelts) {
        ASSERT_TRUE(zombie);
        const int walkers = TreadwheelWalkers();
        WalkUpToZombie(zombie);
        PressInteraction();
        RunFor(0.3f);
        ASSERT_TRUE(Record()->HasOverheadItem()) << "the zombie lifted";
        FollowWay(wayToTheBelts);
        WalkUpTo("conveyor_power_source");
        PressInteraction();
        RunFor(0.5f);
        EXPECT_FALSE(Record()->HasOverheadItem());
        EXPECT_EQ(TreadwheelWalkers(), walkers + 1);
        Look("zombie_on_the_treadwheel");
        ExpectSavesAlike("a zombie on the treadwheel");
    }

    static int TreadwheelWalkers() {
        int walkers = 0;
        for (const Ref<DockPointData>& dock : RecordOf("conveyor_power_source")->MainWgoPartData()->GetDockPoints())
            walkers += dock->IsOccupied();
        return walkers;
    }

    static Ref<UIBuildingWidget> DeskEntryWhere(const std::function<bool(const BuildData&)>& matches) {
        const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>();
        if (!window || !window->IsShown()) return nullptr;
        return window->DisplayedBuildItems().Find([&](const Ref<UIBuildingWidget>& entry) {
            const Ref<BuildData> build = entry->Data() ? entry->Data()->BuildData : nullptr;
            return build && matches(*build);
        });
    }

    static Ref<UIBuildingWidget> DeskEntry(std::string_view buildingId) {
        return DeskEntryWhere(
            [&](const BuildData& build) { return build.definition && build.definition->id == buildingId; });
    }

    void BuildAtTheBeltDesk(std::string_view buildingId, const List<Vector3>& spots, int turns = 0) {
        BuildAtTheDesk("conveyor_build_desk", buildingId, spots, turns);
    }

    // Chooses the entry in the desk's window, turns it with the rotate key, builds it at each spot with the mouse, and
    // leaves build mode with the right button, which shows the desk's window again.
    void BuildAtTheDesk(std::string_view deskId, std::string_view buildingId, const List<Vector3>& spots,
                        int turns = 0) {
        SCOPED_TRACE(buildingId);
        if (!IsOpen<UIBuildingWindow>()) {
            WalkUpTo(deskId);
            PressInteraction();
            RunUntil(IsOpen<UIBuildingWindow>, 2);
            RunFor(0.3f);
            Look(std::string(deskId));
        }
        const Ref<UIBuildingWidget> entry = DeskEntry(buildingId);
        ASSERT_TRUE(entry);
        BringIntoView(entry->GetSceneObject());
        Look(std::string("desk_entry_") + std::string(buildingId));
        Choose(entry->GetSceneObject());
        RunFor(0.5f);
        ASSERT_TRUE(BuildController::Instance()->IsBuildModeActive());
        for (const Vector3& spot : spots) {
            PointTheBuildCursorAt(spot);
            for (int turn = 0; turn < turns; ++turn) {
                usesPad ? PressButton(PadButton::RightBumper) : PressKey(KeyCode::R);
                RunFor(0.2f);
            }
            const Ref<BuildPointerObject> pointer = BuildController::Instance()->GetBuildPointer()->PointerObject();
            ASSERT_TRUE(pointer && pointer->ShownAsActive()) << "at " << spot.x << ", " << spot.z;
            PressBuild();
        }
        Look(std::string("building_") + std::string(buildingId));
        LeaveBuildMode();
    }

    // The mouse, or the pad's stick: the stick leads the build cursor across the screen, slowing as it comes near,
    // until the pointer stands on the cell that the mouse would choose there. The cursor itself need not rest on the
    // point: held, the stick's cursor speeds up and steps past it by a pixel or two, as it does for a player.
    void PointTheBuildCursorAt(Vector3 spot) {
        if (!usesPad) return PointAt(spot);
        const Ref<BuildController> build = BuildController::Instance();
        const Vector3 cell =
            build->VisualCenterFromGroundHit({spot.x, spot.y, BuildController::SnapGroundHitZ(spot.z)});
        bool isThere = false;
        for (int frame = 0; frame < 20 * FRAMES_PER_SECOND && !isThere; ++frame) {
            const Vector2 target = CameraSystem::WorldToScreenPoint(spot).XY();
            const Vector2 way = target - build->LastCursorScreenPosition().XY();
            isThere = Vector3::Distance(build->CurrentVisualCenterPosition(), cell) < 1e-3f;
            MoveLeftStick(isThere ? Vector2{} : way.Normalized() * std::clamp(way.Magnitude() / 40, 0.2f, 1.0f));
            Step();
        }
        // Let go, the cursor settles on the middle of the cell it points at.
        RunFor(0.3f);
        EXPECT_TRUE(isThere) << "the cursor reached " << spot.x << ", " << spot.z;
        EXPECT_LT(Vector3::Distance(build->CurrentVisualCenterPosition(), cell), 1e-3f) << "and stays there";
    }

    void PressBuild() {
        usesPad ? PressButton(PadButton::South) : PressKey(KeyCode::Mouse0);
        RunFor(0.3f);
    }

    // The right button or the pad's back button, which shows the desk's window again.
    void LeaveBuildMode() {
        usesPad ? PressButton(PadButton::East) : PressKey(KeyCode::Mouse1);
        RunFor(0.3f);
    }

    // Three belts from the pallet of planks to the belt chest below it: the line carries the planks into the chest.
    void LayABeltToTheChest() {
        const int planks = HeldBy("conveyor_chest", "plank");
        BuildAtTheBeltDesk("conveyor_cell_cp", {{BELT_X, 0, -3.0f}, SAW_BENCH_SPOT, {BELT_X, 0, -4.2f}});
        LeaveTheWindow();
        EXPECT_TRUE(MainGame::Instance()->conveyorSystem->HasEnoughPower()) << "two zombies drive three belts";
        WalkTo(BELT_X + 1.4f, -3.4f);
        RunUntil([&] { return HeldBy("conveyor_chest", "plank") == planks + 6; }, 30);
        Look("planks_in_the_belt_chest");
        ExpectSavesAlike("a belt to the belt chest");
        TakeThePlanksFromTheBeltChest();
    }

    // The emptied pallet's line gets a saw bench: its middle belt is taken down, its plank picked up, and the bench,
    // turned to face the belt, is set in the gap.
    void SetASawBenchInTheLine() {
        RemoveAtTheBeltDesk(SAW_BENCH_SPOT);
        PickUpThePlankOfTheBelt();
        BuildAtTheBeltDesk("conveyor_workbench_cp", {SAW_BENCH_SPOT}, 1);
        LeaveTheWindow();
        const Ref<ConveyorWgoData> bench = As<ConveyorWgoData>(RecordOf("conveyor_workbench"));
        ASSERT_TRUE(bench) << "the saw bench stands in the line";
        const Ref<ConveyorWorkbenchComponent> sawing = As<ConveyorWorkbenchComponent>(bench->GetConveyorComponent());
        ASSERT_TRUE(sawing);
        EXPECT_EQ(sawing->ConveyorInWgoDataList().Count(), 1) << "fed by the belt from the pallet";
        EXPECT_EQ(sawing->ConveyorOutWgoDataList().Count(), 1) << "feeding the belt to the chest";
        EXPECT_TRUE(MainGame::Instance()->conveyorSystem->HasEnoughPower()) << "two zombies drive the bench's line";
        ExpectSavesAlike("a saw bench in the line");
        FollowWay({{16.4f, -1.5f}, {7, -1.5f}, {7, 3.6f}, {2, 4.6f}});
    }

    // Takes down what stands at the spot with the desk's remove entry, and leaves build mode.
    void RemoveAtTheBeltDesk(Vector3 spot) {
        WalkUpTo("conveyor_build_desk");
        PressInteraction();
        RunUntil(IsOpen<UIBuildingWindow>, 2);
        RunFor(0.3f);
        const Ref<UIBuildingWidget> entry = DeskEntryWhere(
            [](const BuildData& build) { return build.buildingMode == BuildingDef::BuildingMode::Remove; });
        ASSERT_TRUE(entry);
        BringIntoView(entry->GetSceneObject());
        Choose(entry->GetSceneObject());
        RunFor(0.5f);
        PointTheBuildCursorAt(spot);
        PressBuild();
        Look("belt_taken_down");
        LeaveBuildMode();
        LeaveTheWindow();
    }

    static Ref<DropView> LyingPlank() {
        return Scenes::FindComponents<DropView>().Find(
            [](const Ref<DropView>& view) { return view->Data() && view->Data()->GetItem()->id == "plank"; });
    }

    // The plank that the belt gave back lies in the gap; the keeper steps up to it from the east and picks it up.
    void PickUpThePlankOfTheBelt() {
        const int planks = Pockets("plank");
        const Ref<DropView> plank = LyingPlank();
        ASSERT_TRUE(plank) << "the belt gave back its plank";
        const Vector3 lying = plank->Data()->Position();
        WalkTo(lying.x + 0.8f, lying.z);
        Steer(WEST);
        RunFor(0.2f);
        Steer({0, 0});
        RunFor(0.3f);
        if (LyingPlank()) {
            PressInteraction();
            RunFor(0.5f);
        }
        EXPECT_FALSE(LyingPlank());
        EXPECT_EQ(Pockets("plank"), planks + 1);
    }

    // A log from the wood, stacked on the pallet, rides to the bench and leaves it as two planks for the chest.
    void SawALogAtTheBench() {
        const int planks = HeldBy("conveyor_chest", "plank");
        WalkTo(WOOD_EDGE.x, WOOD_EDGE.y);
        LiftALog();
        FollowWay({{WOOD_EDGE.x, WOOD_EDGE.y}, {2, 4.6f}, {7, 3.6f}, {7, -1.5f}, {15, -1.5f}});
        WalkUpTo("conveyor_pallet");
        PressInteraction();
        RunFor(0.3f);
        EXPECT_FALSE(Record()->HasOverheadItem()) << "the log stacked on the pallet";
        WalkTo(BELT_X + 1.4f, -3.4f);
        bool sawItSaw = false;
        for (int second = 0; second < 30 && HeldBy("conveyor_chest", "plank") < planks + 2; ++second) {
            RunFor(1);
            const Ref<CraftComponent> craft = RecordOf("conveyor_workbench")->GetCraftComponent();
            if (!sawItSaw && craft->IsStarted()) {
                sawItSaw = true;
                Look("saw_bench_sawing");
            }
        }
        EXPECT_TRUE(sawItSaw);
        EXPECT_EQ(HeldBy("conveyor_chest", "plank"), planks + 2);
        EXPECT_EQ(HeldBy("conveyor_pallet", "wood"), 0);
        Look("planks_from_the_saw_bench");
        ExpectSavesAlike("a log sawn at the bench");
        FollowWay({{16.4f, -1.5f}, {7, -1.5f}, {7, 3.6f}, {2, 4.6f}});
    }

    static int HeldBy(std::string_view wgoId, std::string_view itemId) {
        return RecordOf(wgoId)->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }

    // The belt's planks come out of the belt chest's window as from any chest's.
    void TakeThePlanksFromTheBeltChest() {
        const int planks = Pockets("plank");
        WalkUpTo("conveyor_chest");
        PressInteraction();
        RunUntil(IsOpen<UIConveyorChestWindow>, 2);
        RunFor(0.3f);
        Look("belt_chest_window");
        MoveAcross("plank", "Content/Right/");
        EXPECT_EQ(Pockets("plank"), planks + 6);
        LeaveTheWindow();
        WalkTo(BELT_X + 1.4f, -3.4f);
    }

    // The yard's build desk behind the kitchen puts up a second sawhorse west of the garden, from two planks.
    void PutUpASawhorseAtTheBuildDesk() {
        const int planks = Pockets("plank");
        const int sawhorses = SawhorsesStanding();
        FollowWay({{7, 3.6f}, {7, -1.5f}, {3, -1.5f}, {3, -4.8f}, {-1, -4.8f}});
        BuildAtTheDesk("build_desk", "sawhorse_p", {SAWHORSE_SPOT});
        LeaveTheWindow();
        EXPECT_EQ(SawhorsesStanding(), sawhorses + 1);
        EXPECT_EQ(Pockets("plank"), planks - 2);
        ExpectSavesAlike("a sawhorse put up");
        FollowWay({{3, -4.8f}, {3, -1.5f}, {7, -1.5f}, {7, 3.6f}, {2, 4.6f}});
    }

    static int SawhorsesStanding() {
        int count = 0;
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetWgoDataList("sawhorse")->Snapshot()) {
            if (!record->isTempObject) ++count;
        }
        return count;
    }

    static constexpr Vector3 SAWHORSE_SPOT{-6.4f, 0, -7.2f};
    static constexpr float BELT_X = 15;
    static constexpr Vector3 SAW_BENCH_SPOT{BELT_X, 0, -3.6f};
    static constexpr int BELT_COST = 3;

    // What the week leaves behind, as the player would find it again.
    struct WeekState {
        std::string scene;
        Vector3 position;
        float energy = 0;
        int day = 0;
        float timeOfDay = 0;
        int money = 0;
        List<std::string> zombies;
        int woodStacked = 0;
        int sticks = 0;
        int carrots = 0;
        int fish = 0;
        bool knowsMasonry = false;
    };

    static WeekState Now() {
        WeekState state{SceneId(),
                        Position(),
                        Energy(),
                        EnvironmentEngine::Instance()->Data()->Day(),
                        EnvironmentEngine::Instance()->Data()->TimeOfDay(),
                        Record()->GetResInt("money")};
        const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
        for (const SGuid& id : zombies->zombieOnSceneWgoIds) {
            const Ref<ZombieWgoData> zombie = zombies->GetZombie(id);
            state.zombies.Add(id.ToString() + (zombie ? Format(" {0}", zombie->GetZombieType()) : " gone"));
        }
        state.woodStacked = RecordOf("woodpile")->GetInventory()->Data()->GetTotalCountInInventory("wood");
        state.sticks = HeldInTheYard("stick");
        state.carrots = HeldInZoneOf("garden_chest", "carrot:1");
        state.fish = Caught();
        state.knowsMasonry = Progression::Knowledge()->IsTechUnlocked("masonry");
        return state;
    }

    static void ExpectTheSame(const WeekState& found, const WeekState& left) {
        EXPECT_EQ(found.scene, left.scene);
        EXPECT_LT(Vector3::Distance(found.position, left.position), 0.05f);
        EXPECT_EQ(found.energy, left.energy);
        EXPECT_EQ(found.day, left.day);
        EXPECT_NEAR(found.timeOfDay, left.timeOfDay, 0.01f) << "continued from the morning's save";
        EXPECT_EQ(found.money, left.money);
        EXPECT_EQ(found.zombies, left.zombies);
        EXPECT_EQ(found.woodStacked, left.woodStacked);
        EXPECT_EQ(found.sticks, left.sticks);
        EXPECT_EQ(found.carrots, left.carrots);
        EXPECT_EQ(found.fish, left.fish);
        EXPECT_EQ(found.knowsMasonry, left.knowsMasonry);
    }

    // Through the pause window and its question, as a player leaves the game.
    void LeaveForTheMenu() {
        usesPad ? PressButton(PadButton::Start) : PressKey(KeyCode::Escape);
        RunFor(0.3f);
        Choose(FindShown("Column/ToMenu"));
        RunFor(0.3f);
        // With the pad, the question's buttons are the keys that its tips show.
        usesPad ? PressButton(PadButton::South)
                : ClickOn(MireUI::GetWindow<UIDialogWindow>()->ActiveButtons().First()->GetSceneObject());
        RunUntil(IsMainMenuShown, 20);
    }

    // On the seventh morning, just up, the player goes back to the menu and continues from the morning's save.
    void QuitAndContinueTheWeek() {
        const WeekState left = Now();
        const Ref<SaveSlotData> slot = MainGame::Instance()->GetSaveSlotData();
        const std::vector<uint8_t> morningSave = BodyOf(slot);
        LeaveForTheMenu();
        RunFor(1);
        Look("menu_after_a_week");

        StartAGameBy([this] { Choose(FindShown("Column/Continue")); });
        RunFor(0.5f);
        Look("continued_on_the_seventh_morning");
        ExpectTheSame(Now(), left);
        EXPECT_TRUE(BodyOf(MainGame::Instance()->GetSaveSlotData()) == morningSave)
            << "the morning's save is the one continued";
        ExpectSavesAlike("continued on the seventh morning");
    }

    // The next day the player starts the game anew and continues the same morning's save.
    void StartTheGameAgainAndContinue() {
        LeaveForTheMenu();
        Shutdown();
        BootToMenu();
        if (usesPad) ConnectPad();
        RunFor(1);
        StartAGameBy([this] { Choose(FindShown("Column/Continue")); });
        RunFor(0.5f);
        Look("continued_after_a_new_start");
    }

    // Every error and exception of the week, one a line.
    std::string Problems() const {
        std::string problems;
        for (const LogEntry& entry : log.Entries()) {
            if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception) problems += entry.text + "\n";
        }
        return problems;
    }
};

}  // namespace hollowmere
