/*
 * Fills one reusable window from a record: Open sets the texts, hands the previous question's
 * buttons back to a pool, draws new ones, then the optional item cell and the alternative item
 * panel. The pool is static and is replaced whenever a window's Init runs, so its buttons may have
 * served elsewhere before. Back is answered either by a button that stands for that key or by the
 * close button's action, and the foot tips follow the same choice.
 */
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/Pool.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GenericWindowLayout.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace hollowmere {

REFLECT(UIDialogWindow, MireWindowBase) {
    FIELD(header);
    FIELD(information);
    FIELD(buttonTemplate);
    FIELD(itemCell);
    FIELD(genericWindowLayout);
    FIELD(itemIconWithBackgroundParent);
    FIELD(itemIcon);
    FIELD(itemIconText);
    FIELD(itemCounterText);
    FIELD(itemCounterStyleComponent);
    FIELD(itemCounterEnough);
    FIELD(itemCounterNotEnough);
    FIELD(informationBotText);
    FIELD(toReplace);
    FIELD(buttonsContent);
    METHOD(OnCloseButtonClicked);
}

void UIDialogWindow::Init() {
    MireWindow::Init();
    pool = New<Pool>(buttonTemplate, buttonTemplate->GetTransform()->Parent());
    buttonTemplate->GetSceneObject()->SetActive(false);
}

void UIDialogWindow::Hide() { MireWindow::Hide(); }

// GetWindow is called for its effect, not its result: Init of the window it brings up sets the
// static pool returned here.
Ref<Pool> UIDialogWindow::ButtonPool() {
    // A pool whose template went with an earlier run's window is made again by this run's window.
    if (!pool || !pool->Template()) MireUI::GetWindow<UIDialogWindow>();
    return pool;
}

void UIDialogWindow::InitCloseButton(Ref<MireButton> button) {
    button->onClick.Add(this, &UIDialogWindow::OnCloseButtonClicked);
}

// Serves both the close button and Back. An action in the record takes the place of closing, so
// the window stays open unless that action closes it.
void UIDialogWindow::OnCloseButtonClicked() {
    // A copy: the action may open another question in this window.
    const Callback<> action = data ? data->CloseButtonAction() : Callback<>();
    if (action) {
        action();
    } else {
        Close();
    }
}

// The record must not be null. MireWindow::Open runs first because the drawing steps below read
// the record through data.
void UIDialogWindow::Open(Ref<UIDialogWindowData> record) {
    MireWindow::Open(record);
    // Both texts are shown as given, with no lookup here, so the caller passes them already
    // localized.
    information->SetText(record->Information());
    header->SetText(record->Header());
    if (genericWindowLayout) genericWindowLayout->UpdateSize(false);
    ReleaseButtons();
    DrawButtons();
    UpdateGamepadDependentStuff();
    DrawItem();
    DrawAltVersion();
    // Comes last, since the buttons, item cell and alternative panel drawn above all affect the
    // size of the content.
    UIExtensions::RefreshContentFitter(GetTransform());
}

// Clearing the list keeps a button from being released twice and lets DrawButtons count its
// positions from 0 again.
void UIDialogWindow::ReleaseButtons() {
    for (const Ref<UIDialogWindowButton>& button : activeButtons) pool->ReleaseObject(button);
    activeButtons.Clear();
}

void UIDialogWindow::DrawButtons() {
    for (const UIDialogWindowData::ButtonData& buttonData : data->ButtonsData()) {
        const Ref<UIDialogWindowButton> button = pool->GetOrCreateObject<UIDialogWindowButton>();
        // The parent must be set before Draw, which walks up the tree to find the owner window;
        // without an owner the button would ignore its hotkey. The index is the count before
        // adding, so three buttons get 0, 1 and 2 in the record's order, whatever place they held
        // before.
        button->GetTransform()->SetParent(buttonsContent, Keep::Local);
        button->GetTransform()->SetSiblingIndex(activeButtons.Count());
        activeButtons.Add(button);
        button->Draw(buttonData);
    }
    // A dialog that only tells something, such as one that waits, leaves no empty row under its text.
    buttonsContent->GetSceneObject()->SetActive(!activeButtons.IsEmpty());
}

void UIDialogWindow::DrawItem() {
    const Ref<Item> item = data->GetItem();
    if (itemCell) itemCell->GetSceneObject()->SetActive(item != nullptr);
    if (item && itemCell) {
        itemCell->Draw(item, false, -1, false, 1, false, 0, data->DrawItemCounter(), false, false,
                       ItemRelatedWidgetState::NotSet, false);
        itemCell->GetTransform()->SetSiblingIndex(0);
    }
    // Keys and pad alike start on the safe answer, so the first Return or A does what the lit button says.
    LightPreferredItem();
}

// Prefers the button whose key is Back, then the first button, and gives null when there are none.
// With a Yes followed by a No on Back, the choice is No. It reads activeButtons, so the buttons
// must be drawn before the focus is set.
Ref<GamepadNavigationItem> UIDialogWindow::GetFocusedNavigationItem() {
    return UIDialogWindowButton::SafeChoiceOf(activeButtons);
}

void UIDialogWindow::DrawAltVersion() {
    const bool alt = data->ShowAltVersion();
    // These two switches come before the early return so that a plain question hides what an
    // earlier alternative one left visible.
    if (itemIconWithBackgroundParent) itemIconWithBackgroundParent->SetActive(alt);
    if (informationBotText) informationBotText->GetSceneObject()->SetActive(alt && !data->InformationBot().empty());
    if (!alt) return;

    if (itemIcon) {
        itemIcon->SetSprite(EasySpritesCollection::Instance()->GetSprite(data->ItemIconId()));
        ImageExtensions::BlueColorReplace(itemIcon, toReplace);
    }
    if (itemIconText) itemIconText->SetText(data->ItemName());
    if (itemCounterText) itemCounterText->SetText(Format("{0}/{1}", data->HasItemCount(), data->NeedItemCount()));
    if (itemCounterStyleComponent) {
        // An exact match is enough: 3 held of 3 needed shows "3/3" in the enough style, 2 of 3 the
        // other.
        const bool enough = data->HasItemCount() >= data->NeedItemCount();
        itemCounterStyleComponent->SetTextStyle(enough ? itemCounterEnough : itemCounterNotEnough);
    }
    if (informationBotText) informationBotText->SetText(data->InformationBot());
}

// With a pad the close button is hidden whatever the record says. Before any record is set, the
// keyboard case leaves its visibility as it is.
void UIDialogWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    if (!closeButton) return;
    if (MireInput::IsGamepadActive()) {
        closeButton->GetSceneObject()->SetActive(false);
    } else if (data) {
        closeButton->GetSceneObject()->SetActive(data->ShowCloseButton());
    }
}

// The key alone does not suffice: a button not flagged to replace a key never checks for it in its
// OnFrame, so Back must then stay with the window.
bool UIDialogWindow::HasButtonStandingForBack() const {
    return activeButtons.Any([](const Ref<UIDialogWindowButton>& button) {
        return button->ReplaceForGamepad() && button->KeyToReplace() == GameKey::Back;
    });
}

bool UIDialogWindow::OnPressedBack() {
    // That button answers the key itself.
    if (HasButtonStandingForBack()) return false;
    // Asks the record rather than the button's visibility, because a pad hides the close button
    // while Back must still work. With neither a Back button nor a close button, nothing here
    // closes the dialog.
    if (closeButton && data && data->ShowCloseButton()) {
        OnCloseButtonClicked();
        return true;
    }
    return false;
}

GameKeyDelegates UIDialogWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    // Return is the lit button's and the pad's A the button's that stands for it; the first Return lights a button.
    keys.Add(GameKey::Select, {this, [this] { return LightFirstItemWithKeyboard(); }});
    return keys;
}

// A pad's buttons carry the pad's own button pictures, so its foot stays empty. At the keyboard the foot names Return
// for the lit answer, and Escape where it answers too.
void UIDialogWindow::PrintTips() {
    if (!mireButtonTips) return;
    // Clearing before the checks removes the keyboard's tips when a pad has taken over.
    mireButtonTips->Clear();
    if (MireInput::IsGamepadActive() || !data) return;
    List<MireGameKeyTip> tips;
    if (!activeButtons.IsEmpty()) tips.Add(MireGameKeyTip::Select(true, false));
    // A dialog without buttons but with a close button names Escape alone.
    if (HasButtonStandingForBack() || data->ShowCloseButton()) tips.Add(MireGameKeyTip::Back(true, false));
    if (!tips.IsEmpty()) mireButtonTips->Print(tips);
}

void UIDialogWindow::TestDraw() {
    Open(New<UIDialogWindowData>("Header", "Information window test information text", Callback<>(), Callback<>()));
}

// Sample question with an item, which makes DrawItem show and fill the cell.
void UIDialogWindow::TestDrawItemCell() {
    const UIDialogWindowData::ButtonData extract({}, MireLocBase::L("btn_extract"), {}, true, GameKey::ExtractBody);
    Open(New<UIDialogWindowData>(New<Item>("heart_1_1"), MireLocBase::L("extract_organ"),
                                 MireLocBase::L("chance_success") + " 50%", extract, false));
}

}  // namespace hollowmere
