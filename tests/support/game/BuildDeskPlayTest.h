/*
 * Opens a build desk by walking up and pressing its key, picks an entry from the window's list,
 * and so enters build mode, where clicks act on the world. Results are read in two ways: through
 * the views now in the scene, or through the world's records, which exist without a view. Both
 * leave out temporary objects, so the piece still being placed is not taken for a built one.
 */
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildPointer.h"
#include "game/building/BuildPointerObject.h"
#include "game/definitions/BuildingDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/player/PlayerData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIBuildingWidget.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {

// The yard's build desk as the keeper uses it: its window, then build mode driven by the mouse over the world.
class BuildDeskPlayTest : public ZombieYardPlayTest {
protected:
    // Null has two causes: a desk without a view, which also records a failure, and a window that
    // did not show, which records none. Callers therefore assert on the result.
    Ref<UIBuildingWindow> OpenDesk(std::string_view deskId = "build_desk") {
        const Ref<Wgo> desk = ViewOf(deskId);
        // EXPECT is used because ASSERT returns without a value and compiles only in void
        // functions; the next line does the early return.
        EXPECT_TRUE(desk) << "no " << deskId << " in the yard";
        if (!desk) return nullptr;
        WalkUpTo(desk);
        PressKey(KeyCode::E);
        RunFor(0.3f);
        const Ref<UIBuildingWindow> window = MireUI::GetWindow<UIBuildingWindow>();
        return window && window->IsShown() ? window : nullptr;
    }

    // Finds a building's entry by its definition's id. Entries lacking data, a build or a
    // definition are skipped, so mode entries need no special case; ChooseModeAtDesk finds those
    // by their mode.
    static Ref<UIBuildingWidget> EntryOf(const Ref<UIBuildingWindow>& window, std::string_view buildingId) {
        return window->DisplayedBuildItems().Find([&](const Ref<UIBuildingWidget>& entry) {
            const Ref<BuildData> build = entry->Data() ? entry->Data()->BuildData : nullptr;
            return build && build->definition && build->definition->id == buildingId;
        });
    }

    void GivePlayer(std::string itemId, int count) {
        MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>(std::move(itemId), count));
    }

    static Ref<BuildController> Controller() { return BuildController::Instance(); }

    // Counts views, so the same world can give a lower number here than RecordCountOf when a piece
    // is out of view.
    static int CountOf(std::string_view wgoId) {
        int count = 0;
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            if (view->Data() && view->Data()->id == wgoId && !view->Data()->isTempObject) ++count;
        }
        return count;
    }

    // What stands in the world, whether or not the camera shows it now, which depends on the screen size.
    static int RecordCountOf(std::string_view wgoId) {
        int count = 0;
        const Ref<SharedList<Ref<WgoData>>> records = MainGame::GetWorldData()->GetWgoDataList(wgoId);
        for (const Ref<WgoData>& record : records->Snapshot()) {
            if (!record->isTempObject) ++count;
        }
        return count;
    }

    // Chooses the desk's entry of that mode, such as Move or Remove, and enters build mode with it.
    void ChooseModeAtDesk(BuildingDef::BuildingMode mode, std::string_view deskId = "build_desk") {
        const Ref<UIBuildingWindow> window = OpenDesk(deskId);
        ASSERT_TRUE(window);
        const Ref<UIBuildingWidget> entry =
            window->DisplayedBuildItems().Find([mode](const Ref<UIBuildingWidget>& each) {
                return each->Data() && each->Data()->BuildData && each->Data()->BuildData->buildingMode == mode;
            });
        ASSERT_TRUE(entry);
        entry->OnPress();
        // Build mode is checked only after half a second of play, which leaves the game time to
        // switch over from the window.
        RunFor(0.5f);
        ASSERT_TRUE(Controller()->IsBuildModeActive());
    }

    // Clicks wherever the pointer already is, so point at the spot first. The right button,
    // Mouse1, is what ConveyorBuildPlayTest passes to leave build mode.
    void Click(KeyCode button = KeyCode::Mouse0) {
        PressKey(button);
        RunFor(0.3f);
    }

    // Not a preview or a ghost.
    static Ref<WgoData> PlacedRecordOf(std::string_view wgoId) {
        // Searches views although it returns a record: a piece without a view gives null even if
        // its record exists. With several of the same id, the first one found is returned.
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            if (view->Data() && view->Data()->id == wgoId && !view->Data()->isTempObject) return view->Data();
        }
        return nullptr;
    }

    static Ref<WgoData> YardWorkbench() { return PlacedRecordOf("workbench"); }

    static constexpr Vector3 WORKBENCH_SPOT{1.92f, 0, 0.9f};
    // Shares its z with WORKBENCH_SPOT and lies 0.96 further along x (2.88 - 1.92).
    static constexpr Vector3 WORKBENCH_SLOT{2.88f, 0, 0.9f};
    static constexpr Vector3 FREE_SPOT{-6.4f, 0, -7.2f};
};

}  // namespace hollowmere
