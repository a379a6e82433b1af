#include <algorithm>
#include <cmath>

#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/HM2GameResSystem.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/hotbar/UIHotBarSelectionWindow.h"
#include "game/ui/hud/hotbar/UIHotBarWidget.h"
#include "game/ui/hud/speech/UIDialogBubble.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/UIQuestInfoWindow.h"
#include "game/ui/windows/inventory/UIContextMenuWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "support/game/Localized.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The character window's pages turned by X, with the keyboard alone.
class CharacterPagesByKeysPlayTest : public YardPlayTest {
protected:
    static Ref<CharacterWindow> Window() { return MireUI::GetWindow<CharacterWindow>(); }

    static Ref<GamepadNavigationItem> Lit() { return Window()->GetGamepadNavigationController()->FocusedItem(); }

    static bool IsLitAndShown() {
        const Ref<GamepadNavigationItem> lit = Lit();
        return lit && lit->GetSceneObject()->IsActiveInHierarchy();
    }

    static std::string LitName() { return Lit() ? Lit()->GetSceneObject()->Name() : "nothing"; }

    static Ref<UIItemCell> LitCell() { return Lit() ? Lit()->GetComponent<UIItemCell>() : nullptr; }

    // Lights a cell of the pockets with the arrows, then walks the light up and to the left until a cell that holds
    // something: the first cell is filled first.
    void LightACellWithAnItem() {
        const auto holdsSomething = [] { return LitCell() && LitCell()->DisplayingItem(); };
        PressKey(KeyCode::DownArrow);
        for (const KeyCode key : {KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::LeftArrow, KeyCode::LeftArrow,
                                  KeyCode::LeftArrow, KeyCode::LeftArrow, KeyCode::LeftArrow}) {
            if (holdsSomething()) return;
            PressKey(key);
        }
    }

    // How far the point lies outside the rectangle; 0 inside it.
    static float DistanceOutside(const Rect& rect, Vector2 point) {
        const float dx = std::max({rect.x - point.x, 0.0f, point.x - rect.XMax()});
        const float dy = std::max({rect.y - point.y, 0.0f, point.y - rect.YMax()});
        return std::sqrt(dx * dx + dy * dy);
    }

    // The panel that holds the menu's entries.
    static Rect MenuRect() {
        Canvas::ForceUpdateCanvases();
        const Ref<UIContextMenuWindow> menu = MireUI::GetWindow<UIContextMenuWindow>();
        const Ref<Transform> panel = menu->Entries()[0]->GetTransform()->Parent();
        return RectTransform::Of(panel->GetSceneObject())->WorldRect();
    }
};

// A cell of the pockets lit by the arrows is hidden when X turns the page; the next page takes the arrows and
// Return all the same, and so does the character's page when X comes round to it again.
TEST_F(CharacterPagesByKeysPlayTest, EveryPageThatXTurnsToTakesTheArrowsAfterAPocketWasLit) {
    PressKey(KeyCode::I);
    RunFor(0.5f);
    ASSERT_TRUE(Window()->IsShown());
    PressKey(KeyCode::DownArrow);
    ASSERT_TRUE(IsLitAndShown()) << "the first arrow lights a cell of the pockets";
    for (const char* page : {"char_page_techs", "char_page_quests", "char_page_main"}) {
        SCOPED_TRACE(page);
        PressKey(KeyCode::X);
        RunFor(0.4f);
        ASSERT_TRUE(FindShown(page));
        PressKey(KeyCode::DownArrow);
        RunFor(0.2f);
        EXPECT_TRUE(IsLitAndShown()) << "the arrow lights " << LitName() << " on the page shown";
        Screenshot(std::string("keys_page_turned_") + page);
    }
    PressKey(KeyCode::X);
    PressKey(KeyCode::X);
    RunFor(0.4f);
    ASSERT_TRUE(FindShown("char_page_quests"));
    PressKey(KeyCode::DownArrow);
    PressKey(KeyCode::Return);
    RunFor(0.4f);
    EXPECT_TRUE(MireUI::GetWindow<UIQuestInfoWindow>()->IsShown()) << "Return opens the quest the arrow lit";
}

// G on a cell lit by the arrows opens the item's menu beside that cell, clear of the item and however far from it the
// pointer rests; a right click opens it at the pointer.
TEST_F(CharacterPagesByKeysPlayTest, TheItemsMenuStandsByTheLitCellAndAtThePointerOfARightClick) {
    Progression::Player()->inventory->AddItemToInventory(New<Item>("red_mushroom", 3));
    const Vector2 restingPointer{20, 20};
    MoveMouse(restingPointer);
    PressKey(KeyCode::I);
    RunFor(0.5f);
    LightACellWithAnItem();
    const Ref<UIItemCell> cell = LitCell();
    ASSERT_TRUE(cell && cell->DisplayingItem())
        << "the arrows light " << LitName() << (cell ? " showing nothing" : ", no cell");
    const Vector2 cellMiddle = CenterOnScreen(cell);
    const float cellWidth = RectTransform::Of(cell->GetSceneObject())->WorldRect().width;

    PressKey(KeyCode::G);
    RunFor(0.2f);
    const Ref<UIContextMenuWindow> menu = MireUI::GetWindow<UIContextMenuWindow>();
    ASSERT_TRUE(menu->IsShown());
    EXPECT_LE(DistanceOutside(MenuRect(), cellMiddle), cellWidth)
        << "the menu stands at " << MenuRect().x << ", " << MenuRect().y << ", the lit cell at " << cellMiddle.x << ", "
        << cellMiddle.y;
    EXPECT_GT(DistanceOutside(MenuRect(), cellMiddle), 0.0f) << "and leaves the item in sight";
    Screenshot("items_menu_by_the_lit_cell");
    PressKey(KeyCode::Escape);
    RunFor(0.2f);
    ASSERT_FALSE(menu->IsShown());

    const Vector2 clicked = cellMiddle + Vector2{cellWidth / 4, -cellWidth / 4};
    ClickAt(clicked, KeyCode::Mouse1);
    RunFor(0.2f);
    ASSERT_TRUE(menu->IsShown());
    EXPECT_LE(DistanceOutside(MenuRect(), clicked), 2.0f) << "the right click's menu hangs from the pointer";
}

// Pinning by the keys alone: I, the arrows onto the apple, G, Down onto "Pin to hot bar", Return. The picker opens
// with its first slot lit, so that Return pins there and Right moves along the bar to the next slot.
TEST_F(CharacterPagesByKeysPlayTest, ThePickerOfAHotBarSlotOpensLitOnTheFirstSlot) {
    const Ref<PlayerData> keeper = Progression::Player();
    keeper->inventory->Data()->GetInventory().Clear();
    keeper->inventory->AddItemToInventory(New<Item>("apple", 2));
    PressKey(KeyCode::I);
    RunFor(0.5f);
    LightACellWithAnItem();
    ASSERT_TRUE(LitCell() && LitCell()->DisplayingItem() && LitCell()->DisplayingItem()->id == "apple") << LitName();
    PressKey(KeyCode::G);
    RunFor(0.2f);
    const Ref<UIContextMenuWindow> menu = MireUI::GetWindow<UIContextMenuWindow>();
    ASSERT_TRUE(menu->IsShown());
    const auto litEntry = [&] {
        const Ref<GamepadNavigationItem> lit = menu->GetGamepadNavigationController()->FocusedItem();
        const Ref<TextLabel> label = lit ? lit->GetComponentInChildren<TextLabel>() : nullptr;
        return label ? label->Text() : std::string("nothing");
    };
    for (int press = 0; press < 6 && litEntry() != Localized("ui_pin_hot_bar"); ++press) PressKey(KeyCode::DownArrow);
    ASSERT_EQ(litEntry(), Localized("ui_pin_hot_bar"));
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    const Ref<UIHotBarSelectionWindow> picker = MireUI::GetWindow<UIHotBarSelectionWindow>();
    ASSERT_TRUE(picker->IsShown());
    Screenshot("hot_bar_picker_lit_on_its_first_slot");
    const Ref<UIHotBarWidget> bar = picker->GetTransform()->GetComponentInChildren<UIHotBarWidget>();
    ASSERT_TRUE(bar);
    const auto slotLit = [&](int slot) {
        const Ref<UIHotBarItemCell> cell = bar->HotBarItems()[slot];
        return picker->GetGamepadNavigationController()->FocusedItem() ==
               cell->GetItemCell()->GetGamepadNavigationItem();
    };
    EXPECT_TRUE(slotLit(0)) << "the picker opens lit on the first slot";
    PressKey(KeyCode::RightArrow);
    EXPECT_TRUE(slotLit(1)) << "the first Right moves on to the second slot";
    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::Return);
    RunFor(0.2f);
    EXPECT_FALSE(picker->IsShown());
    EXPECT_EQ(keeper->pinnedItems[0], "apple");
}

// At full energy the apple's Use, reached by the keys (I, the arrows, G, Return), keeps the apple and closes the menu,
// and the keeper says why, in the words the hot bar's key gets from him.
TEST_F(CharacterPagesByKeysPlayTest, AtFullEnergyTheItemsMenusUseSaysWhyTheAppleIsKept) {
    const Ref<PlayerData> keeper = Progression::Player();
    keeper->inventory->Data()->GetInventory().Clear();
    keeper->inventory->AddItemToInventory(New<Item>("apple", 2));
    keeper->SetRes("energy", HM2GameResSystem::GetSystem("energy")->Max());
    PressKey(KeyCode::I);
    RunFor(0.5f);
    LightACellWithAnItem();
    ASSERT_TRUE(LitCell() && LitCell()->DisplayingItem() && LitCell()->DisplayingItem()->id == "apple") << LitName();
    PressKey(KeyCode::G);
    RunFor(0.2f);
    const Ref<UIContextMenuWindow> menu = MireUI::GetWindow<UIContextMenuWindow>();
    ASSERT_TRUE(menu->IsShown());
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_FALSE(menu->IsShown()) << "Return on Use closes the menu";
    EXPECT_EQ(keeper->inventory->Data()->GetTotalCountInInventory("apple"), 2) << "the apple is kept";
    EXPECT_TRUE(UIDialogBubble::IsSpeakerOnScreen(player)) << "and the keeper says why";
    const int windowsOrder = Window()->GetCanvas()->SortingOrder();
    const bool thoughtOverTheWindow =
        MireUI::Get<Bubble>()->GetComponentsInChildren<UIDialogBubble>().Any([&](const Ref<UIDialogBubble>& bubble) {
            const Ref<Canvas> canvas = bubble->GetComponent<Canvas>();
            return bubble->IsActiveAndEnabled() && canvas && canvas->SortingOrder() > windowsOrder;
        });
    EXPECT_TRUE(thoughtOverTheWindow) << "over the window that hides him";
    Screenshot("apple_use_at_full_energy_says_why");
}

}  // namespace
}  // namespace hollowmere
