/*
 * Drives the autopsy table through the running game and reads the outcome back from world data.
 * The table is approached first, which brings its view in, then its window is opened with the key,
 * and organ operations are confirmed in a second setup window. The static helpers bypass the
 * windows: they look at the table's inventory, its craft queue and the dropped items, so a test
 * can compare what was pressed with what came of it.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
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
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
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
#include "support/game/Localized.h"
#include "support/game/PlayLanguage.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {

// The morgue's autopsy table as the keeper uses it: a body laid on it, organs cut out and sewn in.
class AutopsyPlayTest : public YardPlayTest {
protected:
    static constexpr char TABLE_ID[] = "autopsy_table_1";

    // Until the keeper knows dissection every organ slot is a question mark that takes no press.
    static void LearnDissection() { GameBalance::Me()->GetDataOrNull<TechDef>("dissection")->Unlock(true); }

    // Views stream in near the keeper: he goes to the table first.
    Ref<Wgo> Table() { return GoUpTo(TABLE_ID); }

    // Call Table() first, as ExpectTheOrgansKnownAtTheTable does, so that the keeper stands at the
    // table when the key is pressed. The result can be null and needs an assertion before use.
    Ref<UIAutopsyWindow> OpenWindow() { return OpenWithTheKey<UIAutopsyWindow>(); }

    // The setup window that an organ operation opens, confirmed with its start button.
    bool StartFromSetup(std::string_view craftId) {
        const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
        // A setup window for a different craft counts as a failure too, and nothing is pressed
        // then. The order of the tests matters: each one guards the pointer that the next one
        // follows.
        if (!setup || !setup->IsShown() || !setup->Data() || setup->Data()->CraftDefinition->id != craftId)
            return false;
        setup->StartCraftButton()->ForceOnClick();
        // The game needs some frames to act on the press before the caller looks. True means that
        // the button was pressed, not that the craft has begun.
        RunFor(0.2f);
        return true;
    }

    // Gives the first body in the table's own inventory, or null if there is none. Null entries
    // and empty items are passed over before the definition is asked for its group.
    static Ref<Item> BodyOn(const Ref<Wgo>& table) {
        for (const Ref<Item>& item : table->Data()->GetInventory()->Data()->GetInventory()) {
            if (item && !item->IsEmpty() && item->Definition()->IsInGroup("body")) return item;
        }
        return nullptr;
    }

    // Adds up stack sizes, not drops: two drops of the same item holding 2 and 3 give 5. Only the
    // drops recorded for the one scene named here are counted, whether or not they have a view.
    static int DropsOf(std::string_view itemId) {
        int count = 0;
        for (const Ref<DropData>& drop : MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple")->droppedItems) {
            if (drop->Id() == itemId) count += drop->Count();
        }
        return count;
    }

    // With a body on the table, its window shows the organs and no word of how to learn them.
    void ExpectTheOrgansKnownAtTheTable() {
        const Ref<Wgo> table = Table();
        // A failed ASSERT leaves only this helper, and the calling test runs on unless it checks
        // for fatal failures itself.
        ASSERT_TRUE(table);
        // The body goes straight into the table's inventory, and before the window opens, so the
        // window has a body to show from the start.
        table->Data()->GetInventory()->AddItemToInventory(NewBody("villager"));
        ASSERT_TRUE(OpenWindow());
        EXPECT_FALSE(FindShown("Content/OrgansUnknown")) << "the organs are known";
        EXPECT_FALSE(UIFixedTypeItemCell::IsAnyMainOrganUnknown());
        Screenshot("autopsy-window-organs-known-after-loading");
    }

    // Looks at the head of the queue only. An empty queue gives an empty string, so a test can
    // compare the result with a craft id without a null check.
    static std::string FirstQueuedCraft(const Ref<Wgo>& table) {
        const auto& queue = table->Data()->GetCraftComponent()->CraftElementsQueue();
        return queue.IsEmpty() ? std::string() : queue.First()->CraftId();
    }
};

}  // namespace hollowmere
