/*
 * Shows one coming fight with its rewards, the buildings in the zone and the squads to pick from,
 * and starts it. Redraw rebuilds the whole view from the data and hooks OnPressedSquad into it; a
 * later squad press refreshes only the labels, the start button and the tips. The start button's
 * interactable flag is the shared gate: UpdateStartButton sets it, and the start key and the tips
 * read it. Starting closes the window, writes the containers of the chosen squads to the military
 * base and then calls the data's start callback.
 */
#include "game/ui/windows/fights/UIPrefightWindow.h"

#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/FightDef.h"
#include "game/definitions/GameBalance.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/foundation/MirePooler.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/LinkedEntityWidget.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/windows/fights/FightRewardCells.h"
#include "game/ui/windows/fights/UIPrefightSquadWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {
namespace {

constexpr std::string_view LINKED_POOL_ID = "UIPrefightWindow buildings";

std::string Styled(const Ref<TextStyle>& style, std::string_view text) {
    return style ? style->ApplyStyleToString(text) : std::string(text);
}

std::string PowerIcon() { return UIExtensions::FontIcon("barracks"); }

Ref<SceneObject> ParentObjectOf(const Ref<TextLabel>& label) {
    const Ref<Transform> parent = label ? label->GetTransform()->Parent() : nullptr;
    return parent ? parent->GetSceneObject() : nullptr;
}

void SetShown(const Weak<SceneObject>& object, bool shown) {
    if (const Ref<SceneObject> target = object) target->SetActive(shown);
}

}  // namespace

REFLECT(UIPrefightWindow, MireWindowBase) {
    FIELD(headerLabel);
    FIELD(squadValueLabel);
    FIELD(defencePowerValueLabel);
    FIELD(buildingsInZoneLabel);
    FIELD(noBuildingsObj);
    FIELD(buildingsObj);
    FIELD(noRewardsObj);
    FIELD(rewardsObj);
    FIELD(slashStyleDefault);
    FIELD(notEnoughStyle);
    FIELD(notEnoughStyleSlash);
    FIELD(enoughStyle);
    FIELD(enoughStyleSlash);
    FIELD(buildingsPowerStyle);
    FIELD(squadWidgets);
    FIELD(entitiesContent);
    FIELD(entitiesBackground);
    FIELD(entitiesSizeFitter);
    FIELD(entitiesScrollView);
    FIELD(maxEntitiesBackgroundWidth);
    FIELD(linkedEntityWidgetTemplate);
    FIELD(rewardCells);
    FIELD(startFightButton);
    FIELD(startReasonLabel);
}

void UIPrefightWindow::Init() {
    MireWindow::Init();
    // A pool whose template went with an earlier window, as at the end of a run, is made again from this one's.
    if (linkedPool && !linkedPool->Template()) {
        MirePooler::RemovePoolById(LINKED_POOL_ID);
        linkedPool = nullptr;
    }
    if (const Ref<LinkedEntityWidget> entry = linkedEntityWidgetTemplate) {
        if (!linkedPool)
            linkedPool =
                MirePooler::CreatePoolById(std::string(LINKED_POOL_ID), entry, 1, Pool::PoolType::ImmediateActivation);
        // The template serves only as the source for copies, so it is hidden; ShowBuildingEntry
        // activates the entries it takes from the pool.
        entry->GetSceneObject()->SetActive(false);
    }
    if (const Ref<MireButton> button = startFightButton)
        button->onClick.Add(this, &UIPrefightWindow::OnStartButtonPressed);
    if (const Ref<SceneObject> squads = ParentObjectOf(squadValueLabel))
        UIMouseTooltip::Attach(squads, "tt_prefight_1");
}

// Opened by the keys, the first thing to choose is lit, so the first key acts on it.
void UIPrefightWindow::Open(Ref<UIPrefightWindowData> record) {
    MireWindow::Open(std::move(record));
    LightFirstItemWithKeyboard();
}

void UIPrefightWindow::Redraw() {
    MireWindow::Redraw();
    UpdateCloseButtonState();
    data->OnPressedSquad = {this, &UIPrefightWindow::OnPressedSquad};
    // Entries of the previous drawing go back to the pool first; left in shownLinked they would
    // push the count in DrawBuildings over its limit.
    ReleaseShownLinked();
    const Ref<FightDef> fight = data->FightDefinition;
    if (const Ref<TextLabel> label = headerLabel) label->SetText(fight ? MireLocBase::L(fight->id) : std::string());
    // The weapon is not checked at this point; that happens once a squad is pressed.
    UpdateStartButton(false);
    // Follows UpdateStartButton, because the start tip copies the button's interactable state.
    PrintTips();
    RedrawSquadAndDefenceLabels();
    if (const Ref<TextLabel> label = buildingsInZoneLabel)
        label->SetText(GetBuildingsInZoneText(Styled(buildingsPowerStyle, std::to_string(data->BuildingsQuality))));
    DrawRewards();
    DrawBuildings();
    DrawSquadWidgets();
    // Runs after the cards are drawn, as drawing them changes which cards and buttons are active.
    if (MireInput::IsGamepadActive()) GetGamepadNavigationController()->ReinitItems(true);
    UIExtensions::RefreshContentFitter(GetTransform());
}

void UIPrefightWindow::ReleaseShownLinked() {
    for (const Ref<LinkedEntityWidget>& entry : shownLinked) {
        if (linkedPool) linkedPool->ReleaseObject(entry);
    }
    shownLinked.Clear();
}

void UIPrefightWindow::DrawRewards() {
    const Ref<FightDef> fight = data->FightDefinition;
    const bool hasRewards = fight && !fight->rewards.IsEmpty();
    SetShown(rewardsObj, hasRewards);
    SetShown(noRewardsObj, !hasRewards);
    FightRewardCells::Draw(rewardCells, hasRewards ? fight->rewards : List<Ref<NeedItemData>>());
}

void UIPrefightWindow::DrawBuildings() {
    // Back to the layout for a short list, because a long list drawn earlier may have left the
    // fitter off and scrolling on.
    if (const Ref<ContentSizeFitter> fitter = entitiesSizeFitter) fitter->SetEnabled(true);
    if (const Ref<ScrollRect> scroll = entitiesScrollView) scroll->SetEnabled(false);
    const bool hasBuildings = !data->BuildingInZone.IsEmpty();
    SetShown(noBuildingsObj, !hasBuildings);
    SetShown(buildingsObj, hasBuildings);
    if (!hasBuildings) return;
    // Buildings are grouped by id: two with id a and one with id b give two entries, with counts 2
    // and 1.
    OrderedMap<std::string, int> countById;
    for (const Ref<WgoData>& building : data->BuildingInZone) countById.GetOrAdd(building->id) += 1;
    for (const auto& [definitionId, count] : countById) ShowBuildingEntry(data->FightDefinition, definitionId, count);
    // This counts entries, not buildings, and only those ShowBuildingEntry really added, so it has
    // to come after the loop.
    if (shownLinked.Count() <= MAX_FITTED_ENTRIES) return;
    if (const Ref<ContentSizeFitter> fitter = entitiesSizeFitter) fitter->SetEnabled(false);
    // For a long list the size is fixed and the content scrolls; maxEntitiesBackgroundWidth is
    // applied along the vertical axis, so it sets the height.
    if (const Ref<RectTransform> background = entitiesBackground)
        background->SetSize(Axis::Vertical, maxEntitiesBackgroundWidth);
    if (const Ref<ScrollRect> scroll = entitiesScrollView) scroll->SetEnabled(true);
}

void UIPrefightWindow::ShowBuildingEntry(const Ref<FightDef>& fight, const std::string& definitionId, int count) {
    if (!linkedPool) return;
    const std::string variantId = UIPrefightWindowData::FightVariantId(definitionId);
    const Ref<BuildingDef> building = GameBalance::Me()->GetDataOrNull<BuildingDef>(variantId);
    // An id with no building definition for its fight variant gets no entry and so doesn't count
    // towards the limit in DrawBuildings.
    if (!building) return;
    const bool inactive = UIPrefightWindowData::IsUnavailableInFight(fight, variantId);
    const Ref<LinkedEntityWidget> entry = linkedPool->GetOrCreateObject<LinkedEntityWidget>();
    entry->Draw(New<LinkedEntityWidgetData>(building, Callback<>(), count, inactive));
    entry->GetSceneObject()->SetActive(true);
    if (const Ref<RectTransform> content = entitiesContent) entry->GetTransform()->SetParent(content, Keep::Local);
    shownLinked.Add(entry);
}

void UIPrefightWindow::DrawSquadWidgets() {
    DisableLastSquadWidget();
    // The last card is kept out: with 5 cards and 6 records only 4 are shown, with 2 records 2.
    // Without cards this is -1 and the loop does not run.
    const int shown = std::min(data->SquadWidgetDatas.Count(), squadWidgets.Count() - 1);
    for (int i = 0; i < shown; ++i) {
        const Ref<UIPrefightSquadWidget> card = squadWidgets[i];
        if (!card) continue;
        card->GetSceneObject()->SetActive(true);
        card->Draw(data->SquadWidgetDatas[i]);
    }
    DisableLastSquadWidget();
}

void UIPrefightWindow::DisableLastSquadWidget() {
    if (squadWidgets.IsEmpty()) return;
    if (const Ref<UIPrefightSquadWidget> last = squadWidgets[squadWidgets.Count() - 1])
        last->GetSceneObject()->SetActive(false);
}

void UIPrefightWindow::RedrawSquadAndDefenceLabels() {
    const Ref<FightDef> fight = data->FightDefinition;
    const int allowed = fight ? fight->squads : 0;
    if (const Ref<TextLabel> label = squadValueLabel)
        label->SetText(Format("{0}{1}{2}", data->CurrentSquadCount, Styled(slashStyleDefault, "/"), allowed));
    const Ref<TextLabel> label = defencePowerValueLabel;
    if (!label) return;
    const char* tooltip = data->ShowDefencePowerRequirement ? "tt_prefight_2" : "tt_prefight_2b";
    if (const Ref<SceneObject> parent = ParentObjectOf(label)) UIMouseTooltip::Attach(parent, tooltip);
    label->SetText(DefencePowerText());
}

std::string UIPrefightWindow::DefencePowerText() const {
    const std::string power = std::to_string(data->CurrentDefencePower);
    if (!data->ShowDefencePowerRequirement) return PowerIcon() + Styled(enoughStyle, power);
    // From here on FightDefinition must be set, so ShowDefencePowerRequirement may be true only
    // for data that has a fight. The bound is inclusive: with a lock of 10, a power of 10 takes
    // the enough styles and 9 the others.
    const int lock = data->FightDefinition->defencePowerLock;
    const bool enough = data->CurrentDefencePower >= lock;
    return Format("{0}{1}{2}{3}", PowerIcon(), Styled(enough ? enoughStyle : notEnoughStyle, power),
                  Styled(enough ? enoughStyleSlash : notEnoughStyleSlash, "/"), lock);
}

std::string UIPrefightWindow::GetBuildingsInZoneText(std::string buildingPower) const {
    const Ref<FightDef> fight = data->FightDefinition;
    const bool noBarricades = fight && fight->isBarricadesUnavailable;
    const bool noTowers = fight && fight->isTowersUnavailable;
    // Both flags together replace the line with one message without the power. Past this point at
    // most one of them is set, so the two checks below can't overwrite each other.
    if (noBarricades && noTowers) return MireLocBase::L("ui_fight_construction_unavailable");
    const char* heading = "ui_buildings_quality_in_zone";
    if (noBarricades) heading = "ui_fight_barricades_unavailable";
    if (noTowers) heading = "ui_fight_towers_unavailable";
    return Format("{0} ({1}{2}):", MireLocBase::L(heading), PowerIcon(), buildingPower);
}

bool UIPrefightWindow::HasSwordOrBowOnBelt() const {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<Inventory> belt = player ? player->toolBeltInventory : nullptr;
    if (!belt) return false;
    const Ref<Item> weapon = belt->GetItemByTypes({ItemType::Sword, ItemType::Bow});
    return weapon && !weapon->IsEmpty();
}

void UIPrefightWindow::OnPressedSquad() {
    RedrawSquadAndDefenceLabels();
    // Here the weapon on the belt is checked too, and the tips are printed afterwards so that they
    // show the new button state.
    UpdateStartButton(true);
    PrintTips();
}

void UIPrefightWindow::UpdateStartButton(bool checkWeapon) {
    const bool enoughPower = data->HasEnoughDefencePower();
    const bool armed = !checkWeapon || HasSwordOrBowOnBelt();
    if (const Ref<MireButton> button = startFightButton) button->SetInteractable(enoughPower && armed);
    const Ref<TextLabel> label = startReasonLabel;
    if (!label) return;
    std::string reason;
    // Power comes before the weapon: a player short of both reads only about power, and about the
    // weapon once the power is enough. An empty reason hides the label, which PointAtStartReason
    // relies on.
    if (!enoughPower) {
        const int lock = data->FightDefinition ? data->FightDefinition->defencePowerLock : 0;
        reason = MireLocBase::L("ui_prefight_needs_power", lock);
    } else if (!armed) {
        reason = MireLocBase::L("ui_prefight_needs_weapon");
    }
    label->SetText(reason);
    label->GetSceneObject()->SetActive(!reason.empty());
}

void UIPrefightWindow::OnStartButtonPressed() {
    // Held in a local because the rest is read after Close, when data may no longer be this
    // record.
    const Ref<UIPrefightWindowData> record = data;
    Close();
    if (const Ref<MilitaryBaseData> base = FightingGameController::MilitaryBase()) {
        // A fresh list drops the choice of an earlier fight. Empty slots are skipped as they have
        // no container, while mercenaries with one are included because Construct turns them on.
        base->fighterContainersSelectedForFight = List<SGuid>();
        for (const Ref<UIPrefightSquadWidgetData>& squad : record->SquadWidgetDatas) {
            if (squad->IsTurnedOn && squad->WgoData)
                base->fighterContainersSelectedForFight.Add(squad->WgoData->UniqueId());
        }
    }
    // Called last so that the handler finds the selection already stored in the base.
    if (record->OnStartButtonPressed) record->OnStartButtonPressed();
}

void UIPrefightWindow::UpdateCloseButtonState() {
    const Ref<MireButton> button = closeButton;
    if (!button) return;
    // Without data closing is allowed. With a pad the button is only hidden, and OnPressedBack
    // still applies the same AllowClose rule.
    const bool allowed = !data || data->AllowClose;
    button->SetInteractable(allowed);
    button->GetSceneObject()->SetActive(allowed && !MireInput::IsGamepadActive());
}

bool UIPrefightWindow::OnPressedBack() {
    if (data && !data->AllowClose) return false;
    return MireWindow::OnPressedBack();
}

void UIPrefightWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    UpdateCloseButtonState();
}

bool UIPrefightWindow::OnStartPressed() {
    const Ref<MireButton> button = startFightButton;
    if (!button) return false;
    // The key does not go through the button's own click, so the interactable flag has to be
    // tested here.
    if (!button->Interactable()) {
        PointAtStartReason();
        return false;
    }
    OnStartButtonPressed();
    return true;
}

// The start key pressed while the fight can't start: the line beside the greyed button that says why swells twice, so
// that the press is seen to be answered.
void UIPrefightWindow::PointAtStartReason() {
    const Ref<TextLabel> label = startReasonLabel;
    if (!label || !label->GetSceneObject()->IsActiveSelf()) return;
    const Ref<Transform> transform = label->GetTransform();
    Tweens::Kill(startReasonPulse);
    // A press in the middle of a swell leaves the text enlarged; without this reset the new tween
    // would start from that size and return to it.
    transform->SetLocalScale(Vector3::ONE);
    // One swell is two loops, out and back, so two swells make four and the text ends at its
    // normal size. Unscaled time keeps it moving while the game's time is slowed or stopped.
    startReasonPulse = Tweens::Scale(transform, REASON_PULSE_SCALE, REASON_PULSE_SECONDS)
                           ->SetLoops(REASON_PULSE_SWELLS * 2, LoopType::Yoyo)
                           ->SetUnscaled()
                           ->KillOnDisable(label);
}

GameKeyDelegates UIPrefightWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::StartFight, {this, &UIPrefightWindow::OnStartPressed});
    return keys;
}

void UIPrefightWindow::PrintTips() {
    if (!mireButtonTips) return;
    const Ref<MireButton> start = startFightButton;
    List<MireGameKeyTip> tips;
    tips.Add(MireGameKeyTip{GameKey::StartFight, "start_fight", start && start->Interactable(), false});
    tips.Add(MireGameKeyTip::Select(true, false));
    // Matches OnPressedBack: the tip is left out exactly when that refuses to close.
    if (!data || data->AllowClose) tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips, "  ");
}

}  // namespace hollowmere
