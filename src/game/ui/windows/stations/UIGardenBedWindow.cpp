/*
 * Shows one garden or vineyard bed and keeps the picture in step with its crop. The data record
 * reads the bed into plain fields; the window then draws either a growing or an empty frame and
 * runs a list of small update steps over those fields. While a crop grows, its progress event
 * redraws the bar and the output cell without a full Redraw. The fertilizer slots also serve as a
 * store: the worker's mastery is summed from the perks they hold. Hiding the window returns the
 * pooled progress cells and ends the subscription.
 */
#include "game/ui/windows/stations/UIGardenBedWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/GardenInteractionHandler.h"
#include "game/crafting/GardenType.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/GameConsts.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/TalentDef.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/OutputItems.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/PerkData.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/tooltips/ProgressCell.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/tooltips/widgets/UIProgressCellsInfoWidget.h"
#include "game/ui/tooltips/widgets/UIWorkerIcon.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UIGardenBedSlot.h"
#include "game/ui/windows/stations/UITalentIcon.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(UIGardenBedWindowData, MireWidgetDataBase) {}

// Only the parts and settings of the layout are listed. Run-time state, such as the progress
// cells, the subscription flag and the chosen seed, is not reflected.
REFLECT(UIGardenBedWindow, MireWindowBase) {
    FIELD(infoWidget);
    FIELD(customBedImage);
    FIELD(customBedImageGamepad);
    FIELD(seedSlot);
    FIELD(outputCell);
    FIELD(progressBarParent);
    FIELD(tickDurationLabel);
    FIELD(resultLabel);
    FIELD(fertilizingHintLabel);
    FIELD(masteryRequirementLabel);
    FIELD(progressCellsInfoWidget);
    FIELD(toReplace);
    FIELD(slotsPos1);
    FIELD(slotsPos2);
    FIELD(slotsRow);
    FIELD(craftProgressGroup);
    FIELD(seedCell);
    FIELD(plantButton);
    FIELD(emptyBedBackground);
    FIELD(growingBedBackground);
    FIELD(emptyPlantCellPlaceholder);
    FIELD(bedIcon);
    FIELD(bedTalentIcon);
    FIELD(workerIcon1);
    FIELD(workerIcon2);
    FIELD(workerBackground1);
    FIELD(workerBackground2);
    FIELD(workerBackgroundCommon);
    FIELD(workerBackgroundGrowing);
    FIELD(arrowDecoration);
    FIELD(leftDecoration);
    FIELD(perkWidgets);
}

namespace {

// Parts are held weakly and may be absent, so a missing one is passed over. This overload takes
// scene objects themselves; the template below takes components and switches the object they sit
// on.
void SetActive(const Weak<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetActive(const Weak<T>& component, bool active) {
    if (component) component->GetSceneObject()->SetActive(active);
}

// A crop of a quality has no text of its own: it is called by its item's name.
std::string ItemName(const std::string& itemId) {
    const Ref<ItemDef> item = GameBalance::Me()->GetDataOrNull<ItemDef>(itemId);
    // An id without an item definition is used as a localization key instead.
    return item ? item->GetHeader() : MireLocBase::L(itemId);
}

// Minutes are not wrapped into hours and seconds take two digits: 65 gives 1:05 and 3600 gives
// 60:00. A negative duration is shown as 0:00.
std::string TickDurationText(float seconds) {
    const int whole = std::max(0, Math::ToInt(seconds));
    const int secondsPart = whole % 60;
    const std::string twoDigits = (secondsPart < 10 ? "0" : "") + std::to_string(secondsPart);
    return Format("{0}{1}:{2}", TooltipLines::Icon("cell_time"), whole / 60, twoDigits);
}

}  // namespace

// The data record

void UIGardenBedWindowData::Construct(Ref<hollowmere::WgoData> bed) {
    WgoData = std::move(bed);
    UpdateData();
}

// Reads the bed afresh. With no bed, the craft fields are null, IsGrowing is false and the perk
// list is left empty.
void UIGardenBedWindowData::UpdateData() {
    const Ref<CraftComponent> craft = WgoData ? WgoData->GetCraftComponent() : nullptr;
    CraftElement = craft ? As<hollowmere::CraftElement>(craft->CurrentCraftElement()) : nullptr;
    CraftDefinition = CraftElement ? CraftElement->Definition() : nullptr;
    // Growing depends on the element alone, so CraftDefinition can be null while this is true.
    // That is why several drawing steps test both.
    IsGrowing = static_cast<bool>(CraftElement);
    UIInfoWidgetData = New<hollowmere::UIInfoWidgetData>(WgoData, std::string(), true);
    UIInfoWidgetData->ForcedWorker = MainGame::GetPlayerController();
    GardenPerks.Clear();
    if (!WgoData) return;
    for (const Ref<PerkData>& perk : WgoData->ActivePerksIfMade().Snapshot()) {
        const Ref<PerkDef> definition = perk ? perk->Definition() : nullptr;
        if (definition && definition->IsFertilizerPerk()) GardenPerks.Add(perk);
    }
}

// A bed that already has a worker returns before the flag is raised, so TryRemoveWorker does not
// take that worker away.
void UIGardenBedWindowData::TrySetWorker() {
    if (!WgoData || WgoData->Worker()) return;
    wasPlayerSetAsWorker = true;
    WgoData->TrySetWorker(MainGame::GetPlayerController());
}

void UIGardenBedWindowData::TryRemoveWorker() {
    if (!wasPlayerSetAsWorker) return;
    // The flag is lowered first, so a second call does nothing.
    wasPlayerSetAsWorker = false;
    if (WgoData) WgoData->ClearWorker();
}

// Decided by a text search in the definition's group, so the group may hold other text as well.
// Everything else, a missing bed or definition included, gives None, which BedMastery and
// UpdateBedTalentIcon treat as farming.
GardenType UIGardenBedWindowData::GetGardenType() const {
    const Ref<WGODef> definition = WgoData ? WgoData->Definition() : nullptr;
    const bool isVineyard = definition && definition->wgoGroup.find("vineyard_objects") != std::string::npos;
    return isVineyard ? GardenType::Vineyard : GardenType::None;
}

// Setting up and showing

void UIGardenBedWindow::Init() {
    MireWindow::Init();
    AttachBedTalentTooltip();
    if (masteryRequirementLabel) {
        UIMouseTooltip::Attach(masteryRequirementLabel->GetSceneObject(), "tt_garden_6", {}, false, false,
                               UIMouseTooltipEdges{0, 0, -3, -3}, Vector2(16, -2));
    }
}

// Called from Init and again after each drawing of the talent icon, since the hover area copies
// the icon's size and must follow it.
void UIGardenBedWindow::AttachBedTalentTooltip() {
    if (!bedTalentIcon) return;
    const Ref<RectTransform> icon = bedTalentIcon->GetRectTransform();
    // The layout is rebuilt before the preferred width and height are read below, so that they fit
    // the icon's present content.
    Layout::RebuildNow(icon);
    const Ref<RectTransform> hover = UIMouseTooltip::GetOrCreateOverlay(icon, "HoverArea");
    if (!hover) return;
    hover->SetSizeDelta(Vector2(Layout::PreferredWidth(icon), Layout::PreferredHeight(icon)));
    hover->SetAsLastSibling();
    // The hover area is an empty child: it needs a clear picture of its own to catch the pointer.
    UIMouseTooltip::Attach(hover->GetSceneObject(), "tt_garden_3", {}, true);
}

void UIGardenBedWindow::Open(Ref<UIGardenBedWindowData> record) {
    MireWindow::Open(std::move(record));
    LightFirstItemWithKeyboard();
}

void UIGardenBedWindow::SetData(Ref<UIGardenBedWindowData> record) {
    MireWindow::SetData(record);
    // Comes after the base call because subscribing reads data, which must already be the new
    // record.
    SubscribeToDataChanges();
    // The seed chosen at an earlier opening is kept only if this bed can take it. The seed and its
    // craft are dropped together, so that one is never left without the other.
    if (selectedSeed && data && !GardenInteractionHandler::IsSeedableSeed(data->WgoData->id, selectedSeed)) {
        selectedSeed = nullptr;
        selectedSeedCraft = nullptr;
    }
}

void UIGardenBedWindow::SubscribeToDataChanges() {
    // The flag keeps the handlers from being added twice when SetData runs again. An empty bed has
    // no craft element to listen to, so the flag stays false for it.
    if (isSubscribedToDataChanges || !data || !data->IsGrowing) return;
    data->CraftElement->OnProgressChanged.Add(this, &UIGardenBedWindow::UpdateProgressBar);
    data->CraftElement->OnProgressChanged.Add(this, &UIGardenBedWindow::UpdateCraftOutput);
    isSubscribedToDataChanges = true;
}

void UIGardenBedWindow::UnsubscribeFromDataChanges() {
    if (!isSubscribedToDataChanges) return;
    // Lowered even when the record is gone, so that a later SetData can subscribe again.
    isSubscribedToDataChanges = false;
    if (!data || !data->IsGrowing) return;
    data->CraftElement->OnProgressChanged.Remove(this, &UIGardenBedWindow::UpdateProgressBar);
    data->CraftElement->OnProgressChanged.Remove(this, &UIGardenBedWindow::UpdateCraftOutput);
}

// A growth that has run through closes the window from inside this redraw; every step checks the window is shown.
void UIGardenBedWindow::Redraw() {
    MireWindow::Redraw();
    if (!data) return;
    UpdateCraftOutput();
    // Must come before the frame is drawn: DrawGrowingFrame takes the bed's picture from this
    // widget.
    if (infoWidget) infoWidget->Draw(data->UIInfoWidgetData);
    if (data->IsGrowing) {
        DrawGrowingFrame();
    } else {
        DrawEmptyFrame();
    }
    SetActive(workerIcon2, !data->IsGrowing);
    // The order matters. UpdateProgressBar goes first because it may close the window, and
    // UpdatePerks precedes UpdateBedTalentIcon, which sums the perks held by the slots.
    const std::function<void()> steps[] = {[this] { UpdateProgressBar(); },
                                           [this] { UpdateCraftLabels(); },
                                           [this] { SetActive(fertilizingHintLabel, !data->IsGrowing); },
                                           [this] { UpdateInputItem(); },
                                           [this] { UpdatePlantControls(); },
                                           [this] { UpdatePerks(); },
                                           [this] { UpdateBedTalentIcon(); },
                                           [this] { UpdateProgressChanceBar(); },
                                           [this] { UpdateTickDuration(); }};
    for (const auto& step : steps) {
        // Checked before each step, not once, since a step can close the window and the later ones
        // use data without testing it.
        if (!isShown || !data) return;
        step();
    }
    // Done last, when the steps above have settled which slots and cells are active and can take
    // focus.
    if (MireInput::IsGamepadActive() && GetGamepadNavigationController())
        GetGamepadNavigationController()->ReinitItems(true);
}

// Expects infoWidget to be drawn already. It also drops the seed choice, which otherwise outlives
// an opening, because a bed with a crop takes no seed.
void UIGardenBedWindow::DrawGrowingFrame() {
    selectedSeed = nullptr;
    selectedSeedCraft = nullptr;
    if (slotsRow) slotsRow->SetAnchoredPosition(slotsPos1);
    if (workerBackground1) workerBackground1->SetSprite(workerBackgroundGrowing);
    if (workerBackground2) workerBackground2->SetSprite(workerBackgroundGrowing);
    const Ref<Sprite> bedPicture = infoWidget ? infoWidget->Icon() : nullptr;
    if (customBedImage) customBedImage->SetSprite(bedPicture);
    if (customBedImageGamepad) customBedImageGamepad->SetSprite(bedPicture);
    ShowCustomBedImages(true);
    SetActive(arrowDecoration, true);
    SetActive(leftDecoration, true);
    SetActive(craftProgressGroup, true);
    SetActive(workerIcon1, false);
}

// The counterpart of DrawGrowingFrame: each part switched there is switched back here, since the
// same window serves both kinds of bed. The chosen seed is left alone.
void UIGardenBedWindow::DrawEmptyFrame() {
    SetActive(craftProgressGroup, false);
    if (slotsRow) slotsRow->SetAnchoredPosition(slotsPos2);
    if (workerBackground1) workerBackground1->SetSprite(workerBackgroundCommon);
    if (workerBackground2) workerBackground2->SetSprite(workerBackgroundCommon);
    SetActive(arrowDecoration, false);
    SetActive(leftDecoration, false);
    ShowCustomBedImages(false);
    SetActive(workerIcon1, true);
}

// There is one image for the pad and one for other input, and at most one is shown. The wish is
// remembered in customBedImageShown, so that a change of input can pick the image again.
void UIGardenBedWindow::ShowCustomBedImages(bool shown) {
    customBedImageShown = shown;
    const bool pad = MireInput::IsGamepadActive();
    SetActive(customBedImage, shown && !pad);
    SetActive(customBedImageGamepad, shown && pad);
}

void UIGardenBedWindow::Hide() {
    MireWindow::Hide();
    if (infoWidget) infoWidget->Hide();
    // The cells come from a shared pool, so they are given back when the window goes.
    ProgressCellCraft::ReleaseAll(progressCells);
    // Without this, progress of the crop would go on calling UpdateProgressBar, which would take
    // new cells from the pool for a hidden window.
    UnsubscribeFromDataChanges();
}

void UIGardenBedWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    // Needs only the remembered flag, so it runs before the checks for data and visibility.
    if (customBedImageShown) ShowCustomBedImages(true);
    if (!data || !isShown || !GetSceneObject()->IsActiveInHierarchy()) return;
    if (infoWidget) infoWidget->UpdateWorkerIconForCurrentInput();
    // Set again after the info widget's update, by the same rule as in Redraw and the frames: the
    // worker icons belong to the empty bed.
    SetActive(workerIcon1, !data->IsGrowing);
    SetActive(workerIcon2, !data->IsGrowing);
    if (data->IsGrowing) ApplyWorkerTalent(BedMastery());
}

// The foot names Return only on a slot that a press fills.
void UIGardenBedWindow::PrintTips() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    // With navigation missing or disabled there is no focused item, and only the Back tip is
    // printed.
    PrintTips(navigation && navigation->IsEnabled() ? navigation->FocusedItem() : nullptr);
}

void UIGardenBedWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    // The focused item may lie below the slot in the scene, so the slot is sought among its
    // parents. Locked slots and the seed slot have no press action and get no Select tip.
    const Ref<UIGardenBedSlot> slot = item ? item->GetComponentInParent<UIGardenBedSlot>() : nullptr;
    List<MireGameKeyTip> tips;
    if (slot && slot->TakesPress()) tips.Add(MireGameKeyTip::Select(true, false));
    tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips);
}

void UIGardenBedWindow::TestDraw() {}

// The growing crop

void UIGardenBedWindow::UpdateCraftOutput() {
    if (!data || !data->IsGrowing || !data->CraftDefinition) {
        SetActive(craftProgressGroup, false);
        SetActive(outputCell, false);
        return;
    }
    if (!outputCell) return;
    const Ref<OutputPreview> preview = data->CraftDefinition->GetOutputPreview(data->WgoData);
    outputCell->Draw(New<Item>(preview ? preview->itemId : std::string(), 1), false, -1, false, 1, false, 0, true,
                     false, false, ItemRelatedWidgetState::NotSet, true);
    outputCell->SetTooltipPlacementPriority(TooltipPlacementPriority::BottomRight);
    SetActive(outputCell, true);
}

// Rebuilds the whole bar from the tick counts. Succeeded ticks fill it from the left and failed
// ones from the right, with the empty cells between. For 6 ticks with 2 succeeded and 1 failed,
// cells 0 and 1 are succeeded, 2 to 4 are empty and 5 is failed.
void UIGardenBedWindow::UpdateProgressBar() {
    if (!data || !data->IsGrowing) return SetActive(craftProgressGroup, false);
    const Ref<CraftElement> element = data->CraftElement;
    const int total = element->TotalProgressTicks();
    const int succeeded = element->SucceededProgressTicks();
    const int failed = element->FailedProgressTicks();
    // A finished growth closes the window before any cell is touched. A total of 0 counts as
    // finished too.
    if (element->ProgressTicks() >= total) return Close();
    // The old cells go back before new ones are taken, so that the bar does not grow with each
    // update.
    ProgressCellCraft::ReleaseAll(progressCells);
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!pooler || !progressBarParent) return;
    for (int i = 0; i < total; ++i) {
        const Ref<ProgressCellCraft> cell =
            pooler->GetElementFromPool<ProgressCellCraft>(Ref<Transform>(progressBarParent));
        // If the pool gives nothing the bar ends early; the cells already taken are in
        // progressCells and will still be released.
        if (!cell) break;
        const bool isEmpty = succeeded <= i && i < total - failed;
        // Cells count from 0 but the craft's ticks from 1, so cell 0 asks for the quality of tick
        // 1.
        const int gardenQuality = data->CraftDefinition->GetQualityForGardenProgressTick(i + 1);
        cell->Show(i, total, isEmpty, i >= total - failed, -1, -1, gardenQuality);
        progressCells.Add(cell);
        const Ref<SceneObject> plusOne = cell->PlusOneObject();
        // Read after Show, once the cell has been set up for its tick.
        if (plusOne && plusOne->IsActiveSelf()) {
            UIMouseTooltip::Attach(plusOne, "tt_garden_4", {}, true, true, UIMouseTooltipEdges::All(-3));
        }
    }
    const Ref<RectTransform> bar = As<RectTransform>(Ref<Transform>(progressBarParent));
    if (!bar) return;
    UIMouseTooltip::Attach(bar->GetSceneObject(), "tt_garden_7", {}, true, true, UIMouseTooltipEdges::All(-3));
    Layout::RebuildNow(bar);
}

// For an empty bed both labels are blanked, so no text of an earlier crop remains.
void UIGardenBedWindow::UpdateCraftLabels() {
    const bool growing = data->IsGrowing && data->CraftDefinition;
    if (resultLabel) {
        const Ref<OutputPreview> preview = growing ? data->CraftDefinition->GetOutputPreview(data->WgoData) : nullptr;
        resultLabel->SetText(preview ? ItemName(preview->itemId) : std::string());
    }
    if (!masteryRequirementLabel) return;
    const Ref<WGODef> bed = data->WgoData->Definition();
    // This is the mastery the crop asks for, next to the icon of the bed's talent;
    // UpdateProgressChanceBar compares the same number with the mastery of the craft.
    masteryRequirementLabel->SetText(
        growing ? Format("{0}<space=2px>{1}", TooltipLines::Icon(bed->talent), data->CraftDefinition->talentLock)
                : std::string());
}

// Finds the seed to show from the growing craft, not from what was planted: it looks for members
// of the seed group among the items the craft adds to the bed on finishing. Other outputs and
// unknown ids are passed over.
void UIGardenBedWindow::UpdateInputItem() {
    if (!data->IsGrowing || !data->CraftDefinition) {
        SetActive(seedSlot, false);
        SetActive(craftProgressGroup, false);
        return;
    }
    const Ref<CraftDef> craft = data->CraftDefinition;
    List<Ref<ItemDef>> seeds;
    if (craft->addItemsToWgoOnFinish) {
        for (const Ref<ChanceOutputItem>& output : craft->addItemsToWgoOnFinish->chanceOutputItems) {
            const Ref<ItemDef> item = GameBalance::Me()->GetDataOrNull<ItemDef>(output->id);
            if (item && item->itemGroupIds.Contains(std::string(GameConsts::Groups::SEED_ITEM_GROUP))) seeds.Add(item);
        }
    }
    if (seeds.IsEmpty()) return Log::Error("No seed item for growing craft:[{0}]", craft->id);
    Ref<ItemDef> lowest;
    for (const Ref<ItemDef>& seed : seeds) {
        // The lowest quality wins and a tie keeps the earlier seed: for qualities 2, 1 and 1 the
        // second is taken. A quality equal to the largest int is never chosen.
        if (seed->quality < std::numeric_limits<int>::max() && (!lowest || seed->quality < lowest->quality))
            lowest = seed;
    }
    if (!lowest) {
        Log::Error("No valid seed item for growing craft:[{0}]", craft->id);
        return SetActive(seedSlot, false);
    }
    if (!seedSlot) return;
    seedSlot->DrawSeedSlot(New<Item>(lowest->id, 1));
    SetActive(seedSlot, true);
}

// The bed's mastery

int UIGardenBedWindow::BedMastery() const {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return 0;
    const bool vineyard = data->GetGardenType() == GardenType::Vineyard;
    return player->GetResInt(vineyard ? MireConsts::GARDEN_BED_VINEYARD_MASTERY_KEY
                                      : MireConsts::GARDEN_BED_FARMING_MASTERY_KEY);
}

void UIGardenBedWindow::UpdateBedTalentIcon() {
    const GardenType type = data->GetGardenType();
    Log::Message("Garden type: {0}", type);
    const int mastery = BedMastery();
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const bool vineyard = type == GardenType::Vineyard;
    // The level is a separate value from the mastery: it picks the bed's picture, while the
    // mastery is the number on the talent icon. Level 2 asks for i_b_garden_bed_2.
    const int level = player ? player->GetResInt(vineyard ? MireConsts::GARDEN_BED_VINEYARD_LEVEL_KEY
                                                          : MireConsts::GARDEN_BED_FARMING_LEVEL_KEY)
                             : 0;
    if (bedIcon) {
        bedIcon->SetSprite(
            EasySpritesCollection::Instance()->GetSprite(Format("i_b_garden_bed_{0}", level), "i_placeholder"));
    }
    const Ref<TalentDef> talent = GameBalance::Me()->GetDataOrNull<TalentDef>(data->WgoData->Definition()->talent);
    if (bedTalentIcon && talent) bedTalentIcon->Draw(talent, mastery, true, false);
    // The number just drawn can change the icon's width, so the hover area is measured again.
    AttachBedTalentTooltip();
    // Applied after SetSprite, so that the colour replacement works with the picture now in use.
    if (bedIcon) ImageExtensions::BlueColorReplace(bedIcon, toReplace);
    if (data->IsGrowing) ApplyWorkerTalent(mastery);
}

// Adds the bonuses of the perks in the slots to the bed's mastery: a mastery of 10 with bonuses of
// 3 and 2 gives 15. Slots without a perk add nothing, and a perk that no slot holds is not
// counted.
void UIGardenBedWindow::ApplyWorkerTalent(int bedMastery) {
    const Ref<TalentDef> talent = GameBalance::Me()->GetDataOrNull<TalentDef>(data->WgoData->Definition()->talent);
    int fertilizerBonus = 0;
    for (const Weak<UIGardenBedSlot>& slot : perkWidgets) {
        const Ref<PerkData> perk = slot ? slot->PerkData() : nullptr;
        const Ref<PerkDef> definition = perk ? perk->Definition() : nullptr;
        if (definition) fertilizerBonus += definition->craftMasteryBonus;
    }
    if (workerIcon1) workerIcon1->SetTalentValue(talent, bedMastery + fertilizerBonus);
    if (workerIcon2) workerIcon2->SetTalentValue(talent, bedMastery + fertilizerBonus);
}

void UIGardenBedWindow::UpdateProgressChanceBar() {
    if (!data->IsGrowing || !data->CraftDefinition) return SetActive(craftProgressGroup, false);
    if (!progressCellsInfoWidget) return;
    progressCellsInfoWidget->Hide();
    // Taken from the craft's own parameters, not from BedMastery, so the two can differ. A craft
    // without parameters counts as 0.
    const int mastery = data->CraftElement->ParamsData() ? data->CraftElement->ParamsData()->MasteryValue() : 0;
    const int lock = data->CraftDefinition->talentLock;
    const Ref<TalentDef> talent = GameBalance::Me()->GetDataOrNull<TalentDef>(data->WgoData->Definition()->talent);
    // The tooltip depends on whether the requirement is met: against a lock of 10, a mastery of 8
    // uses tt_garden_5_part, while 10 or more uses tt_garden_5.
    progressCellsInfoWidget->Draw(New<UIProgressCellsInfoWidgetData>(
        mastery, lock, talent, true, mastery < lock ? "tt_garden_5_part" : "tt_garden_5", 0));
}

void UIGardenBedWindow::UpdateTickDuration() {
    if (!data->IsGrowing || !tickDurationLabel) return;
    tickDurationLabel->SetText({});
    // The duration is an expression evaluated with this bed as its context, so it is worked out at
    // each Redraw instead of being read as a fixed number.
    const float seconds = data->WgoData->Definition()->autocraftTickDuration->EvaluateFloat(
        MireExpressionContext::From(data->WgoData.Get()));
    tickDurationLabel->SetText(TickDurationText(seconds));
    if (infoWidget) infoWidget->TurnOnTickDuration();
}

}  // namespace hollowmere
