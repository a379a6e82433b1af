/*
 * Opens the windows that need some preparation first, such as a craft's setup, a corpse table with
 * a body on it or the orders board, and looks at each at a range of screen sizes. What a window
 * needs is mostly given to the keeper or the world before the sizes are gone through, so one
 * preparation serves them all. Most tests then open, look and close anew at each size, and the
 * closing leaves the next pass to start from the world again. The test of the foot instead keeps
 * one window open while the screen changes size around it.
 */
#include <functional>
#include <string>

#include "engine/input/KeyCode.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/windows/fights/UIPrefightWindow.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/ui/windows/inventory/UIVendorOrdersWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GalleryPlayTest.h"

namespace hollowmere {
namespace {

// The windows that open from others or only once something is laid down, fetched or carried, at every size.
class StationGalleryPlayTest : public GalleryPlayTest {
protected:
    Ref<PlayerData> Keeper() const { return player->GetPlayerData(); }

    // Goes by the table's stored data, not by what its figure shows. A slot may be null or hold an
    // empty item, so both are ruled out before the definition is read.
    static bool HoldsABody(const Ref<Wgo>& table) {
        for (const Ref<Item>& item : table->Data()->GetInventory()->Data()->GetInventory()) {
            if (item && !item->IsEmpty() && item->Definition()->IsInGroup("body")) return true;
        }
        return false;
    }

    // The first press lays the carried body down, the next opens the table's window.
    void OpenWithABodyOn(const std::string& tableId) {
        // A failed ASSERT leaves only this helper; the test that called it goes on to its next
        // statement.
        const Ref<Wgo> table = GoUpTo(tableId);
        ASSERT_TRUE(table) << tableId;
        // A body laid down at an earlier size may still be there. The table then needs no second
        // one, and the single press below opens the window.
        if (!HoldsABody(table)) {
            Keeper()->AddOverheadItem(NewBody("villager"));
            PressKey(KeyCode::E);
            // The press needs some frames to take effect before the table's inventory is read
            // again.
            RunFor(0.3f);
            ASSERT_TRUE(HoldsABody(table)) << tableId;
        }
        PressKey(KeyCode::E);
        RunFor(0.5f);
    }

    // Searches only the first inventory drawn on the window's right side and gives the first
    // match, or null if no cell shows that item. Cells that display nothing are passed over before
    // their id is read.
    static Ref<UIItemCell> ChestCellOf(const Ref<UIChestWindow>& window, std::string_view itemId) {
        for (const Ref<UIItemCell>& cell : window->RightWidget()->DrawnInventories()[0]->Cells()) {
            if (cell->DisplayingItem() && cell->DisplayingItem()->id == itemId) return cell;
        }
        return nullptr;
    }
};

TEST_F(StationGalleryPlayTest, TheCraftSetupAndTheCountFitAtEverySize) {
    // Given once for all sizes: each pass stops at the craft's setup and never starts the craft.
    Keeper()->inventory->AddItemToInventory(New<Item>("wood", 3));
    Keeper()->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
    ForEachSize([&](const std::string& suffix) {
        ASSERT_TRUE(UseObject("workbench"));
        const Ref<UICraftWindow> bench = MireUI::GetWindow<UICraftWindow>();
        // Cells without data or without a craft are skipped by the order of the checks; with no
        // plank among the rest the result is null, which the assertion below catches.
        const Ref<UICraftPreviewItemCell> plank =
            bench->CraftPreviewItemCells().Find([](const Weak<UICraftPreviewItemCell>& cell) {
                return cell->Data() && cell->Data()->CraftDef && cell->Data()->CraftDef->id == "plank";
            });
        ASSERT_TRUE(plank);
        ClickAt(CenterOnScreen(plank->ItemCell()));
        ASSERT_TRUE(MireUI::GetWindow<UICraftSelectionWindow>()->IsShown()) << "a click on a recipe sets it up";
        LookAt("craft-setup" + suffix);
        // The craft's windows have to be gone before the keeper can use the chest in the world.
        CloseAll();

        ASSERT_TRUE(UseObject("chest"));
        const Ref<UIItemCell> sticks = ChestCellOf(MireUI::GetWindow<UIChestWindow>(), "stick");
        ASSERT_TRUE(sticks) << "the yard's chest holds sticks";
        ClickAt(CenterOnScreen(sticks));
        const Ref<UIItemCountWindow> count = MireUI::GetWindow<UIItemCountWindow>();
        ASSERT_TRUE(count->IsShown()) << "a plain click asks how many";
        LookAt("count" + suffix);
        ExpectTheFootInsideTheFrame(count);
        CloseAll();
    });
}

TEST_F(StationGalleryPlayTest, TheCorpseTablesWithABodyOnThemFitAtEverySize) {
    ForEachSize([&](const std::string& suffix) {
        for (const char* tableId : {"autopsy_table_1", "embalming_table_1", "resurrection_table_1"}) {
            OpenWithABodyOn(tableId);
            // The pictures are told apart by table and size: the first is named
            // autopsy_table_1-with-a-body, followed by the size's suffix.
            LookAt(tableId + std::string("-with-a-body") + suffix);
            CloseAll();
        }
    });
}

// With the keyboard the foot names the keys of the window's own actions; no frame's bottom edge may hide it.
TEST_F(StationGalleryPlayTest, EachWindowsFootStandsUnderItsFrameAtEverySize) {
    Keeper()->GetInventory()->AddItemToInventory(New<Item>("stick", 2));
    // Each entry knows how to open its own window. ASSERT_TRUE needs a function that returns void,
    // which these lambdas are; its failure ends only the lambda.
    const struct {
        const char* name;
        std::function<void()> open;
    } windows[] = {
        {"chest", [this] { ASSERT_TRUE(UseObject("chest")); }},
        {"build desk", [this] { ASSERT_TRUE(UseObject("build_desk")); }},
        {"resurrection", [this] { OpenWithABodyOn("resurrection_table_1"); }},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        window.open();
        PressKey(KeyCode::DownArrow);
        RunFor(0.3f);
        // Taken from the window stack because each entry opens a window of another type. Null here
        // means that the entry opened none.
        const Ref<MireWidgetBase> shown = MireWindowsStackController::ActiveWindow();
        ASSERT_TRUE(shown);
        // The window stays open from size to size, so its layout has to follow the change. A size
        // of 1280 by 720 would give the name 1280x720 and, for the chest, the picture
        // foot-chest-1280x720; the check of the foot gets the height, 720.
        for (const auto& size : SIZES) {
            ApplyScreenSize(size[0], size[1]);
            const std::string name = Format("{0}x{1}", size[0], size[1]);
            ExpectTheFootUnderTheFrame(shown, size[1], name);
            LookAt(std::string("foot-") + window.name + "-" + name);
        }
        CloseAll();
    }
}

TEST_F(StationGalleryPlayTest, TheWindowBeforeAFightFitsAtEverySize) {
    // The keeper is armed before the first use of the bell, and looking at the window uses nothing
    // up.
    Keeper()->toolBeltInventory->AddItemToInventory(New<Item>("militia_armor_0"));
    Keeper()->toolBeltInventory->AddItemToInventory(New<Item>("iron_sword"));
    ForEachSize([&](const std::string& suffix) {
        ASSERT_TRUE(UseObject("fight_alarm_bell"));
        ASSERT_TRUE(MireUI::GetWindow<UIPrefightWindow>()->IsShown()) << "the bell offers an armed keeper a fight";
        LookAt("prefight" + suffix);
        CloseAll();
    });
}

// The board shows the page on commerce the first time; the board itself comes after it.
TEST_F(StationGalleryPlayTest, TheOrdersBoardFitsAtEverySize) {
    // Both windows can be fetched before they open, so it is IsShown, not a null check, that tells
    // whether they are up.
    const Ref<UIVendorOrdersWindow> board = MireUI::GetWindow<UIVendorOrdersWindow>();
    const Ref<UITutorialWindow> tutorial = MireUI::GetWindow<UITutorialWindow>();
    ForEachSize([&](const std::string& suffix) {
        UseObject("town_chalk_board");
        // Either window may come first. Waiting for the board alone would not do while the
        // tutorial page stands before it.
        RunUntil([&] { return tutorial->IsShown() || board->IsShown(); }, 5);
        if (tutorial->IsShown()) {
            LookAt("commerce" + suffix);
            tutorial->Close();
        }
        RunUntil([&] { return board->IsShown(); }, 5);
        LookAt("orders-board" + suffix);
        CloseAll();
    });
}

// The box holds a sermon's takings until the keeper comes for them.
TEST_F(StationGalleryPlayTest, TheDonationBoxSaysWhatItHoldsAtEverySize) {
    const Ref<WgoData> box = MainGame::GetWorldData()->GetWgoData("donation_box");
    // The money and the event are set on the box's data before the keeper walks up, so both are in
    // place at the first size.
    box->SetGameRes("money", 12);
    WgoEvents::AddInteractionEvent(*box, MireConsts::DONATION_BOX_SERMON_EVENT_ID);
    ForEachSize([&](const std::string& suffix) {
        // The keeper only stands at the box and never presses the key, so the takings stay for the
        // next size and there is no window to close.
        ASSERT_TRUE(GoUpTo("donation_box"));
        LookAt("donation-box" + suffix);
    });
}

}  // namespace
}  // namespace hollowmere
