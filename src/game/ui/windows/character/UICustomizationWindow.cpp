/*
 * Edits a working copy of the customization data and shows each part choice on a preview
 * character. Open makes the copy, fills the part and colour rows from it and lights a row for the
 * keyboard; SetCustomizationParts then writes choices into the copy and reapplies skin and
 * colours. Applying stores the copy in the window's record and raises the applied event, while
 * backing out raises the cancel event and leaves the record alone. Init only clears the copy, so
 * the methods that read or change choices need Open to have run first.
 */
#include "game/ui/windows/character/UICustomizationWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/localization/MireLocBase.h"
#include "game/player/customization/CustomizablePart.h"
#include "game/player/customization/PlayerCustomizationData.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/UISlider.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireWindowInputController.h"
#include "game/ui/windows/character/UICharacterOptionSwitcher.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace hollowmere {

REFLECT(UICustomizationWindow, MireWindowBase) {
    FIELD(applyButton);
    FIELD(hairSwitcher);
    FIELD(beardSwitcher);
    FIELD(bodySwitcher);
    FIELD(hedColorSwitch);
    FIELD(bdy1ColorSwitch);
    FIELD(bdy2ColorSwitch);
    FIELD(bdy3ColorSwitch);
    FIELD(nonInteractableSwitcherImage);
    FIELD(previewImage);
    METHOD(OnBackPressed);
}

namespace {

constexpr std::string_view BODY_PREFIX = "bdy_";
constexpr std::string_view ARMS_PREFIX = "arm_";

}  // namespace

void UICustomizationWindow::Init() {
    MireWindow::Init();
    newCustomizationData = nullptr;
    // The per-type lists are filtered from this one list when they are first asked for.
    allParts = CustomizablePart::LoadAll();
}

void UICustomizationWindow::TestDraw() {
    const auto record = New<UICustomizationWindowData>();
    record->SetCurrentData(PlayerCustomizationData::Copy(PlayerSkinHelper::PlayerStandardCustomizationData()));
    Open(record);
}

// Opening and closing

void UICustomizationWindow::Open(Ref<UICustomizationWindowData> record) {
    MireWindow::Open(record);
    ShowPreview(true);
    // The rows change this copy, so the record keeps its old choice until Apply. Without a record,
    // Copy is given null.
    newCustomizationData = PlayerCustomizationData::Copy(record ? record->CurrentData() : nullptr);
    ApplyToPreview();
    InitPartSwitchButton(hairSwitcher, {PartType::Hair});
    InitPartSwitchButton(beardSwitcher, {PartType::Beard});
    InitPartSwitchButton(bodySwitcher, {PartType::Body, PartType::Arms});
    InitColorSwitchButtons();
    // Applied a second time so that the preview matches the copy as the row setup has left it.
    ApplyToPreview();
    btnData = UIDialogWindowData::ButtonData({this, &UICustomizationWindow::OnApplyPressed}, MireLocBase::L("ui_apply"),
                                             {}, true, GameKey::Select, std::string());
    if (const Ref<UIDialogWindowButton> button = applyButton) button->Draw(btnData);
    if (MireInput::IsGamepadActive()) {
        GetGamepadNavigationController()->ReinitItems(true);
        return;
    }
    // Opened by the keys, the first row is lit, so the first Left or Right steps it.
    LightPreferredItem();
}

void UICustomizationWindow::Close() {
    MireWindow::Close();
    ShowPreview(false);
    HideWindow();
}

// The record and the listeners are served before the window closes. Listeners receive the working
// object itself, not a fresh copy; the next Open replaces the window's reference to it.
void UICustomizationWindow::OnApplyPressed() {
    if (data) data->SetCurrentData(newCustomizationData);
    OnCustomizationApplied(newCustomizationData);
    Close();
}

void UICustomizationWindow::OnBackPressed() {
    OnCustomizationCanceled();
    Close();
}

// Hair, beard and clothes

List<Ref<CustomizablePart>> UICustomizationWindow::GetAllCustomizablePartsForType(PartType type) {
    if (!cachedPartsLists.Contains(type))
        cachedPartsLists.Set(type,
                             allParts.FindAll([&](const Ref<CustomizablePart>& part) { return part->type == type; }));
    return cachedPartsLists[type];
}

// Keeps the parts that are both loaded and unlocked, so an unlocked id with no matching part drops
// out. The result is sorted by orderIndex, and an index into it is only meaningful for this order.
List<Ref<CustomizablePart>> UICustomizationWindow::GetUnlockedCustomizablePartsForType(PartType type) {
    const List<std::string>& unlocked = newCustomizationData->GetUnlockedPartIds(type);
    List<Ref<CustomizablePart>> parts = GetAllCustomizablePartsForType(type).FindAll(
        [&](const Ref<CustomizablePart>& part) { return unlocked.Contains(part->Name()); });
    parts.Sort(
        [](const Ref<CustomizablePart>& a, const Ref<CustomizablePart>& b) { return a->orderIndex < b->orderIndex; });
    return parts;
}

// Only Body to Arms translates the id: "bdy_coat" becomes "arm_coat". Any other pair of types, or
// an id without the body prefix, comes back unchanged. Only the first occurrence of the prefix is
// replaced.
std::string UICustomizationWindow::GetPairedCustomizationPartId(const std::string& primaryId, PartType primaryType,
                                                                PartType targetType) {
    if (primaryType != PartType::Body || targetType != PartType::Arms) return primaryId;
    std::string paired = primaryId;
    if (const size_t at = paired.find(BODY_PREFIX); at != std::string::npos)
        paired.replace(at, BODY_PREFIX.size(), ARMS_PREFIX);
    return paired;
}

int UICustomizationWindow::GetIndexOfPart(const List<Ref<CustomizablePart>>& list, PartType type) const {
    const std::string current = newCustomizationData->GetCustomizationPartId(type);
    const int index = list.FindIndex([&](const Ref<CustomizablePart>& part) { return part->Name() == current; });
    // A part that is not in the list gives 0 instead of -1. An empty list gives 0 too, so check
    // the count before using the result as an index.
    return Math::Max(index, 0);
}

void UICustomizationWindow::SetCustomizationPart(const PlayerCustomizationPartData& partData) {
    SetCustomizationParts({partData});
}

void UICustomizationWindow::SetCustomizationParts(const List<PlayerCustomizationPartData>& partsData) {
    for (const PlayerCustomizationPartData& part : partsData.Items()) {
        // The old entry of the type goes first, so the copy holds one part per type; if the given
        // list names a type twice, the later one wins.
        newCustomizationData->customizationPartsData.RemoveAll(
            [&](const PlayerCustomizationPartData& chosen) { return chosen.type == part.type; });
        newCustomizationData->customizationPartsData.Add(part);
        Log::Message("#customize# newPartData.id :[{0}] newPartData.type:[{1}]", part.id, part.type);
    }
    // Applied once after the whole loop, so paired parts such as body and arms change together.
    // The colour rows are then set up again for the new choice, and the colours are laid on last,
    // over the new skin.
    PlayerSkinHelper::ApplySkin(newCustomizationData, true);
    InitColorSwitchButtons();
    PlayerSkinHelper::ApplyPlayerColorsByData(newCustomizationData, true);
}

// Keys

GameKeyDelegates UICustomizationWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::Select, {this, [this] { return LightFirstItemWithKeyboard(); }});
    keys.Set(GameKey::Left, {this, [this] { return StepLitRowOrMove(-1, GameKey::Left, GUIDirection::Left); }});
    keys.Set(GameKey::Right, {this, [this] { return StepLitRowOrMove(1, GameKey::Right, GUIDirection::Right); }});
    return keys;
}

// Only the sign of delta matters, and one press is one step. With a pad active, nothing focused,
// or a focused item that is not an interactable row, the key goes to ordinary navigation instead.
bool UICustomizationWindow::StepLitRowOrMove(int delta, GameKey key, GUIDirection direction) {
    const Ref<GamepadNavigationItem> lit = GetGamepadNavigationController()->FocusedItem();
    const Ref<UISwitchButton> row =
        lit && !MireInput::IsGamepadActive() ? lit->GetComponent<UISwitchButton>() : nullptr;
    if (!row || !row->IsInteractable()) return mireWindowInputController->Navigate(direction, key);
    if (delta < 0) {
        row->DecreaseSlider();
    } else {
        row->IncreaseSlider();
    }
    // The key counts as handled whether or not the row had another option to step to.
    return true;
}

void UICustomizationWindow::PrintTips() { PrintTips(GetGamepadNavigationController()->FocusedItem()); }

void UICustomizationWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    // With nothing focused the stepping tips below are printed, as they are for a row.
    if (item && !item->GetComponent<UISwitchButton>()) {
        mireButtonTips->Print({MireGameKeyTip::Select(true, false), MireGameKeyTip::Back(true, false)});
        return;
    }
    // The pad tips name the sub-tab keys because those are the keys each row hands to its switch
    // button.
    const bool withGamepad = MireInput::IsGamepadActive();
    mireButtonTips->Print({MireGameKeyTip::StepLeft(withGamepad ? GameKey::PrevSubTab : GameKey::Left, "tip_prev"),
                           MireGameKeyTip::StepRight(withGamepad ? GameKey::NextSubTab : GameKey::Right, "tip_next"),
                           MireGameKeyTip::Back(true, false)});
}

// Arms have no row of their own, since the body row sets both, so they get null like any other
// type not listed; callers have to check.
Ref<UICharacterOptionSwitcher> UICustomizationWindow::Switcher(PartType type) const {
    switch (type) {
        case PartType::Hair: return hairSwitcher;
        case PartType::Beard: return beardSwitcher;
        case PartType::Body: return bodySwitcher;
        default: return nullptr;
    }
}

Ref<UICharacterOptionSwitcher> UICustomizationWindow::ColorSwitcher(ColorSlot slot) const {
    switch (slot) {
        case ColorSlot::Hed: return hedColorSwitch;
        case ColorSlot::Bdy1: return bdy1ColorSwitch;
        case ColorSlot::Bdy2: return bdy2ColorSwitch;
        case ColorSlot::Bdy3: return bdy3ColorSwitch;
    }
    // Reached only by a value outside the four slots above.
    return nullptr;
}

}  // namespace hollowmere
