/*
 * Keeps a list of active perks on screen in step with the save. The record filters the save's
 * perks by type, holds one per id, and turns the perk system's events into its own add, remove and
 * update events. The widget listens to those and changes only the entry concerned, while Redraw
 * rebuilds the whole list. Entries and the separators between them come from a shared pool and go
 * back to it on removal or hiding. SetData is what connects the widget to a record, and Hide
 * disconnects it.
 */
#include "game/ui/windows/character/PerksWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/definitions/PerkDef.h"
#include "game/progression/PerkData.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/character/PerkWidget.h"

namespace hollowmere {

REFLECT(PerksWidgetData, MireWidgetDataBase) {}
REFLECT(PerksWidgetSeparator, Behaviour) {}

REFLECT(PerksWidget, MireWidgetBase) {
    FIELD(content);
    FIELD(emptyObject);
}

namespace {

UITemplatesPooler& Pooler() { return *UITemplatesPooler::Instance(); }

Ref<PerkData> ShownPerk(const Ref<PerkWidgetFull>& entry) {
    const Ref<PerkWidgetData> shown = entry->Data();
    return shown ? shown->perkData : nullptr;
}

}  // namespace

// The list's record

void PerksWidgetData::Construct() { Construct(Progression::Save(), {PerkType::Default}); }

void PerksWidgetData::Construct(const Ref<GameSave>& save, List<PerkType> types) {
    gameSave = save;
    drawingTypes = std::move(types);
    const Ref<PerkSystemData> perkSystem = save ? save->perkSystemData : nullptr;
    if (!perkSystem) return;
    for (const Ref<PerkData>& perk : perkSystem->activePerks) {
        // The first record of an id wins: three active records, two of them sharing an id, give
        // two entries.
        if (IsDrawn(perk) && !FindShown(perk->id)) perks.Add(perk);
    }
    perkSystem->OnPerkAdded.Add(this, &PerksWidgetData::AddPerkData);
    perkSystem->OnPerksUpdated.Add(this, &PerksWidgetData::UpdatePerkData);
    perkSystem->OnPerkRemoved.Add(this, &PerksWidgetData::RemovePerkData);
}

bool PerksWidgetData::IsDrawn(const Ref<PerkData>& perk) const {
    const Ref<PerkDef> definition = perk ? perk->Definition() : nullptr;
    // An empty list of types draws nothing. The event handlers ask this first, so perks that are
    // not listed pass without a warning.
    return definition && !definition->isHidden && drawingTypes.Contains(definition->perkType);
}

Ref<PerkData> PerksWidgetData::FindShown(const std::string& perkId) const {
    return perks.Find([&perkId](const Ref<PerkData>& shown) { return shown->id == perkId; });
}

// Another active record of the same perk, which the list goes on showing once the given one has ended.
Ref<PerkData> PerksWidgetData::FindActive(const std::string& perkId, const Ref<PerkData>& except) const {
    const Ref<PerkSystemData> perkSystem = gameSave ? gameSave->perkSystemData : nullptr;
    if (!perkSystem) return nullptr;
    return perkSystem->activePerks.Find(
        [&](const Ref<PerkData>& active) { return active != except && active->id == perkId; });
}

void PerksWidgetData::AddPerkData(Ref<PerkData> perk) {
    if (!IsDrawn(perk)) return;
    if (FindShown(perk->id)) {
        Log::Warning("[PerkWidgetData]: perk [" + perk->id + "] has been already added");
        return;
    }
    // The list changes before the event goes out, because the widget reads it while handling the
    // event to decide on the empty object.
    perks.Add(perk);
    OnPerkAdded(perk);
}

void PerksWidgetData::RemovePerkData(Ref<PerkData> perk) {
    if (!IsDrawn(perk)) return;
    const Ref<PerkData> shown = FindShown(perk->id);
    if (!shown) {
        Log::Warning("[PerksWidgetData]: perk [" + perk->id + "] has been already removed");
        return;
    }
    // A second record of the same perk has ended while the first is still shown, so nothing
    // changes on screen.
    if (shown != perk) return;
    if (const Ref<PerkData> remaining = FindActive(perk->id, perk)) {
        // The replacement takes the same place in the list. If A and B share an id and the shown A
        // ends, B steps into its slot, and listeners get an update instead of a removal.
        perks[perks.IndexOf(shown)] = remaining;
        OnPerkUpdated(remaining);
        return;
    }
    perks.Remove(shown);
    OnPerkRemoved(shown);
}

void PerksWidgetData::UpdatePerkData(const List<Ref<PerkData>>& updated) {
    for (const Ref<PerkData>& perk : updated) {
        if (!IsDrawn(perk)) continue;
        if (const Ref<PerkData> shown = FindShown(perk->id)) {
            // Passes on the record shown, not the one updated: when two share an id, the entry
            // stays with the one it already has.
            OnPerkUpdated(shown);
        } else {
            Log::Warning("[PerksWidgetData]: perk [" + perk->id + "] tries to update data but it has been removed");
        }
    }
}

// The list

void PerksWidget::SetData(Ref<PerksWidgetData> record) {
    // Must come before the base call, which replaces the record that Unsubscribe works on. It also
    // keeps setting the same record twice from doubling the events.
    if (data) Unsubscribe();
    MireWidget::SetData(record);
    if (!record) return;
    record->OnPerkAdded.Add(this, &PerksWidget::AddPerkWidget);
    record->OnPerkRemoved.Add(this, &PerksWidget::RemovePerkWidget);
    record->OnPerkUpdated.Add(this, &PerksWidget::UpdatePerk);
}

void PerksWidget::Unsubscribe() {
    // Needs a record; both callers check for one first.
    data->OnPerkAdded.RemoveAll(this);
    data->OnPerkRemoved.RemoveAll(this);
    data->OnPerkUpdated.RemoveAll(this);
}

void PerksWidget::Redraw() {
    MireWidget::Redraw();
    // Everything goes back to the pool first, otherwise the entries already shown would be listed
    // twice.
    ReleaseAll();
    if (data) {
        for (const Ref<PerkData>& perk : data->perks) AppendEntry(perk);
    }
    ShowEmptyObjectIfEmpty();
}

Ref<Transform> PerksWidget::EntriesParent() const { return content ? Ref<Transform>(content) : GetTransform(); }

// An entry goes after a separator, unless it is the first.
Ref<PerkWidgetFull> PerksWidget::AppendEntry(const Ref<PerkData>& perk) {
    // The separator is placed before the new entry is fetched, and each goes to the end, which
    // gives the order on screen. Three perks make entry, separator, entry, separator, entry. The
    // earlier entry remembers the separator so that removal can find it.
    if (!displayedPerks.IsEmpty()) displayedPerks.Last()->nextItemSeparator = AddSeparator();
    const Ref<PerkWidgetFull> entry = Pooler().GetElementFromPool<PerkWidgetFull>(EntriesParent());
    if (!entry) return nullptr;
    // A pooled element may come back at any place among its siblings, so it is moved to the end
    // explicitly.
    entry->GetTransform()->SetAsLastSibling();
    entry->Draw(New<PerkWidgetData>(perk, true));
    displayedPerks.Add(entry);
    return entry;
}

Ref<PerksWidgetSeparator> PerksWidget::AddSeparator() {
    const Ref<PerksWidgetSeparator> separator = Pooler().GetElementFromPool<PerksWidgetSeparator>(EntriesParent());
    if (!separator) return nullptr;
    separator->GetSceneObject()->SetActive(true);
    separator->GetTransform()->SetAsLastSibling();
    displayedSeparators.Add(separator);
    return separator;
}

void PerksWidget::AddPerkWidget(Ref<PerkData> perk) {
    AppendEntry(perk);
    ShowEmptyObjectIfEmpty();
    // Told last, so that listeners find the entry and the empty object already in place.
    onContentChanged();
}

void PerksWidget::RemovePerkWidget(Ref<PerkData> perk) {
    const Ref<PerkWidgetFull> entry = FindEntry(perk);
    if (!entry) return;
    const int index = displayedPerks.IndexOf(entry);
    // An entry takes the separator after it along. From P1 s1 P2 s2 P3, removing P2 releases s2
    // and leaves P1 s1 P3.
    if (entry->nextItemSeparator) {
        ReleaseSeparator(entry->nextItemSeparator);
    } else if (index > 0) {
        // The last entry leaves: the separator before it would otherwise end the list.
        const Ref<PerkWidgetFull> previous = displayedPerks[index - 1];
        if (previous->nextItemSeparator) ReleaseSeparator(previous->nextItemSeparator);
        previous->nextItemSeparator = nullptr;
    }
    // Comes after the separators are dealt with, since it clears the entry's link to its own.
    ReleaseEntry(entry);
    ShowEmptyObjectIfEmpty();
    onContentChanged();
}

void PerksWidget::UpdatePerk(Ref<PerkData> perk) {
    const Ref<PerkWidgetFull> entry = FindEntry(perk);
    if (!entry) return;
    const Ref<PerkWidgetData> shown = entry->Data();
    // The same record only needs drawing again; a record that took over from another needs new
    // widget data.
    if (shown && shown->perkData == perk) {
        entry->Redraw();
    } else {
        entry->Draw(New<PerkWidgetData>(perk, true));
    }
}

// The entry of that record, or of another record of the same perk that it took over from.
Ref<PerkWidgetFull> PerksWidget::FindEntry(const Ref<PerkData>& perk) const {
    const Ref<PerkWidgetFull> exact =
        displayedPerks.Find([&perk](const Ref<PerkWidgetFull>& entry) { return ShownPerk(entry) == perk; });
    if (exact) return exact;
    return displayedPerks.Find([&perk](const Ref<PerkWidgetFull>& entry) {
        const Ref<PerkData> shown = ShownPerk(entry);
        return shown && shown->id == perk->id;
    });
}

void PerksWidget::ReleaseEntry(const Ref<PerkWidgetFull>& entry) {
    // The entry may be reused elsewhere, so it must not carry along a link to this list's
    // separator or old callbacks.
    entry->nextItemSeparator = nullptr;
    entry->ClearCallbacks();
    displayedPerks.Remove(entry);
    Pooler().ReleaseElementToPool(entry);
}

void PerksWidget::ReleaseSeparator(const Ref<PerksWidgetSeparator>& separator) {
    displayedSeparators.Remove(separator);
    Pooler().ReleaseElementToPool(separator);
}

void PerksWidget::ReleaseAll() {
    // Goes over a copy, because each release removes its element from the list being walked.
    for (const Ref<PerkWidgetFull>& entry : displayedPerks.Snapshot()) ReleaseEntry(entry);
    for (const Ref<PerksWidgetSeparator>& separator : displayedSeparators.Snapshot()) ReleaseSeparator(separator);
}

void PerksWidget::Hide() {
    // From here on perk events no longer reach the list, so released entries are not added back
    // while it is hidden; SetData subscribes again.
    if (data) Unsubscribe();
    MireWidget::Hide();
    ReleaseAll();
}

void PerksWidget::ShowEmptyObjectIfEmpty() {
    // Goes by the record, not by the widgets on screen, and having no record counts as empty.
    if (emptyObject) emptyObject->SetActive(!data || data->perks.IsEmpty());
}

void PerksWidget::SetNavigationActive(bool active) {
    // Includes items on inactive objects, so they have the right state when shown. Entries added
    // later are not covered by an earlier call.
    for (const Ref<GamepadNavigationItem>& item : GetComponentsInChildren<GamepadNavigationItem>(Inactive::Include)) {
        item->SetActive(active);
    }
}

void PerksWidget::DisableGamepadNavigation() { SetNavigationActive(false); }

void PerksWidget::EnableGamepadNavigation() { SetNavigationActive(true); }

void PerksWidget::TestDraw() { Draw(New<PerksWidgetData>(Progression::Save(), List<PerkType>{PerkType::Default})); }

}  // namespace hollowmere
