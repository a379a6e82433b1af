/*
 * Draws one node of a talent tree and carries out its purchase, for the player or for a zombie.
 * Which Construct filled the data decides the purchase method bound to OnPress, and a set
 * zombieWgoData switches the price, the frames and the marks to the zombie's. Redraw copies the
 * callbacks out of the data, hides every state part and then shows those that apply; a click goes
 * through OnPress of the widget to the copied callback. Pooled nodes may lend their can-buy effect
 * to a shared bank: PreparePooledOptionalParts removes it, EnsureCanBuyEffect fetches one when
 * needed, and OnPoolableObjReleased returns it.
 */
#include "game/progression/screens/TalentLevelUpWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/PerkDef.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentData.h"
#include "game/progression/TalentSystemData.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCellOptionalBank.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

using State = TalentLevelUpDef::State;

REFLECT(TalentLevelUpWidgetData, MireWidgetDataBase) {}

REFLECT(TalentLevelUpWidget, MireWidgetBase, IPoolable) {
    FIELD(button);
    FIELD(icons);
    FIELD(dbgImageTexts);
    FIELD(selectionFrame);
    FIELD(zombiePos);
    FIELD(playerPos);
    FIELD(priceLabels);
    FIELD(enoughStyle);
    FIELD(notEnoughStyle);
    FIELD(availableGreenFrame);
    FIELD(unknownState);
    FIELD(visibleState);
    FIELD(availableState);
    FIELD(unlockedState);
    FIELD(redSkullObject);
    FIELD(activeBorder);
    FIELD(inactiveBorder);
    FIELD(activeImage);
    FIELD(inactiveMaterial);
    FIELD(activeMaterial);
    FIELD(canBuyEffect);
}

// Leaves zombieWgoData alone; on fresh data it is null, which is what marks the node as the
// player's throughout the widget.
void TalentLevelUpWidgetData::Construct(Ref<TalentLevelUpDef> levelUp, TalentLevelUpDef::State state,
                                        std::string priceIconId) {
    Def = std::move(levelUp);
    State = state;
    PriceIconId = std::move(priceIconId);
    OnPress = {this, &TalentLevelUpWidgetData::PurchaseForPlayer};
}

// PriceIconId stays unset here, because DrawPrice takes a zombie's icon from the level-up itself.
void TalentLevelUpWidgetData::Construct(Ref<TalentLevelUpDef> levelUp, TalentLevelUpDef::State state,
                                        Ref<ZombieWgoData> zombie, Callback<> queueChanged) {
    Def = std::move(levelUp);
    State = state;
    zombieWgoData = std::move(zombie);
    onQueueChanged = std::move(queueChanged);
    OnPress = {this, &TalentLevelUpWidgetData::PurchaseForZombie};
}

// Free skulls are checked here but not in CanBuy, so the price style reflects only parents and
// resources. The caller must have checked zombieWgoData for null.
bool TalentLevelUpWidgetData::ZombieMayStudy() const {
    return zombieWgoData->IsParentsUnlockedForTalentLevelUp(Def) &&
           zombieWgoData->IsEnoughResourcesToBuyTalentLevelUp(Def) &&
           zombieWgoData->IsEnoughFreeSkullsToBuyTalentLevelUp(Def);
}

// The zombie's tree has no purchase event, so it is redrawn whether the zombie could pay or not.
void TalentLevelUpWidgetData::PurchaseForZombie() {
    // A level-up already studied returns before the callback, so pressing it neither charges again
    // nor redraws the tree.
    if (!zombieWgoData || !Def || zombieWgoData->IsTalentLevelUpStudied(Def->id)) return;
    // The free path skips ZombieMayStudy entirely, so locked parents and missing resources do not
    // stop it; the flag passed on is the only difference in the purchase call.
    if (RuntimeDevApi::FreeTechHeld()) {
        zombieWgoData->PurchaseTalentLevelUp(Def, true);
        MireAudio::PlayAndForget("coins_sound");
    } else if (ZombieMayStudy()) {
        zombieWgoData->PurchaseTalentLevelUp(Def, false);
        MireAudio::PlayAndForget("coins_sound");
    }
    if (onQueueChanged) onQueueChanged();
}

// The tree redraws itself through the purchase event.
void TalentLevelUpWidgetData::PurchaseForPlayer() {
    const Ref<TalentSystemData> talents = Progression::Talents();
    if (!talents || !Def) return;
    // Tested before CanPurchaseLevel, so a free purchase goes ahead even where the normal
    // conditions fail.
    if (RuntimeDevApi::FreeTechHeld()) {
        talents->PurchaseLevel(Def->id, true);
        MireAudio::PlayAndForget("coins_sound");
        return;
    }
    // CanPurchaseLevel needs somewhere to put the branch; only its yes or no is used here.
    Ref<TalentData> branch;
    if (!talents->CanPurchaseLevel(Def->id, branch)) return;
    talents->PurchaseLevel(Def->id, false);
    MireAudio::PlayAndForget("coins_sound");
}

void TalentLevelUpWidget::Show(const Weak<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Clearing the events before adding the handlers leaves each event with exactly one handler, so a
// click cannot buy twice through a leftover one.
void TalentLevelUpWidget::OnCreate() {
    MireWidget::OnCreate();
    if (button) {
        button->onClick.Clear();
        button->onEnter.Clear();
        button->onExit.Clear();
        button->onClick.Add(this, &TalentLevelUpWidget::OnPress);
        button->onEnter.Add(this, &TalentLevelUpWidget::OnOver);
        button->onExit.Add(this, &TalentLevelUpWidget::OnOut);
    }
    Show(selectionFrame, false);
}

void TalentLevelUpWidget::Redraw() {
    MireWidget::Redraw();
    DrawIcons();
    // Copies let ClearCallbacks detach a released node without altering the data object, which may
    // still be held elsewhere.
    onPress = data->OnPress;
    onOver = data->OnOver;
    onOut = data->OnOut;
    if (button) button->SetInteractable(false);
    // A reused node may still show its previous state. ShowState only switches parts on, so
    // everything has to be off before it runs.
    for (const Weak<SceneObject>& part :
         {unknownState, visibleState, availableState, unlockedState, activeBorder, inactiveBorder}) {
        Show(part, false);
    }
    if (redSkullObject) Show(redSkullObject->GetSceneObject(), false);
    // Undoes the grey material that ShowZombieMarks may have left from an earlier draw.
    if (activeImage) activeImage->SetMaterial(activeMaterial);
    DrawPrice(CanBuy());
    ShowState();
    GetRectTransform()->SetAnchoredPosition(data->localPosition);
    GetSceneObject()->SetActive(true);
    // Depends on the state alone, not on CanBuy, and is never true in a zombie's tree.
    const bool offerToBuy = !data->zombieWgoData && data->State == State::Available;
    // Must come before Show, since a pooled node may have no effect object at this point and Show
    // ignores a missing one.
    if (offerToBuy) EnsureCanBuyEffect();
    Show(canBuyEffect, offerToBuy);
    // Runs after ShowState because it may swap the active border that ShowState has just turned
    // on.
    if (data->zombieWgoData) ShowZombieMarks();
    // Every node of a zombie's tree gets this frame, whatever its state.
    Show(availableGreenFrame, static_cast<bool>(data->zombieWgoData));
}

// A red skull on what the zombie studied; a switched-off level-up turns grey and gives its skull back.
void TalentLevelUpWidget::ShowZombieMarks() {
    const Ref<ZombieWgoData>& zombie = data->zombieWgoData;
    // Nothing is marked on a level-up the zombie has not studied; Redraw has already hidden the
    // skull.
    if (!data->Def || !zombie->IsTalentLevelUpStudied(data->Def->id)) return;
    if (redSkullObject) {
        redSkullObject->SetText(UIExtensions::FontIcon("rskull-zombie_window-active_prk"));
        Show(redSkullObject->GetSceneObject(), true);
    }
    if (!zombie->disabledTalentLevelUps.Contains(data->Def->id)) return;
    Show(activeBorder, false);
    Show(inactiveBorder, true);
    if (activeImage) activeImage->SetMaterial(inactiveMaterial);
    // Replaces the active skull text set above; the label is already visible, so only its text
    // changes.
    if (redSkullObject) redSkullObject->SetText(UIExtensions::FontIcon("rskull-zombie_window-inactive_perk") + "-1");
}

// A level-up without a picture shows its id, so a missing sprite is seen at once.
void TalentLevelUpWidget::DrawIcons() {
    // Without a level-up the sprite is null as well, so the pictures are hidden and the debug
    // labels are shown with empty text.
    const Ref<Sprite> sprite = data->Def ? data->Def->Icon() : nullptr;
    for (int i = 0; i < icons.Count(); ++i) {
        if (!icons[i]) continue;
        icons[i]->SetSprite(sprite);
        icons[i]->GetSceneObject()->SetActive(static_cast<bool>(sprite));
        // Labels pair with icons by index, and the label list may be shorter. With three icons and
        // one label, only icon 0 has a text to fall back on.
        if (dbgImageTexts.HasIndex(i) && dbgImageTexts[i]) {
            dbgImageTexts[i]->GetSceneObject()->SetActive(!sprite);
            dbgImageTexts[i]->SetText(data->Def ? data->Def->id : std::string());
        }
    }
}

// Decides only how the price looks; the purchase methods make their own checks when the node is
// pressed.
bool TalentLevelUpWidget::CanBuy() const {
    if (!data || !data->Def) return false;
    if (const Ref<ZombieWgoData>& zombie = data->zombieWgoData) {
        return zombie->IsParentsUnlockedForTalentLevelUp(data->Def) &&
               zombie->IsEnoughResourcesToBuyTalentLevelUp(data->Def);
    }
    const Ref<TalentSystemData> talents = Progression::Talents();
    if (!talents) return false;
    Ref<TalentData> branch;
    return talents->CanPurchaseLevel(data->Def->id, branch);
}

// A zombie pays in one colour of tech points, the player in the branch's talent points.
void TalentLevelUpWidget::DrawPrice(bool canBuy) {
    // A zombie node without a level-up falls to the else branch and shows a price of 0.
    const bool forZombie = static_cast<bool>(data->zombieWgoData);
    std::string icon;
    int price = 0;
    if (forZombie && data->Def) {
        icon = data->Def->ZombieTechPointsIcon();
        price = data->Def->ZombieTechPoints();
    } else {
        icon = data->PriceIconId.empty() ? std::string() : UIExtensions::FontIcon(data->PriceIconId);
        price = data->Def ? data->Def->talentExpPointsPrice : 0;
    }
    for (const Weak<TextLabel>& label : priceLabels) {
        if (!label) continue;
        label->GetRectTransform()->SetAnchoredPosition(forZombie ? zombiePos : playerPos);
        // The price follows the icon with no space, so a price of 3 reads as the icon and then 3.
        // A missing icon leaves the bare number.
        label->SetText(Format("{0}{1}", icon, price));
        const Ref<TextStyle> style = canBuy ? enoughStyle : notEnoughStyle;
        if (style) style->ApplyStyle(label);
    }
}

void TalentLevelUpWidget::ShowState() {
    const bool interactable =
        data->State == State::Visible || data->State == State::Available || data->State == State::Unlocked;
    if (button) button->SetInteractable(interactable);
    switch (data->State) {
        case State::Unknown: Show(unknownState, true); break;
        case State::Visible: Show(visibleState, true); break;
        case State::Available: Show(availableState, true); break;
        case State::Unlocked:
            Show(unlockedState, true);
            Show(activeBorder, true);
            break;
        // Shows no part at all, as Redraw has already switched every one off.
        case State::Hidden: break;
    }
}

void TalentLevelUpWidget::OnPress() {
    if (!data) return;
    // Free purchases are passed on from any state. Otherwise only an available node buys, so
    // pressing an unlocked one does nothing.
    if (RuntimeDevApi::FreeTechHeld() || data->State == State::Available) {
        if (onPress) onPress();
        return;
    }
    // Only the player's tree explains a refusal; a visible node in a zombie's tree ignores the
    // press.
    if (data->State == State::Visible && !data->zombieWgoData) ShowCantPurchaseDialog();
}

void TalentLevelUpWidget::OnOver() {
    Show(selectionFrame, true);
    UITooltip::ShowTalentLevelUpWidget(this);
    if (onOver) onOver();
}

void TalentLevelUpWidget::OnOut() {
    Show(selectionFrame, false);
    UITooltip::Hide();
    if (onOut) onOut();
}

// A node switched off under the pointer may get no exit event, so the frame is cleared here. The
// tooltip is closed only if it belongs to this node, or disabling one node would close another's.
void TalentLevelUpWidget::OnDisable() {
    Show(selectionFrame, false);
    if (UITooltip::IsTooltipShowingAtTarget(GetRectTransform())) UITooltip::HideImmediately();
}

void TalentLevelUpWidget::ClearCallbacks() {
    onPress = {};
    onOver = {};
    onOut = {};
}

// Only a few nodes are ever buyable at once, so pooled nodes share their can-buy effect through the bank. An effect
// under a layout keeps its place in it, since taking it out would move its siblings.
void TalentLevelUpWidget::PreparePooledOptionalParts() {
    // The flag is set before any check, so the decision is made once, and a node that keeps its
    // effect is not examined again.
    if (optionalPartsPrepared) return;
    optionalPartsPrepared = true;
    if (!canBuyEffect) return;
    const Ref<Transform> parent = canBuyEffect->GetTransform()->Parent();
    if (!parent || parent->GetComponent<LayoutGroup>() || parent->GetComponent<ContentSizeFitter>()) return;
    // Parent and sibling index are read while the effect still exists, because EnsureCanBuyEffect
    // needs them to put a replacement in the same place and drawing order.
    canBuyEffectParent = parent;
    canBuyEffectSiblingIndex = canBuyEffect->GetTransform()->SiblingIndex();
    // The bank must capture the effect before it is destroyed, or there would be nothing to spawn
    // copies from.
    UIItemCellOptionalBank::Capture(CAN_BUY_EFFECT_LAYOUT_KEY, CAN_BUY_EFFECT_PART, canBuyEffect);
    DestroyNow(canBuyEffect);
    canBuyEffect = {};
    // Tells an effect handed to the bank from one that was never there or was kept. Without it,
    // EnsureCanBuyEffect would ask for effects on nodes that never gave one up.
    canBuyEffectRemoved = true;
}

void TalentLevelUpWidget::EnsureCanBuyEffect() {
    // Repeated redraws of an available node reuse the effect it already holds instead of taking
    // another from the bank.
    if (!canBuyEffectRemoved || canBuyEffect) return;
    canBuyEffect = UIItemCellOptionalBank::SpawnObject(CAN_BUY_EFFECT_LAYOUT_KEY, CAN_BUY_EFFECT_PART,
                                                       canBuyEffectParent, canBuyEffectSiblingIndex);
}

// Only a borrowed effect goes back to the bank. A node that kept its own leaves it in place for
// its next use.
void TalentLevelUpWidget::OnPoolableObjReleased() {
    ClearCallbacks();
    if (!canBuyEffectRemoved || !canBuyEffect) return;
    UIItemCellOptionalBank::Release(CAN_BUY_EFFECT_LAYOUT_KEY, CAN_BUY_EFFECT_PART, canBuyEffect);
    canBuyEffect = {};
}

// Says what is missing: the points, an earlier level-up, or both.
void TalentLevelUpWidget::ShowCantPurchaseDialog() {
    const Ref<TalentSystemData> talents = Progression::Talents();
    const Ref<TalentData> branch = talents && data->Def ? talents->GetTalentBranch(data->Def->talentId) : nullptr;
    std::string text;
    // With a price of 3 and 1 point in the branch, this line is added; if a parent is locked too,
    // the text has two lines. A missing branch adds no points line.
    if (branch && branch->talentExpPoints < data->Def->talentExpPointsPrice) {
        text = MireLocBase::L("ui_dont_have_points", UIExtensions::FontIcon(data->PriceIconId));
    }
    if (data->Def && !data->Def->ParentsUnlocked()) {
        // The line break is added only after the points line, so a locked parent alone gives no
        // blank first line.
        if (!text.empty()) text += "\n";
        text += MireLocBase::L("ui_previous_perk_locked");
    }
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    // The lambda holds its own reference to the dialog, since the local variable is gone by the
    // time the button is pressed.
    const Callback<> close{this, [dialog] { dialog->Close(); }};
    const UIDialogWindowData::ButtonData ok{close, MireLocBase::L("btn_ok"), {}, true, GameKey::Select};
    dialog->Open(New<UIDialogWindowData>(GetDialogHeader(), text, UIDialogWindowData::Buttons{ok}));
}

// Prefers the linked perk's header. With no link, or a link that finds no perk, it falls back to
// the localized id of the level-up.
std::string TalentLevelUpWidget::GetDialogHeader() const {
    if (!data || !data->Def) return {};
    const Ref<PerkDef> perk =
        data->Def->linkedPerk.empty() ? nullptr : GameBalance::Me()->GetDataOrNull<PerkDef>(data->Def->linkedPerk);
    return perk ? perk->GetHeader() : MireLocBase::L(data->Def->id);
}

void TalentLevelUpWidget::TestDraw() {}

}  // namespace hollowmere
