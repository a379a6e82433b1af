/*
 * Posts zombies without a tool and reads what the interface tells the player: the recipe tooltip,
 * the need line in the zombie's window and the tool picker. The tool is then handed over from the
 * keeper's belt through the picker, and the same places are read again to see that the complaint
 * is gone. Expected texts are built from the localization keys, so the tests do not depend on the
 * wording of a language.
 */
#include "engine/input/KeyCode.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/CraftDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/UIZombieWorkerWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/Localized.h"
#include "support/game/WindowParts.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// Raised zombies put to work with nothing in their hands: the stations and the zombies' own windows say what they
// lack and how the keeper gives it that, and the tool on the keeper's belt is one click away.
class ZombieNeedsPlayTest : public ZombieYardPlayTest {
protected:
    // The zombie is raised without a tool. Failures are reported by EXPECT, as ASSERT cannot be
    // used in a function that returns a value, so the zombie is returned in any case.
    Ref<ZombieWgoData> PutAZombieOnTheBench() {
        const Ref<ZombieWgoData> zombie = CarryNewZombie();
        EXPECT_TRUE(StandAt("workbench"));
        PressInteraction();
        EXPECT_EQ(zombie->GetZombieType(), ZombieType::Crafter);
        return zombie;
    }

    static Ref<UICraftPreviewItemCell> RecipeCell(std::string_view craftId) {
        return MireUI::GetWindow<UICraftWindow>()->GetComponentsInChildren<UICraftPreviewItemCell>().Find(
            [&](const Ref<UICraftPreviewItemCell>& cell) {
                // Cells that are hidden or carry no recipe are passed over, so the mouse is not
                // sent to a cell the player cannot see. Without a match the result is null, which
                // callers assert on.
                return cell->GetSceneObject()->IsActiveInHierarchy() && cell->Data() && cell->Data()->CraftDef &&
                       cell->Data()->CraftDef->id == craftId;
            });
    }

    static Ref<UIItemCell> PickerCellOf(std::string_view itemId) {
        return MireUI::GetWindow<UIMultiInventoryWindow>()->GetComponentsInChildren<UIItemCell>().Find(
            [&](const Ref<UIItemCell>& cell) {
                return cell->DisplayingItem() && cell->DisplayingItem()->id == itemId;
            });
    }

    static std::string WorkNeedShown() {
        // A hidden line reads as an empty string, the same as a line without text, so comparing
        // with "" means that no need is shown.
        const Ref<SceneObject> line = FindShown("Character/WorkNeed");
        return line ? line->GetComponent<TextLabel>()->Text() : std::string();
    }

    static std::string Hammer() { return Localized("hammer"); }
    static std::string KeepersWayOfPuttingItOn() {
        // Built with the icon of the key for the character window, so it matches the hint as a
        // tooltip would show it.
        return MireLocBase::L("hint_use_tool_belt", ControllerIconLibrary::GetIconId(GameKey::CharacterWindow));
    }
};

TEST_F(ZombieNeedsPlayTest, TheBenchAndTheZombiesWindowSayItWantsAHammerWhichTheKeepersBeltGives) {
    // The hammer is on the keeper's belt from the start, yet the zombie must still report that it
    // lacks one.
    MainGame::GetPlayerData()->EquipItem(New<Item>("hammer", 1));
    const Ref<ZombieWgoData> zombie = PutAZombieOnTheBench();

    ASSERT_TRUE(StandAt("workbench"));
    // The bench has its zombie by now, so this press opens the craft window; the press in
    // PutAZombieOnTheBench posted the zombie.
    PressInteraction();
    ASSERT_TRUE(MireUI::GetWindow<UICraftWindow>()->IsShown());
    const Ref<UICraftPreviewItemCell> sticks = RecipeCell("stick");
    ASSERT_TRUE(sticks);
    MoveMouse(CenterOnScreen(sticks->ItemCell()));
    RunFor(0.5f);
    EXPECT_TRUE(TooltipSays(MireLocBase::L("craft_zombie_needs_tool", Hammer()))) << "the recipe says what to give";
    // A line beginning with a colon would be one whose label came out empty.
    for (const std::string& line : ShownTooltipLines()) EXPECT_FALSE(line.starts_with(":")) << line;
    Screenshot("bench_recipe_zombie_needs_a_hammer");
    Press(KeyCode::Escape);

    Press(KeyCode::F);  // at the bench, which stands before its zombie
    ASSERT_TRUE(MireUI::GetWindow<UIZombieWorkerWindow>()->IsShown());
    EXPECT_EQ(WorkNeedShown(), MireLocBase::L("zombie_needs_tool", Hammer()));
    Hover("Slots/Tool/Cell");
    RunFor(0.5f);
    EXPECT_TRUE(TooltipSays(Localized("tt_zombie_tool_slot"))) << "the empty tool slot tells what it takes";
    Screenshot("zombie_window_needs_a_hammer");

    Click("Slots/Tool/Cell");
    RunFor(0.3f);
    ASSERT_TRUE(PickerCellOf("hammer")) << "the picker offers the hammer on the keeper's belt";
    // The cell is looked up again for each use instead of being kept, so the mouse goes to the
    // cell on show at that moment.
    MoveMouse(CenterOnScreen(PickerCellOf("hammer")));
    RunFor(0.5f);
    // Asserted first because the check after it looks for a missing text and would pass without
    // any tooltip at all.
    ASSERT_FALSE(ShownTooltipLines().IsEmpty()) << "the hammer on the belt has a tooltip in the picker";
    EXPECT_FALSE(TooltipSays(KeepersWayOfPuttingItOn())) << "it is on the belt already";
    Screenshot("tool_picker_with_the_belt");
    ClickAt(CenterOnScreen(PickerCellOf("hammer")));
    RunFor(0.3f);
    ASSERT_TRUE(zombie->Hand());
    EXPECT_EQ(zombie->Hand()->id, "hammer");
    // With the check above, this shows that the hammer was moved and not copied.
    EXPECT_FALSE(MainGame::GetPlayerData()->EquippedItemOfType(ItemType::Hammer)) << "it left the belt";
    EXPECT_EQ(WorkNeedShown(), "") << "nothing lacks once it holds the hammer";
    Hover("Slots/Tool/Cell");
    RunFor(0.5f);
    ASSERT_FALSE(ShownTooltipLines().IsEmpty()) << "the hammer in the zombie's hand has a tooltip";
    EXPECT_FALSE(TooltipSays(KeepersWayOfPuttingItOn()))
        << "the keeper's way of putting it on is no instruction for the zombie's slot";
    Screenshot("zombie_window_holds_a_hammer");
    Press(KeyCode::Escape);

    // The craft window is opened afresh, so the recipe's tooltip is read with the zombie already
    // holding its hammer.
    ASSERT_TRUE(StandAt("workbench"));
    PressInteraction();
    ASSERT_TRUE(MireUI::GetWindow<UICraftWindow>()->IsShown());
    ASSERT_TRUE(RecipeCell("stick"));
    MoveMouse(CenterOnScreen(RecipeCell("stick")->ItemCell()));
    RunFor(0.5f);
    ASSERT_FALSE(ShownTooltipLines().IsEmpty());
    EXPECT_FALSE(TooltipSays(MireLocBase::L("craft_zombie_needs_tool", Hammer())));
    EXPECT_FALSE(TooltipSays(Localized("craft_zombie_needs_mastery"))) << "the hammer gives it the bench's mastery";
}

TEST_F(ZombieNeedsPlayTest, AGardenerWithoutAShovelSaysSoInItsWindowAndWorksOnceGivenOne) {
    MainGame::GetPlayerData()->EquipItem(New<Item>("shovel", 1));
    const Ref<ZombieWgoData> zombie = CarryNewZombie();
    ASSERT_TRUE(StandAt("zombie_garden_station"));
    PressInteraction();
    ASSERT_EQ(zombie->GetZombieType(), ZombieType::Gardener);
    // Gives the gardener a moment at its station before its view is looked up and approached.
    RunFor(1);

    // Calls the base fixture's StandAt, which takes a view; here the keeper has to stand at the
    // zombie itself, whereas at the bench standing at the station was enough.
    ASSERT_TRUE(YardPlayTest::StandAt(ViewOf("zombie")));
    Press(KeyCode::F);
    ASSERT_TRUE(MireUI::GetWindow<UIZombieWorkerWindow>()->IsShown());
    EXPECT_EQ(WorkNeedShown(), MireLocBase::L("zombie_needs_tool", Localized("shovel")));
    Screenshot("gardener_needs_a_shovel");
    Click("Slots/Tool/Cell");
    RunFor(0.3f);
    ASSERT_TRUE(PickerCellOf("shovel"));
    ClickAt(CenterOnScreen(PickerCellOf("shovel")));
    RunFor(0.3f);
    EXPECT_EQ(zombie->Hand()->id, "shovel");
    // The need line must clear while the window is still open, without closing and opening it
    // again.
    EXPECT_EQ(WorkNeedShown(), "");
}

}  // namespace
}  // namespace hollowmere
