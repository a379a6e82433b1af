/*
 * Drives the pedlar's trade window through simulated input and reads back what it shows. Each of
 * the two opening methods, one for keyboard and mouse and one for the pad, walks the keeper up,
 * waits for the answers, picks the trade and returns the window, or null when it did not open.
 * That window's widgets are then searched for a cell, which can be scrolled into view and hovered
 * before its tooltip is checked. The vendor and the keeper's item counts come from the game's data
 * instead of the widgets, so a test can compare the two.
 */
#pragma once

#include <utility>

#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/Trading.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/notifications/UIBaseNotification.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/InventoryHeaderWidget.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GalleryPlayTest.h"
#include "support/game/Localized.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {

// The pedlar's trade window as the keeper reaches it: walked up to, talked to, and his wares asked for.
class VendorPlayTest : public YardPlayTest {
protected:
    Ref<UIVendorWindow> OpenThePedlarsWares() {
        const Ref<Wgo> pedlar = ViewOf("pedlar");
        if (!pedlar) return nullptr;
        WalkUpTo(pedlar);
        PressKey(KeyCode::E);
        // The answers may be on screen before they accept input, so the wait asks for both; a
        // click made too early could be lost.
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
        const List<Ref<UIMultiAnswerOption>> answers = UIMultiAnswer::Shown().First()->AnswerOptions();
        for (const Ref<UIMultiAnswerOption>& answer : answers) {
            // The answer is found by its id, so neither its place in the list nor the language
            // matters. If it is not offered, nothing is clicked and the method ends with null.
            if (answer->AnswerId() == "pedlar_offer_trade") ClickInView(answer->GetSceneObject());
        }
        const Ref<UIVendorWindow> window = MireUI::GetWindow<UIVendorWindow>();
        RunUntil([window] { return window->IsShown(); }, 5);
        RunFor(0.3f);
        // Asked again because the wait above also ends when its time runs out, and the window
        // object exists even while it is hidden.
        return window->IsShown() ? window : nullptr;
    }

    // The stick walks him up to the pedlar from the south, A talks, and the d-pad and A pick the trade.
    Ref<UIVendorWindow> OpenThePedlarsWaresByPad() {
        const Ref<Wgo> pedlar = ViewOf("pedlar");
        if (!pedlar) return nullptr;
        // He is set down 1.3 units south of the pedlar, so a pedlar at z 10 puts him at z 8.7, and
        // pushing the stick north brings him into reach.
        player->SetPosition(pedlar->Data()->Position() + Vector3(0, 0, -1.3f), true, true);
        RunFor(0.4f);
        MoveLeftStick({0, 1});
        RunFor(0.6f);
        // The stick is let go before A is pressed, so that he stands still when he talks and no
        // leftover push moves the selection among the answers.
        MoveLeftStick({0, 0});
        RunFor(0.2f);
        PressButton(PadButton::South);
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
        // "Just passing by." comes first, "Show me your wares." under it.
        PressButton(PadButton::Down);
        // The short run lets the selection move before A confirms it. This way depends on the
        // order of the answers, unlike the mouse's, which goes by id.
        RunFor(0.2f);
        PressButton(PadButton::South);
        const Ref<UIVendorWindow> window = MireUI::GetWindow<UIVendorWindow>();
        RunUntil([window] { return window->IsShown(); }, 5);
        RunFor(0.3f);
        return window->IsShown() ? window : nullptr;
    }

    // Returns the first visible match in drawing order, so an item spread over several stacks
    // gives its first cell. Empty cells have no item and are passed over; null means that no
    // active cell shows it.
    static Ref<UIItemCell> CellShowing(const Ref<MultiInventoryWidget>& side, std::string_view itemId) {
        for (const Ref<InventoryWidget>& grid : side->DrawnInventories()) {
            for (const Ref<UIItemCell>& cell : grid->Cells()) {
                const Ref<Item> shown = cell->DisplayingItem();
                if (shown && shown->id == itemId && cell->GetSceneObject()->IsActiveInHierarchy()) return cell;
            }
        }
        return nullptr;
    }

    // The pointer comes to rest on the cell, as a player's hand does, and is not pressed.
    void HoverOver(const Ref<UIItemCell>& cell) {
        MoveMouse(CenterOnScreen(cell));
        // The frames let the interface notice the pointer before the caller looks for a tooltip.
        Step(3);
    }

    // Turns the wheel over the wares, a notch at a time, until the cell stands whole in the list.
    void ScrollTheWaresDownTo(const Ref<UIVendorWindow>& window, const Ref<UIItemCell>& cell) {
        // The viewport is the part of the list that can be seen, so a cell inside its rectangle is
        // not cut off.
        const Ref<RectTransform> list =
            RectTransform::Of(window->VendorInventoryWidget()->GetTransform()->Find("List/Viewport")->GetSceneObject());
        // The wheel acts on what lies under the pointer, so the pointer goes over the list first.
        MoveMouse(CenterOnScreen(list));
        for (int notch = 0; notch < 30; ++notch) {
            // The layout is brought up to date before measuring; otherwise the rectangles could
            // still be those from before the last notch.
            Canvas::ForceUpdateCanvases();
            const Rect shown = list->WorldRect();
            const Rect wanted = cell->GetRectTransform()->WorldRect();
            // Both edges must fit: in a viewport from 100 to 400, a cell from 60 to 120 needs
            // another notch, while one from 110 to 170 ends the loop. The wheel turns one way
            // only, so the cell has to start in view or below it, and after 30 notches the loop
            // ends either way.
            if (wanted.YMin() >= shown.YMin() && wanted.YMax() <= shown.YMax()) break;
            TurnWheel(-1);
            Step(2);
        }
        RunFor(0.5f);
    }

    static bool TooltipStandsAt(const Ref<UIItemCell>& cell) {
        // The instance is checked first, since no tooltip may exist yet, and a hidden one does not
        // count even if it last pointed at this cell.
        return UITooltip::Instance() && UITooltip::Instance()->GetSceneObject()->IsActiveInHierarchy() &&
               UITooltip::IsTooltipShowingAtTarget(cell->GetRectTransform());
    }

    static std::string Foot() {
        const Ref<SceneObject> tips = FindShown("Tips");
        // An empty string means that no tips are shown, or that their label is blank.
        return tips ? tips->GetComponent<TextLabel>()->Text() : std::string();
    }

    static Ref<Vendor> Pedlar() { return MainGame::Instance()->GetGameSave()->vendorSystem->GetVendor("pedlar"); }

    static int Held(std::string_view itemId) {
        return MainGame::GetPlayerData()->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }
};

}  // namespace hollowmere
