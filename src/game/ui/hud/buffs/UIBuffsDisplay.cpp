/*
 * Shows the player's active perks of chosen types as a row of icons with timers, tooltips and
 * effects. Changes travel in two steps: the perk system notifies UIBuffsDisplayData, which filters
 * them, keeps its list of records up to date and raises its own events, and UIBuffsDisplay answers
 * those by adding, removing or redrawing icons. An icon and the list share the same record, so a
 * new duration written there is what the next redraw reads. Icons that leave the row go to a pool
 * and are used again before new copies are made.
 */
#include "game/ui/hud/buffs/UIBuffsDisplay.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/PerkDef.h"
#include "game/foundation/SceneComponentExtensions.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/progression/PerkData.h"
#include "game/progression/PerkSystemData.h"
#include "game/rendering/HudFX.h"
#include "game/rendering/WorldFX.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {
namespace {

Ref<PerkSystemData> Perks() {
    const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr;
    return save ? save->perkSystemData : nullptr;
}

}  // namespace

// Records

void UIBuffElementData::Construct(const Ref<PerkData>& perk) {
    // Copies the duration at this moment; later values arrive through UpdateData. The perk must
    // not be null. Without a definition the timer counts as visible and the buff as finite, while
    // a negative duration in the definition marks it infinite.
    perkData = perk;
    duration = perk->currentDuration;
    const Ref<PerkDef> definition = perk->Definition();
    hasHiddenTimer = definition && definition->hiddenTimer;
    isInfinite = definition && definition->duration < 0;
}

// Perks already active are put in the list directly and raise no OnBuffAdded; the row picks them
// up in its Redraw. When there is no perk system the list stays empty and nothing is subscribed.
void UIBuffsDisplayData::Construct(List<PerkType> types) {
    drawingTypes = std::move(types);
    const Ref<PerkSystemData> perks = Perks();
    if (!perks) return;
    for (const Ref<PerkData>& perk : perks->activePerks) {
        if (IsListed(perk)) elements.Add(New<UIBuffElementData>(perk));
    }
    perks->OnPerkAdded.Add(this, &UIBuffsDisplayData::AddPerkElementData);
    perks->OnPerksUpdated.Add(this, &UIBuffsDisplayData::UpdatePerkElementsData);
    perks->OnPerkRemoved.Add(this, &UIBuffsDisplayData::RemovePerkElementData);
    perks->OnPerkReapplied.Add(this, &UIBuffsDisplayData::RequestBuffFx);
}

// The one filter for the first fill and the four handlers. They must agree, or a perk left out at
// the start would later log warnings about a missing element.
bool UIBuffsDisplayData::IsListed(const Ref<PerkData>& perk) const {
    const Ref<PerkDef> definition = perk ? perk->Definition() : nullptr;
    return definition && drawingTypes.Contains(definition->perkType) && !definition->isHidden;
}

Ref<UIBuffElementData> UIBuffsDisplayData::Find(const std::string& perkId) const {
    return elements.Find([&](const Ref<UIBuffElementData>& element) { return element->GetPerkData()->id == perkId; });
}

void UIBuffsDisplayData::AddPerkElementData(Ref<PerkData> perk) {
    if (!IsListed(perk)) return;
    // Perk ids are unique in the list, since Find and the events identify a buff by id alone.
    if (Find(perk->id)) {
        Log::Warning("[UIBuffsDisplayData]: buff [" + perk->id + "] has been already added");
        return;
    }
    const Ref<UIBuffElementData> element = New<UIBuffElementData>(perk);
    elements.Add(element);
    OnBuffAdded(element);
}

void UIBuffsDisplayData::RemovePerkElementData(Ref<PerkData> perk) {
    if (!IsListed(perk)) return;
    const Ref<UIBuffElementData> element = Find(perk->id);
    if (!element) {
        Log::Warning("[UIBuffsDisplayData]: buff [" + perk->id + "] has been already removed");
        return;
    }
    // The record leaves the list before the event, so listeners that look at the list no longer
    // find it.
    elements.Remove(element);
    OnBuffRemoved(perk->id);
}

void UIBuffsDisplayData::UpdatePerkElementsData(const List<Ref<PerkData>>& perks) {
    for (const Ref<PerkData>& perk : perks) {
        if (!IsListed(perk)) continue;
        const Ref<UIBuffElementData> element = Find(perk->id);
        if (!element) {
            Log::Warning("[UIBuffsDisplayData]: buff [" + perk->id + "] tries to update data but it has been removed");
            continue;
        }
        // The new duration has to be stored before the event, because the icon redraws from this
        // record as soon as it hears of it.
        element->UpdateData(perk->currentDuration);
        OnBuffUpdated(perk->id);
    }
}

void UIBuffsDisplayData::RequestBuffFx(Ref<PerkData> perk) {
    // A reapplied perk plays its effect only while it has an element in the list.
    if (IsListed(perk) && Find(perk->id)) OnBuffFxRequested(perk->id);
}

// One icon

REFLECT(UIBuffElement, MireWidgetBase) {
    FIELD(icon);
    FIELD(buffDurationLabel);
    FIELD(timePlate);
}

void UIBuffElement::SetData(Ref<UIBuffElementData> record) {
    // The id is kept on the icon because the row looks icons up by it. A null record leaves it
    // empty.
    id = record ? record->GetPerkData()->id : std::string();
    MireWidget::SetData(record);
}

// Needs a record to be set. It runs again on each duration update, so the timer text, plate and
// tooltip are brought in line with the record each time.
void UIBuffElement::Redraw() {
    const Ref<PerkDef> definition = data->GetPerkData()->Definition();
    if (definition) icon->SetSprite(definition->Icon());
    // The size comes from the sprite, so this has to follow the sprite change.
    icon->SetNativeSize();
    const bool showsTimer = !data->HasHiddenTimer();
    buffDurationLabel->GetSceneObject()->SetActive(showsTimer);
    if (timePlate) timePlate->SetActive(showsTimer);
    if (showsTimer) buffDurationLabel->SetText(PerkSystemData::GetFormattedDuration(data->Duration()));
    // An icon without a timer shifts its tooltip by 8 along y; one with a timer uses no shift.
    const Vector2 appearOffset = showsTimer ? Vector2{0, 0} : Vector2{0, 8};
    UIMouseTooltip::AttachCustom(GetSceneObject(), {this, &UIBuffElement::ShowBuffTooltip}, true, false, {},
                                 appearOffset);
}

void UIBuffElement::PlayHudFx() {
    // Removing the previous effect first keeps at most one on the icon when the buff is applied
    // again and again.
    ClearHudFx();
    const Ref<PerkDef> definition = data ? data->GetPerkData()->Definition() : nullptr;
    if (definition && !definition->hudFxTemplateId.empty()) {
        hudFxInstance = HudFX::Spawn(RectTransform::Of(icon), definition->hudFxTemplateId);
    }
}

void UIBuffElement::ClearHudFx() {
    if (const Ref<SceneObject> effect = As<SceneObject>(hudFxInstance)) Destroy(effect);
    hudFxInstance = {};
}

// Ends the effect with the icon's enabled time, so an icon taken from the pool does not carry over
// the effect of its former buff.
void UIBuffElement::OnDisable() {
    MireWidget::OnDisable();
    ClearHudFx();
}

void UIBuffElement::ShowBuffTooltip() {
    const Ref<PerkDef> definition = data && data->GetPerkData() ? data->GetPerkData()->Definition() : nullptr;
    if (!definition) return;
    const Ref<UIMouseTooltip> hover = GetComponent<UIMouseTooltip>();
    // The hover component holds the offset given in Redraw, and its top edge is taken off the y
    // part. An offset of 0, 8 with a top edge of 5 gives 0, 3.
    const Vector2 offset = hover ? hover->AppearOffset() - Vector2{0, hover->Edges().top} : Vector2{};
    UITooltip::ShowPerk(definition, GetRectTransform(), offset);
}

void UIBuffElement::TestDraw() {
    const Ref<PerkData> perk = New<PerkData>("test1");
    perk->currentDuration = 20;
    Draw(New<UIBuffElementData>(perk));
}

// The row

REFLECT(UIBuffsDisplay, MireWidgetBase) {
    FIELD(elementTemplate);
    FIELD(content);
    FIELD(sizeBig);
    FIELD(sizeSmall);
}

void UIBuffsDisplay::Init() {
    // The template serves only as a source for copies; AddBuffToDisplay switches each copy on.
    if (elementTemplate) elementTemplate->GetSceneObject()->SetActive(false);
}

// Subscribes the row to its record, and Hide undoes this through Unsubscribe. An event added here
// must be removed there too, or a hidden row would keep reacting.
void UIBuffsDisplay::SetData(Ref<UIBuffsDisplayData> record) {
    MireWidget::SetData(record);
    if (!record) return;
    record->OnBuffAdded.Add(this, &UIBuffsDisplay::OnBuffAdded);
    record->OnBuffRemoved.Add(this, &UIBuffsDisplay::RemoveBuffFromDisplay);
    record->OnBuffUpdated.Add(this, &UIBuffsDisplay::UpdateBuffOnDisplay);
    // PlayAppliedFx has two overloads, and the cast picks the one that takes a buff id, as the
    // event supplies.
    record->OnBuffFxRequested.Add(this,
                                  static_cast<void (UIBuffsDisplay::*)(std::string)>(&UIBuffsDisplay::PlayAppliedFx));
}

void UIBuffsDisplay::Unsubscribe() {
    data->OnBuffAdded.RemoveAll(this);
    data->OnBuffRemoved.RemoveAll(this);
    data->OnBuffUpdated.RemoveAll(this);
    data->OnBuffFxRequested.RemoveAll(this);
}

void UIBuffsDisplay::Redraw() {
    MireWidget::Redraw();
    if (!data) return;
    // These buffs were in the list before the row was drawn, so they appear without the applied
    // effect.
    for (const Ref<UIBuffElementData>& record : data->UIBuffElementsData()) AddBuffToDisplay(record, false);
    const bool isSmall =
        GUIElements::Instance() && GUIElements::Instance()->GetUIWindowSizeType() == UIWindowSizeType::Small;
    if (content) content->SetSizeDelta(isSmall ? sizeSmall : sizeBig);
}

// Takes the last pooled icon, or copies the template beside itself when the pool is empty. The
// caller sees to it that the buff is not shown yet, as no check for duplicates is made here.
void UIBuffsDisplay::AddBuffToDisplay(Ref<UIBuffElementData> record, bool playAppliedFx) {
    Ref<UIBuffElement> element;
    if (!elementsPool.IsEmpty()) {
        element = elementsPool.TakeLast();
    } else {
        element = SceneComponentExtensions::Copy(Ref<UIBuffElement>(elementTemplate),
                                                 elementTemplate->GetTransform()->Parent());
    }
    element->GetSceneObject()->SetActive(true);
    element->Draw(record);
    // Comes after Draw because the HUD effect is chosen from the record that Draw sets.
    if (playAppliedFx) PlayAppliedFx(element, record->GetPerkData()->Definition());
    activeElements.Add(element);
    // The container is hidden while the row is empty, so the first icon has to bring it back.
    if (content && !content->GetSceneObject()->IsActiveSelf()) content->GetSceneObject()->SetActive(true);
}

Ref<UIBuffElement> UIBuffsDisplay::FindActive(const std::string& buffId) const {
    return activeElements.Find([&](const Ref<UIBuffElement>& element) { return element->Id() == buffId; });
}

// An unknown id is ignored. The icon is switched off and pooled rather than destroyed, and the
// container is hidden once the last one has gone.
void UIBuffsDisplay::RemoveBuffFromDisplay(std::string buffId) {
    const Ref<UIBuffElement> element = FindActive(buffId);
    if (!element) return;
    element->GetSceneObject()->SetActive(false);
    activeElements.Remove(element);
    elementsPool.Add(element);
    if (activeElements.IsEmpty() && content) content->GetSceneObject()->SetActive(false);
}

void UIBuffsDisplay::UpdateBuffOnDisplay(std::string buffId) {
    if (const Ref<UIBuffElement> element = FindActive(buffId)) element->Redraw();
}

// The event carries only an id, so both the icon and its record are looked up. Without a record
// the definition is null and no world effect follows.
void UIBuffsDisplay::PlayAppliedFx(std::string buffId) {
    const Ref<UIBuffElement> element = FindActive(buffId);
    if (!element) return;
    const Ref<UIBuffElementData> record = data ? data->UIBuffElementsData().Find([&](const Ref<UIBuffElementData>& r) {
        return r->GetPerkData()->id == buffId;
    })
                                               : nullptr;
    PlayAppliedFx(element, record ? record->GetPerkData()->Definition() : nullptr);
}

// The world effect follows the player's view, or stays where the player stood when there is none.
void UIBuffsDisplay::PlayAppliedFx(const Ref<UIBuffElement>& element, const Ref<PerkDef>& definition) {
    // The icon's effect has its own template id, so it can play even when the perk names no world
    // effect.
    element->PlayHudFx();
    if (!definition || definition->worldFxTemplateId.empty()) return;
    const Ref<PlayerController> player = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    const Ref<Transform> view = player && player->View() ? player->View()->GetTransform() : nullptr;
    if (view) {
        if (const Ref<WorldFX> effect = WorldFX::Spawn(view->Position(), definition->worldFxTemplateId))
            effect->Follow(view);
    } else if (const Ref<PlayerData> playerData = MainGame::GetPlayerData()) {
        WorldFX::Spawn(playerData->Position(), definition->worldFxTemplateId);
    }
}

void UIBuffsDisplay::Hide() {
    // Unsubscribing reads the record, so it is done first, and only if there is one.
    if (data) Unsubscribe();
    // Counting down keeps the remaining indexes valid as icons are taken out: with three icons it
    // takes 2, 1, then 0.
    for (int i = activeElements.Count() - 1; i >= 0; --i) {
        const Ref<UIBuffElement> element = activeElements.TakeAt(i);
        element->GetSceneObject()->SetActive(false);
        elementsPool.Add(element);
    }
    if (content) content->GetSceneObject()->SetActive(false);
    MireWidget::Hide();
}

// Draws a real record for the Buff type first, then adds sample icons straight to the row. The
// samples are not in that record's list, so its perk events do not update them.
void UIBuffsDisplay::TestDraw() {
    const Ref<UIBuffsDisplayData> sample = New<UIBuffsDisplayData>(List<PerkType>{PerkType::Buff});
    Draw(sample);
    const std::pair<const char*, float> samples[] = {{"test1", 20}, {"test2", 100}, {"test3", 70}, {"test3", -1}};
    for (const auto& [perkId, seconds] : samples) {
        const Ref<PerkData> perk = New<PerkData>(perkId);
        perk->currentDuration = seconds;
        AddBuffToDisplay(New<UIBuffElementData>(perk), false);
    }
}

}  // namespace hollowmere
