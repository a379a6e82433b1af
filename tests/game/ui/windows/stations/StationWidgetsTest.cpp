/*
 * Checks how the widgets of a crafting station turn plain data into visible objects, texts and
 * styles. A test builds one widget from yaml under the window root, or opens the whole craft
 * window, hands it data, and reads the result back from the scene objects. Several tests draw
 * twice or close the widget at the end, because a widget is reused and must not keep cells or
 * states from its last drawing. Items, recipes and stations come from the shared GameBalance, so a
 * test that needs them activates its rows before it builds the widget.
 */
#include <gtest/gtest.h>

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TalentDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/NeedItemsWidget.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftWidget.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/ui/windows/stations/UICraftsTabWidget.h"
#include "game/ui/windows/stations/UIFolioWindowTab.h"
#include "game/ui/windows/stations/UIModulesLimitsWidget.h"
#include "game/ui/windows/stations/UITalentIcon.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

// A bench that makes chairs from boards, for the recipe entry.
constexpr std::string_view ROWS = R"(
itemDefs:
  - {id: board, stackCount: 20}
  - {id: chair}
wgoDefs:
  - {id: bench, interactionType: Craft, craftInventorySize: 4}
craftDefs:
  - {id: chair, craftsIn: [bench], needItems: [board=3], outputItems: chair, duration: 5, energyPerTick: 3}
constDefs:
  - {id: energy_craft_border_1, type: Float, floatValue: 5}
  - {id: energy_craft_border_2, type: Float, floatValue: 15}
)";

class StationWidgetsTest : public WindowTest {
protected:
    // The component is looked up on the object AddToRoot returns, so the yaml must name T at its
    // top level, as TAB does with UIFolioWindowTab, and not on a child.
    template <class T>
    Ref<T> Make(std::string_view yaml) {
        return AddToRoot(yaml)->GetComponent<T>();
    }

    // Built by hand with nothing but an id, so the icon can be drawn without activating any
    // balance rows.
    static Ref<TalentDef> Talent() {
        const auto talent = New<TalentDef>();
        talent->id = "talent_orange";
        return talent;
    }

    static Ref<TextLabel> LockLabel(const Ref<UITalentIcon>& icon) {
        return icon->GetTransform()->Find("Lock")->GetComponent<TextLabel>();
    }

    // The style sits in a component beside the label and changes with a Draw, so it is read afresh
    // after each one instead of being kept like the label.
    static Ref<TextStyle> LabelStyle(const Ref<UITalentIcon>& icon) {
        return LockLabel(icon)->GetComponent<TextStyleComponent>()->CurrentTextStyle();
    }
};

TEST_F(StationWidgetsTest, TheTalentIconShowsItsNumberAndStyleByForm) {
    const Ref<UITalentIcon> icon = Make<UITalentIcon>("extends: stations/talent_icon");
    const Ref<TextLabel> lock = LockLabel(icon);

    // The last two flags decide the style. With the third false in both this call and the next,
    // the fourth alone turns style_highlight into style_small_bad.
    icon->Draw(Talent(), 3, false, true);
    EXPECT_TRUE(lock->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(lock->Text(), "3");
    EXPECT_EQ(LabelStyle(icon)->Name(), "style_highlight") << "a star craft is starred even below its lock";

    icon->Draw(Talent(), 3, false, false);
    EXPECT_EQ(LabelStyle(icon)->Name(), "style_small_bad");

    // Without the fourth flag the number acts as a lock: true in the third place means it is
    // reached, and the label's object is switched off while the icon itself stays.
    icon->Draw(Talent(), 3, true);
    EXPECT_FALSE(lock->GetSceneObject()->IsActiveSelf()) << "the lock form hides a number that is reached";

    // The text form takes the string as it is, with no lock to compare against, hence a third
    // style.
    icon->Draw(Talent(), std::string("7"));
    EXPECT_EQ(lock->Text(), "7");
    EXPECT_EQ(LabelStyle(icon)->Name(), "style_small");

    // A null talent is valid input. It switches off the icon's own object, not just the label,
    // whatever number and flags come with it.
    icon->Draw(Ref<TalentDef>(), 3, true, false);
    EXPECT_FALSE(icon->GetSceneObject()->IsActiveSelf()) << "no talent, no icon";
}

TEST_F(StationWidgetsTest, AFolioTabLightsOnlyWhileInactiveAndOnlyWithALight) {
    constexpr std::string_view TAB = R"(
rect: {size: [40, 20]}
UIFolioWindowTab: {button: Button, activeObj: Active, inactiveObj: Inactive, highlightedObj: Lit}
children:
  Button: {extends: kit/button}
  Active: {rect: stretch}
  Inactive: {rect: stretch}
  Lit: {rect: stretch}
)";
    const Ref<UIFolioWindowTab> tab = Make<UIFolioWindowTab>(TAB);
    int pressed = 0;
    tab->Init({Unowned, [&](Ref<UIFolioWindowTab>) { ++pressed; }});
    // Reads the child's own active flag by name. The copy to std::string is needed because Find is
    // given a string, not a view.
    const auto shown = [&](std::string_view child) {
        return tab->GetTransform()->Find(std::string(child))->GetSceneObject()->IsActiveSelf();
    };

    // Hovering an inactive tab swaps Inactive for Lit, and leaving swaps them back, so the two are
    // not shown together.
    tab->SetState(false);
    tab->OnEnter();
    EXPECT_TRUE(shown("Lit"));
    EXPECT_FALSE(shown("Inactive"));
    tab->OnExit();
    EXPECT_TRUE(shown("Inactive"));

    // The state is changed after OnExit, so this hover starts from an unlit tab. The button of the
    // active tab is also switched off, which keeps the player from pressing the tab that is
    // already open.
    tab->SetState(true);
    tab->OnEnter();
    EXPECT_FALSE(shown("Lit")) << "the active tab does not light";
    EXPECT_TRUE(shown("Active"));
    EXPECT_FALSE(tab->GetComponentInChildren<MireButton>()->Interactable());

    // This tab names no button, no active object and no light, and gets an empty callback. Init,
    // SetState and OnEnter must all cope with the absent references.
    const Ref<UIFolioWindowTab> plain = Make<UIFolioWindowTab>(
        "{rect: {size: [40, 20]}, UIFolioWindowTab: {inactiveObj: Inactive}, children: {Inactive: {rect: stretch}}}");
    plain->Init({});
    plain->SetState(false);
    plain->OnEnter();
    EXPECT_FALSE(plain->IsHighlighted()) << "without a light nothing changes on hover";
}

TEST_F(StationWidgetsTest, AModuleLimitReadsCountSlashLimit) {
    // The dot in the yaml points the label field at the widget's own object, which is why the text
    // is read from a TextLabel beside the widget.
    const Ref<UIModulesLimitsWidget> widget =
        Make<UIModulesLimitsWidget>("{rect: {size: [40, 12]}, UIModulesLimitsWidget: {label: .}, TextLabel: {}}");
    widget->Draw(New<UIModulesLimitsWidgetData>(2, 4));
    EXPECT_EQ(widget->GetComponent<TextLabel>()->Text(), "added: 2/4") << "the count is of what the desk put up";
}

TEST_F(StationWidgetsTest, TheNeedsStripShowsWhatIsHeldOfEachNeedAndHidesItsSpareCells) {
    constexpr std::string_view STRIP = R"(
rect: {size: [120, 36]}
NeedItemsWidget: {itemCells: [A, B, C]}
children:
  A: {extends: inventory/item_cell, rect: {anchor: left, size: [36, 36]}}
  B: {extends: inventory/item_cell, rect: {anchor: center, size: [36, 36]}}
  C: {extends: inventory/item_cell, rect: {anchor: right, size: [36, 36]}}
)";
    GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(ROWS, "rows.yaml")));
    const Ref<NeedItemsWidget> strip = Make<NeedItemsWidget>(STRIP);
    const auto inventory = New<Inventory>("inventory", 4, true);
    inventory->AddItemToInventory(New<Item>("board", 2));
    // The inventory holds two boards and no chair, so needs of five and one must read 2/5 and 0/1.
    // Two needs for three cells leave the last cell spare.
    strip->Draw(
        New<NeedItemsWidgetData>(List<Ref<NeedItemData>>{New<NeedItemData>("board", 5), New<NeedItemData>("chair", 1)},
                                 New<MultiInventory>(inventory), true, Ref<WgoData>()));
    // Hidden cells have to be included: the third is already switched off here, and a plain search
    // would find only two. The list is kept for the second drawing below, which must hide the very
    // cells that were shown before.
    const List<Ref<UIItemCell>> cells = strip->GetComponentsInChildren<UIItemCell>(Inactive::Include);
    ASSERT_EQ(cells.Count(), 3);
    EXPECT_EQ(cells[0]->CounterLabel()->Text(), "2/5");
    EXPECT_EQ(cells[1]->CounterLabel()->Text(), "0/1");
    EXPECT_FALSE(cells[2]->GetSceneObject()->IsActiveSelf());

    strip->Draw(New<NeedItemsWidgetData>(List<Ref<NeedItemData>>{}, New<MultiInventory>(inventory), true, nullptr));
    for (const Ref<UIItemCell>& cell : cells) {
        EXPECT_FALSE(cell->GetSceneObject()->IsActiveSelf()) << "an empty list of needs leaves no cell shown";
    }
}

TEST_F(StationWidgetsTest, ARecipeEntryDrawsItsNeedsCostsAndTicksAndMultipliesItsNeedsByTheCount) {
    GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(ROWS, "rows.yaml")));
    const auto bench = New<WgoData>("bench", Vector3());
    const Ref<UICraftWidget> entry = Make<UICraftWidget>("extends: stations/craft_widget");
    int presses = 0;
    // The expectations inside the callback run only if it is called, so the presses counter is
    // what proves that they ran at all.
    entry->Draw(New<UICraftWidgetData>(
        bench, GameBalance::GetCraftDef("chair"),
        CraftSetupCallback{Unowned,
                           [&](Ref<CraftDef>, List<Ref<NeedItemData>> needs, Ref<CraftParamsData>, int count) {
                               ++presses;
                               EXPECT_EQ(needs.Count(), 1);
                               EXPECT_EQ(count, 2);
                           }},
        Callback<>{}, Callback<>{}));
    Step();
    ASSERT_EQ(entry->DisplayedIngredients().Count(), 1);
    // One progress cell for each unit of the chair's duration of 5.
    EXPECT_EQ(entry->ProgressCells().Count(), 5);
    const Ref<UICraftItemCell> boards = entry->DisplayedIngredients().First();
    // The bench is new and holds no boards, so the counter shows none of the three that one chair
    // needs.
    EXPECT_EQ(boards->ItemCell()->CounterLabel()->Text(), "0/3");

    entry->OnOver();
    // The count starts at one, so adding one makes two chairs and 3 x 2 = 6 boards. The callback
    // above expects the same count of two.
    entry->ChangeCraftCount(1);
    EXPECT_EQ(boards->ItemCell()->CounterLabel()->Text(), "0/6");
    // The press is reported although none of the six boards is held, so whoever owns the callback
    // cannot take it as proof that the needs are met.
    entry->OnPress();
    EXPECT_EQ(presses, 1);
    labelFaultsExpected = true;  // the made-up chair has no texts, so its tooltip shows the description's key
    Screenshot("station_recipe_entry");

    entry->Hide();
    EXPECT_TRUE(entry->DisplayedIngredients().IsEmpty()) << "its cells went back to the pool";
    EXPECT_TRUE(entry->ProgressCells().IsEmpty());
}

// A bench whose recipes fall into its own tab, a named tab and the tab of a grindstone that may be attached to it.
constexpr std::string_view TABBED_ROWS = R"(
itemDefs: [{id: board}, {id: chair}, {id: saw}, {id: clamp}]
wgoDefs:
  - {id: bench, interactionType: Craft, craftInventorySize: 4, attachedWorkbenchExtensionIds: [grindstone]}
craftDefs:
  - {id: saw, craftsIn: [bench], tabId: tools, needItems: [board], outputItems: saw, duration: 2}
  - {id: chair, craftsIn: [bench], needItems: [board=3], outputItems: chair, duration: 5}
  - {id: clamp, craftsIn: [bench], extensionNeedId: grindstone, needItems: [board], outputItems: clamp, duration: 3}
)";

// The tabs do not follow the order of the rows. The saw is defined first, yet the station's own
// tab with the chair comes first, then the named tab, then the extension's.
TEST_F(StationWidgetsTest, TheRecipesFallIntoTabsWithSeparatorsBetweenAndATileOnlyForTheExtension) {
    GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(TABBED_ROWS, "rows.yaml")));
    const Ref<MainGame> game = New<MainGame>();
    MainGame::SetInstance(game);
    const Ref<Wgo> bench = New<SceneObject>("bench")->AddComponent<Wgo>();
    bench->SetData(New<WgoData>("bench", Vector3()));
    const Ref<UICraftWindow> window = OpenWindow<UICraftWindow>(
        New<UIBaseCraftWindowData>(bench, Callback<void(Ref<CraftElement>)>{}, Callback<void(Ref<CraftElement>)>{}));

    ASSERT_EQ(window->DisplayedTabs().Count(), 3);
    EXPECT_EQ(window->DisplayedTabSeparators().Count(), 2) << "only between tabs";
    // Asks the window again on every call and does not check the index, so the tab count is
    // asserted before the first use.
    const auto cellsOf = [&](int tab) { return window->DisplayedTabs()[tab]->CellWidgets(); };
    ASSERT_EQ(cellsOf(0).Count(), 1);
    EXPECT_FALSE(cellsOf(0)[0]->Data()->IsTab) << "the station's own tab has no tile";
    EXPECT_EQ(cellsOf(1)[0]->Data()->CraftDef->id, "saw");

    // The extension's tab holds one cell more than its single recipe: the tile comes first and the
    // clamp follows it. The count is asserted because both places are indexed below.
    ASSERT_EQ(cellsOf(2).Count(), 2);
    const Ref<UICraftPreviewItemCellData> tile = cellsOf(2)[0]->Data();
    EXPECT_TRUE(tile->IsExtension);
    EXPECT_EQ(tile->ExtensionId, "grindstone");
    EXPECT_FALSE(tile->IsExtensionAvailable) << "the grindstone is not attached";
    const auto shown = [&](const Ref<UICraftPreviewItemCell>& cell, std::string_view child) {
        return cell->GetTransform()->Find(std::string(child))->GetSceneObject()->IsActiveSelf();
    };
    EXPECT_TRUE(shown(cellsOf(2)[0], "TileShade"));
    // The tile must still carry a sprite when the extension has none, so the name of the fallback
    // picture is checked instead of a null.
    EXPECT_EQ(cellsOf(2)[0]->GetTransform()->Find("TileIcon")->GetComponent<Image>()->GetSprite()->Name(), "i_b_null")
        << "a grindstone without a picture of its own";
    EXPECT_EQ(cellsOf(2)[1]->Data()->CraftDef->id, "clamp");
    Screenshot("station_tabs");

    // The window is still held here after closing, so its lists can be read to see that they were
    // emptied.
    window->Close();
    EXPECT_TRUE(window->DisplayedTabs().IsEmpty());
    EXPECT_TRUE(window->CraftPreviewItemCells().IsEmpty()) << "every cell went back to its pool";
}

}  // namespace
}  // namespace hollowmere
