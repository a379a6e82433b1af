/*
 * Draws one entry of a save list and reports what the player does with it through static events.
 * Show stores the slot and what is allowed with it, then draws either the new-save element or the
 * stored game, whose look depends on whether it can be loaded. Buttons and keys for deleting and
 * importing end in the same handlers, which check the current state before they raise an event.
 * Many parts may be missing and are then skipped, but the main button must be there.
 */
#include "game/ui/windows/menus/saves/UISaveSlot.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/gameflow/LaunchArguments.h"
#include "game/localization/CultureDateFormat.h"
#include "game/localization/MireLocBase.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireInput.h"

namespace hollowmere {
namespace {

void SetShown(const Ref<SceneElement>& part, bool shown) {
    if (part) part->GetSceneObject()->SetActive(shown);
}

void SetStyle(const Ref<TextStyleComponent>& component, const Ref<TextStyle>& style) {
    if (component && style) component->SetTextStyle(style);
}

// Without a style the text is returned plain.
std::string Styled(const Ref<TextStyle>& style, std::string_view text) {
    return style ? style->ApplyStyleToString(text, false, true) : std::string(text);
}

}  // namespace

REFLECT(UISaveSlot, Behaviour) {
    FIELD(button);
    FIELD(navigationItem);
    FIELD(deleteButton);
    FIELD(importButton);
    FIELD(resourcesParent);
    FIELD(slotBack);
    FIELD(slotBackLocked);
    FIELD(dayLabel);
    FIELD(saveDateTimeLabel);
    FIELD(saveNameLabel);
    FIELD(sourceLabel);
    FIELD(resourcesLabels);
    FIELD(resourcesIcons);
    FIELD(townCitizensIcon);
    FIELD(newSaveText);
    FIELD(damagedMark);
    FIELD(selector);
    FIELD(timePart1Style);
    FIELD(timePart1StyleInactive);
    FIELD(timePart2Style);
    FIELD(timePart2StyleInactive);
    FIELD(daysPart1Style);
    FIELD(daysPart2Style);
    FIELD(daysStyleInactive);
    FIELD(resourcesStyle);
    FIELD(resourcesStyleInactive);
    FIELD(timeStyleComponent);
    FIELD(dayStyleComponent);
    FIELD(resourcesStyleComponents);
    FIELD(resourceIconActiveColor);
    FIELD(resourceIconInactiveColor);
}

void UISaveSlot::OnCreate() {
    button->onClick.Add(this, &UISaveSlot::OnClicked);
    button->onEnter.Add(this, &UISaveSlot::OnEnter);
    button->onExit.Add(this, &UISaveSlot::OnExit);
    if (deleteButton) deleteButton->onClick.Add(this, &UISaveSlot::OnDelete);
    if (importButton) importButton->onClick.Add(this, &UISaveSlot::OnImport);
}

// A widget can be switched off while the pointer is still on it; without this its highlight could
// still be lit when it is shown again.
void UISaveSlot::OnDisable() { SetShown(selector, false); }

void UISaveSlot::OnFrame() {
    // The focus check keeps one key press from raising the event on each slot in the list that
    // allows it.
    if (!navigationItem || !navigationItem->IsFocused()) return;
    if (MireInput::GetKeyDown(GameKey::SaveDelete)) OnDelete();
    if (MireInput::GetKeyDown(GameKey::SaveImport)) OnImport();
}

void UISaveSlot::Show(Ref<SaveSlotData> slot, bool canDelete, bool canImport) {
    linkedSaveSlot = std::move(slot);
    canDeleteCurrentSlot = canDelete;
    canImportCurrentSlot = canImport;
    // Widgets are reused, so the file name and source text of an earlier slot are cleared first. A
    // window that wants a source text has to set it after Show.
    SetShown(saveNameLabel, false);
    SetSourceLabel({});
    SetImportButtonState(canImport);
    if (linkedSaveSlot) {
        ShowSlot();
    } else {
        ShowAsNewSave();
    }
    // Comes last, so the parts are already right when a widget from the idle list appears.
    GetSceneObject()->SetActive(true);
}

// Sets both the parts it needs and those it does not, as the widget may have shown a stored game
// before.
void UISaveSlot::ShowAsNewSave() {
    SetShown(deleteButton, false);
    button->SetInteractable(true);
    SetShown(slotBack, true);
    SetShown(slotBackLocked, false);
    SetShown(resourcesParent, false);
    SetShown(damagedMark, false);
    SetShown(newSaveText, true);
    SetShown(dayLabel, false);
    SetShown(saveDateTimeLabel, false);
}

void UISaveSlot::ShowSlot() {
    // A slot that cannot be loaded is still listed, but locked: it takes no clicks, shows the
    // locked background and has no delete button.
    const bool loadable = SaveSystem::CanLoadSaveSlot(linkedSaveSlot);
    button->SetInteractable(loadable);
    SetShown(newSaveText, false);
    SetShown(dayLabel, true);
    SetShown(saveDateTimeLabel, true);
    ShowResources();
    SetShown(slotBack, loadable);
    SetShown(slotBackLocked, !loadable);
    // This follows the damage and not loadable: an undamaged slot that cannot be loaded keeps its
    // resources, in the inactive look.
    SetShown(resourcesParent, !linkedSaveSlot->isDamaged);
    SetShown(damagedMark, linkedSaveSlot->isDamaged);
    ApplyLoadableLook(loadable);
    if (ShouldShowSaveFileName()) ShowFileName();
}

void UISaveSlot::ShowResources() {
    // The list may be shorter than expected or have gaps, so both its length and the entry are
    // checked.
    if (resourcesLabels.Count() > 0 && resourcesLabels[0]) {
        resourcesLabels[0]->SetText(Format("{0}", linkedSaveSlot->zezovivezQuality));
    }
    if (resourcesLabels.Count() > 1 && resourcesLabels[1]) {
        resourcesLabels[1]->SetText(Format("{0}", linkedSaveSlot->churchQuality));
    }
    ShowLastResource();
}

// The village's reputation, or the town's citizens once the save has a town.
void UISaveSlot::ShowLastResource() {
    const bool citizens = linkedSaveSlot->hasTownCitizens;
    if (resourcesLabels.Count() > LastResourceIndex && resourcesLabels[LastResourceIndex]) {
        const int value = citizens ? linkedSaveSlot->townCitizens : linkedSaveSlot->villageRep;
        resourcesLabels[LastResourceIndex]->SetText(Format("{0}", value));
    }
    if (resourcesIcons.Count() <= LastResourceIndex || !resourcesIcons[LastResourceIndex]) return;
    const Ref<Image> icon = resourcesIcons[LastResourceIndex];
    // The sprite set in the scene is the reputation icon, saved before it is first replaced.
    // Otherwise a widget that had shown a town would keep the citizens icon for a later slot
    // without one. A flag marks it as saved, since the sprite itself could be null.
    if (!villageRepIconCached) {
        villageRepIcon = icon->GetSprite();
        villageRepIconCached = true;
    }
    icon->SetSprite(citizens ? townCitizensIcon : villageRepIcon);
    // The two sprites need not be the same size.
    icon->SetNativeSize();
}

void UISaveSlot::ApplyLoadableLook(bool loadable) {
    // Hiding the button also turns off the delete key, because CanDeleteSaveSlot looks at whether
    // the button is active.
    SetShown(deleteButton, loadable && canDeleteCurrentSlot);
    for (const Weak<TextStyleComponent>& component : resourcesStyleComponents) {
        SetStyle(component, loadable ? resourcesStyle : resourcesStyleInactive);
    }
    for (const Weak<Image>& icon : resourcesIcons) {
        if (icon) icon->SetColor(loadable ? resourceIconActiveColor : resourceIconInactiveColor);
    }
    SetStyle(dayStyleComponent, loadable ? daysPart1Style : daysStyleInactive);
    const std::string dayNumber = Format("{0}", linkedSaveSlot->day);
    if (dayLabel) {
        // A loadable slot puts the styled number into a translated phrase. Otherwise the bare
        // number is shown, for example 12, with no inner style to stand out from the inactive one.
        dayLabel->SetText(loadable ? MireLocBase::L("save_slot_descr", Styled(daysPart2Style, dayNumber)) : dayNumber);
    }
    SetStyle(timeStyleComponent, loadable ? timePart1Style : timePart1StyleInactive);
    if (saveDateTimeLabel) {
        const Ref<TextStyle> datePart = loadable ? timePart2Style : timePart2StyleInactive;
        saveDateTimeLabel->SetText(GetStyledSaveDateTime(linkedSaveSlot->GetSaveDateTime(), datePart));
    }
}

void UISaveSlot::ShowFileName() {
    if (!saveNameLabel) return;
    saveNameLabel->SetText("file:\n" + linkedSaveSlot->slotName);
    SetShown(saveNameLabel, true);
}

std::string UISaveSlot::GetStyledSaveDateTime(const DateTime& date, const Ref<TextStyle>& style) {
    const CultureDateFormat& culture = CultureDateFormat::Current();
    const std::string full = culture.General(date);
    const std::string datePart = culture.ShortDate(date);
    // Finds the short date inside the full text and styles just that piece. If the full text has
    // 16 characters and starts with a short date of 10, then at is 0, nothing goes before the
    // styled date and the last 6 characters follow unchanged. A culture whose full format does not
    // contain its short date gets the full text without the style.
    const size_t at = full.find(datePart);
    if (at == std::string::npos) return full;
    return full.substr(0, at) + Styled(style, datePart) + full.substr(at + datePart.size());
}

bool UISaveSlot::ShouldShowSaveFileName() { return LaunchArguments::ShowSaveFilename(); }

void UISaveSlot::SetSourceLabel(std::string text) {
    if (!sourceLabel) return;
    // An empty text hides the label. It is tested here, before the next step moves it away.
    SetShown(sourceLabel, !text.empty());
    sourceLabel->SetText(std::move(text));
}

void UISaveSlot::SetImportButtonState(bool active) { SetShown(importButton, active); }

// Relies on the button as it is now, so a window that hides or disables it after Show also blocks
// the key.
bool UISaveSlot::CanDeleteSaveSlot() const {
    return canDeleteCurrentSlot && linkedSaveSlot && deleteButton && deleteButton->GetSceneObject()->IsActiveSelf() &&
           deleteButton->Interactable();
}

bool UISaveSlot::CanImportSaveSlot() const {
    // No slot is required here, unlike for deleting, so the new-save element can import too.
    return canImportCurrentSlot && importButton && importButton->GetSceneObject()->IsActiveSelf() &&
           importButton->Interactable();
}

void UISaveSlot::OnDelete() {
    if (!CanDeleteSaveSlot()) return;
    // The highlight goes out before the event, as a handler may reuse this widget or open
    // something over it.
    SetShown(selector, false);
    OnSaveSlotDelete(this, linkedSaveSlot);
}

void UISaveSlot::OnImport() {
    if (!CanImportSaveSlot()) return;
    SetShown(selector, false);
    OnSaveSlotImport(this);
}

void UISaveSlot::OnClicked() {
    SetShown(selector, false);
    // Copies: a handler may show this widget again for another slot.
    const Ref<SaveSlotData> slot = linkedSaveSlot;
    // Each click raises both events, first the one that names the widget. The slot is null for the
    // new-save element, so listeners must expect that.
    OnSaveSlotSelectedWithSlot(this, slot);
    OnSaveSlotSelected(slot);
}

void UISaveSlot::OnEnter() {
    SetShown(selector, true);
    MireAudio::PlayAndForget("gui_hover");
    OnSaveSlotEntered(this);
}

void UISaveSlot::OnExit() { SetShown(selector, false); }

}  // namespace hollowmere
