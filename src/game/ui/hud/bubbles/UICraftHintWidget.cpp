/*
 * Draws the hint over a crafting station: the craft's result or the first good it lacks, with a
 * status picture, progress cells, a slider and a queue counter. `Draw` ties the widget to a record
 * and subscribes to its craft component; `Redraw` rebuilds the hint from the component's present
 * state, or hides it when there is nothing to picture. Between redraws `CustomUpdate` refreshes
 * only the moving parts, relying on the element and the lacking-good flag that the last `Redraw`
 * stored. `Hide` and `OnDisable` both end the subscriptions and the slider's tween. The words come
 * from `StationSignText`, whose choices the status picture follows.
 */
#include "game/ui/hud/bubbles/UICraftHintWidget.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftQueueOutputIndicator.h"
#include "game/crafting/CraftStatusIconHelper.h"
#include "game/crafting/ICraftable.h"
#include "game/crafting/Orders.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/MireConstsBalance.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/GameScene.h"
#include "game/items/Item.h"
#include "game/items/OutputItems.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/hud/bubbles/StationSignText.h"
#include "game/ui/tooltips/ProgressBarWiget_Simplified.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

// Compared with the start of a craft id, so whatever follows it in the id does not matter.
constexpr char POCKET_EXTRACTION_PREFIX[] = "pocket_extract_item";
constexpr float SLIDER_TWEEN_TIME = 0.25f;
constexpr char LACKING_GOOD_CROSS[] = "i_red_cross_big_icon";
const Vector2 LACKING_GOOD_CROSS_SIZE{14, 14};
// An element that is null or has no params is of no type, so `Redraw` may ask before it has tested
// the element.
bool IsParamsType(const Ref<CraftElementBase>& element, CraftParamsData::CraftParamsType type) {
    const Ref<CraftParamsData> params = element ? element->ParamsData() : nullptr;
    return params && params->craftParamsType == type;
}

// At these statuses the work is done and only waits to be taken away.
bool IsAwaitingCollection(CraftComponentStatus status) {
    return status == CraftComponentStatus::ReadyToFinishAutoCraft ||
           status == CraftComponentStatus::WaitingForWorkerPickUp ||
           status == CraftComponentStatus::WaitingForOutputDrop;
}

Ref<WgoData> StationOf(const Ref<CraftComponent>& component) { return As<WgoData>(component->Craftable()); }

Ref<ZombieWgoData> ZombieWorkerOf(const Ref<CraftComponent>& component) {
    const Ref<ICraftable> craftable = component->Craftable();
    return craftable ? As<ZombieWgoData>(craftable->CraftableAttachedWorker()) : nullptr;
}

// A divisor: a constant that is missing, zero or negative gives 1, so the slider never divides by
// zero. With a count of 4, 3 sub-ticks put the slider at 0.75.
float SubTicksCount() {
    const Ref<ConstDef> constant = ConstDef::Get(MireConsts::ConstDefs::ZOMBIE_CRAFT_SUB_TICKS_COUNT);
    return constant && constant->IntValue() > 0 ? static_cast<float>(constant->IntValue()) : 1;
}

}  // namespace

// The scheduler

REFLECT(UICraftHintWidgetForceUpdateCanvasesScheduler, Behaviour) {}

// Only raises a flag, so any number of hints asking before the next `OnAfterFrame` cost one canvas
// update. The flag is served by an instance, which is why `Instance()` is called though its result
// is not used.
void UICraftHintWidgetForceUpdateCanvasesScheduler::RequestUpdate() {
    isUpdateRequested = true;
    Instance();
}

void UICraftHintWidgetForceUpdateCanvasesScheduler::OnAfterFrame() {
    if (!isUpdateRequested) return;
    // Cleared before the update, so a request raised while the canvases update is kept for the
    // next call.
    isUpdateRequested = false;
    Canvas::ForceUpdateCanvases();
}

// The record

REFLECT(UICraftHintWidgetData, MireWidgetDataBase) { FIELD(craftComponent); }

void UICraftHintWidgetData::Construct(Ref<CraftComponent> component) {
    // Stored first because `CraftElement()` below reads the member; the parameter is moved from
    // and no longer usable.
    craftComponent = std::move(component);
    // Decided once, from the element current at this moment. It does not follow the component when
    // the queue moves on to another craft.
    IsPlantingCraft = IsParamsType(CraftElement(), CraftParamsData::CraftParamsType::GardenPlanting);
}

Ref<CraftElementBase> UICraftHintWidgetData::CraftElement() const {
    return craftComponent ? craftComponent->CurrentCraftElement() : nullptr;
}

std::string UICraftHintWidgetData::WhatItWaitsFor() const { return StationSignText::ForCraft(craftComponent); }

Ref<IWorker> UICraftHintWidgetData::Worker() const {
    const Ref<ICraftable> craftable = craftComponent ? craftComponent->Craftable() : nullptr;
    return craftable ? craftable->CraftableAttachedWorker() : nullptr;
}

// The widget

REFLECT(UICraftHintWidget, MireWidgetBase) {
    FIELD(craftResultItem);
    FIELD(progessCellContainer);
    FIELD(progressBarWidget);
    FIELD(zombieProgressBar);
    FIELD(defaultLayoutSize);
    FIELD(bigLayoutSize);
    FIELD(layoutElement);
    FIELD(rect);
    FIELD(queueOutputRoot);
    FIELD(queueOutputLabel);
}

void UICraftHintWidget::Draw(Ref<UICraftHintWidgetData> record) {
    // Found once and then kept, or added when the object has none. The alpha returns to 1 on each
    // draw, so no earlier fade carries over.
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    if (!canvasGroup) canvasGroup = GetSceneObject()->AddComponent<CanvasGroup>();
    canvasGroup->SetAlpha(1);
    // The old component is let go before the new record is drawn; otherwise its events would go on
    // redrawing a hint that now belongs to another craft. A null record ends the subscription too.
    if (subscribedCraftComponent && (!record || subscribedCraftComponent != record->craftComponent)) {
        Unsubscribe();
        StopSliderTweens();
    }
    MireWidget::Draw(record);
    // Comes after the base draw because `Hide()` unsubscribes. Should that draw end in hiding the
    // hint, it is still subscribed afterwards and can learn of a craft added to the queue.
    if (record && record->craftComponent) Subscribe(record->craftComponent);
}

void UICraftHintWidget::Subscribe(const Ref<CraftComponent>& component) {
    // A second draw of the same record would otherwise add each handler again, and one event would
    // then be handled twice.
    if (subscribedToDataChanges && subscribedCraftComponent == component) return;
    subscribedToDataChanges = true;
    subscribedCraftComponent = component;
    component->OnStatusChanged.Add(this, &UICraftHintWidget::OnStatusChanged);
    component->OnCurCraftIndexUpdate.Add(this, &UICraftHintWidget::Redraw);
    component->OnCraftAddedToQueue.Add(this, &UICraftHintWidget::OnQueueChanged);
    component->OnCraftRemovedFromQueue.Add(this, &UICraftHintWidget::OnQueueChanged);
    component->OnZombieSubTicksChanged.Add(this, &UICraftHintWidget::OnZombieSubTicksChanged);
}

// Mirrors `Subscribe`: an event added there needs its removal here. The flag and the reference are
// reset even when the component is already gone, so the next `Subscribe` starts afresh.
void UICraftHintWidget::Unsubscribe() {
    if (const Ref<CraftComponent> component = subscribedCraftComponent) {
        component->OnStatusChanged.RemoveAll(this);
        component->OnCurCraftIndexUpdate.RemoveAll(this);
        component->OnCraftAddedToQueue.RemoveAll(this);
        component->OnCraftRemovedFromQueue.RemoveAll(this);
        component->OnZombieSubTicksChanged.RemoveAll(this);
    }
    subscribedToDataChanges = false;
    subscribedCraftComponent = {};
}

void UICraftHintWidget::Hide() {
    // With the text forgotten, the next draw counts as a first one and does not redraw the
    // station's widgets.
    shownWaitText.clear();
    Unsubscribe();
    StopSliderTweens();
    if (progressBarWidget) progressBarWidget->Hide();
    if (queueOutputRoot) queueOutputRoot->SetActive(false);
    MireWidget::Hide();
}

// A disabled hint leaves no handler in the component and no tween on the slider. Unlike `Hide`, it
// keeps the last wait text.
void UICraftHintWidget::OnDisable() {
    Unsubscribe();
    StopSliderTweens();
    MireWidget::OnDisable();
}

// This hint never keeps its bubble waiting.
void UICraftHintWidget::AddHideAfterDelayCallback(Callback<> onReadyToHide) {
    if (onReadyToHide) onReadyToHide();
}

// There is no delayed hide to cancel, as the callback above runs at once; only the opacity is
// restored.
void UICraftHintWidget::ForceCancelDelayedHide() {
    if (canvasGroup) canvasGroup->SetAlpha(1);
}

// Drawing

void UICraftHintWidget::Redraw() {
    const Ref<CraftComponent> component = data ? data->craftComponent : nullptr;
    const Ref<CraftElementBase> element = component ? component->CurrentCraftElement() : nullptr;
    const bool isGrowing = IsParamsType(element, CraftParamsData::CraftParamsType::GardenGrowing);
    // The element is tested first: it is non-null only with a component, which makes the queue
    // call after it possible. A growing bed has a craft but gets no hint.
    if (!element || component->CraftElementsQueue().IsEmpty() || isGrowing) {
        Hide();
        return;
    }
    const Ref<OutputPreview> preview = PreviewOf(component, element);
    if (!preview) {
        Hide();
        return;
    }
    // Set only after both early exits, so it names the element last drawn. `CustomUpdate` and
    // `WhatItMakes` read it later.
    showingElement = element;
    UpdateQueueCounter(component, element);
    craftResultItem->GetSceneObject()->SetActive(true);
    const Ref<OutputPreview> good = PreviewOfTheGoodItWaitsFor(component);
    // Kept for `CustomUpdate`, which would otherwise put the result's quality on the picture of
    // the lacking good.
    isShowingALackingGood = static_cast<bool>(good);
    if (good) {
        DrawTheGoodItWaitsFor(good);
    } else {
        const int quality = data->IsPlantingCraft ? -1 : element->CurrentQuality();
        craftResultItem->DrawCraftOutput(preview, quality, element->GetCraftStatus(), element->RequiredToolType(), 1,
                                         ItemRelatedWidgetState::NotSet, false);
        isItemBig = preview->IsBigItemOutput();
    }
    ApplySize();
    DrawSlider(component, element);
    // The lacking good already carries its cross in the status corner, and the craft's status
    // picture would replace it.
    if (!good) DrawStatusIcon(component, element);
    // Asked after the status picture is drawn, so the digging sign fills the corner only when no
    // obstacle has taken it.
    if (data->IsPlantingCraft && !craftResultItem->IsStatusIconShown()) {
        craftResultItem->UpdateStatusIcon(CraftStatusIconHelper::GetPlantingDigStatusIcon(), Vector2{0, -1});
    }
    if (!isShowingALackingGood) craftResultItem->UpdateQualityIcon(showingElement->CurrentQuality());
    DrawCells(component, element, true);
    craftResultItem->SetNativeSizeForIcon();
    // Applied again after the cells and the icon's native size, so that the hint ends at one of
    // its two set sizes before the counter's layout is rebuilt.
    ApplySize();
    RebuildQueueCounterLayout();
    UIMouseTooltip::AttachCustom(GetSceneObject(), {this, &UICraftHintWidget::ShowWhatItWaitsFor}, true, true);
    // Left to the end because it can redraw the station's widgets, and by then this hint is
    // complete.
    RedrawTheKeyHintWhenTheWaitChanged(component);
}

// The key hint beside this sign repeats its words; they were written when the bubble was drawn, before the craft's
// status moved on.
void UICraftHintWidget::RedrawTheKeyHintWhenTheWaitChanged(const Ref<CraftComponent>& component) {
    std::string text = data->WhatItWaitsFor();
    if (text == shownWaitText) return;
    // From no text to A, the text is only stored; from A to B, or from A to none, the view is
    // redrawn.
    const bool isFirstDraw = shownWaitText.empty();
    // Stored before `DrawWidgets()`. Should that call lead back to this `Redraw`, the texts are
    // equal and it stops here; stored afterwards, the two could call each other without end.
    shownWaitText = std::move(text);
    if (isFirstDraw) return;
    const Ref<WgoData> station = StationOf(component);
    // A station without a view in the scene is passed over; the new text is stored all the same.
    if (const Ref<Wgo> view = station ? GameScene::GetWgoViewGlobal(station->UniqueId()) : nullptr) view->DrawWidgets();
}

void UICraftHintWidget::ShowWhatItWaitsFor() {
    // Asked for afresh at the time of pointing, so the tooltip tells the present state and not
    // that of the last redraw. Without words no tooltip opens.
    const std::string text = data ? data->WhatItWaitsFor() : std::string();
    if (text.empty()) return;
    // `data` needs no second test: a text that is not empty can only have come from it.
    const Ref<WgoData> station = data->craftComponent ? StationOf(data->craftComponent) : nullptr;
    const std::string header = station && MireLocBase::HasL(station->id) ? MireLocBase::L(station->id) : std::string();
    UITooltip::ShowSimpleInfo(GetRectTransform(), WhatItMakes() + text, {}, header);
}

// The number on the sign counts what one run makes, not what it lacks: the tooltip names both.
std::string UICraftHintWidget::WhatItMakes() const {
    // Relies on the caller having tested `data`. The preview is made anew from the drawn element,
    // because the picture may show a lacking good instead of the result.
    const Ref<CraftComponent> component = data->craftComponent;
    const Ref<OutputPreview> preview = component && showingElement ? PreviewOf(component, showingElement) : nullptr;
    // One piece needs no number, so the line appears from 2 on. It ends in a line break to stand
    // above the words of the wait.
    if (!preview || preview->count <= 1 || !MireLocBase::HasL(preview->itemId)) return {};
    const std::string goods = Format("{0} \u00D7{1}", MireLocBase::L(preview->itemId), preview->count);
    return MireLocBase::L("sign_makes", goods) + "\n";
}

// A pocket extraction shows the first item that the player chose.
Ref<OutputPreview> UICraftHintWidget::PreviewOf(const Ref<CraftComponent>& component,
                                                const Ref<CraftElementBase>& element) const {
    Ref<OutputPreview> preview;
    // A survey pictures the item selected in it, other crafts what their definition yields. An
    // element with neither gives null, and `Redraw` then hides the hint.
    if (const Ref<CraftElementSurvey> survey = As<CraftElementSurvey>(element)) {
        preview = survey->GetSelectedItemOutputPreview();
    } else if (const Ref<CraftDefBase> definition = element->Def()) {
        preview = definition->GetOutputPreview(StationOf(component));
    }
    const bool isPocketExtraction = element->CraftId().starts_with(POCKET_EXTRACTION_PREFIX);
    if (preview && isPocketExtraction && !element->CustomItems().IsEmpty()) {
        const Ref<Item> first = element->CustomItems().First();
        // Id, count and icon change together; a custom icon left in place would belong to the
        // recipe's own output and not to the chosen item.
        preview->itemId = first->id;
        preview->count = first->Count();
        preview->customIconId.clear();
    }
    return preview;
}

// A sign whose words name the goods it lacks shows the first of them, crossed out in its corner, in place of what it
// would make: the player sees what to bring.
Ref<OutputPreview> UICraftHintWidget::PreviewOfTheGoodItWaitsFor(const Ref<CraftComponent>& component) const {
    // A true answer guarantees at least one entry in the list below, which is what makes `First()`
    // possible.
    if (!StationSignText::WaitsForGoods(component)) return nullptr;
    const List<StationSignText::LackingGood> lacking = StationSignText::LackingGoodsOfCraft(component);
    const StationSignText::LackingGood& first = lacking.First();
    const Ref<CraftElementBase> element = component->CurrentCraftElement();
    // The count is what is missing, not what the recipe asks for: with 5 needed and 3 held the
    // hint shows 2.
    return New<OutputPreview>(element->CraftId(), first.itemId, false, first.count, -1, first.iconId);
}

void UICraftHintWidget::DrawTheGoodItWaitsFor(const Ref<OutputPreview>& good) {
    // `OK` and `None` are passed in place of the craft's real status, because the corner is meant
    // for the cross set right after. Drawing the cell first keeps it from undoing the cross.
    craftResultItem->DrawCraftOutput(good, -1, CraftStatus::OK, ItemType::None, 1, ItemRelatedWidgetState::NotSet,
                                     false);
    craftResultItem->UpdateStatusIcon(EasySpritesCollection::Instance()->GetSprite(LACKING_GOOD_CROSS));
    craftResultItem->SetStatusIconSize(LACKING_GOOD_CROSS_SIZE);
    // A lacking good takes the default size even when the craft's result is a big item.
    isItemBig = false;
}

void UICraftHintWidget::DrawStatusIcon(const Ref<CraftComponent>& component, const Ref<CraftElementBase>& element) {
    const Ref<ZombieWgoData> zombie = ZombieWorkerOf(component);
    if (!zombie || !StationSignText::IsZombieResourceCraft(element->CraftId())) {
        DrawGeneralStatusIcon(component, element);
        return;
    }
    // The same order as the words in `ForZombieResourceCraft`: tool, mastery, pick-up. When none
    // applies, the corner stays as `DrawCraftOutput` left it.
    if (!zombie->HasToolForWork(StationOf(component), element->Def())) {
        craftResultItem->UpdateStatusIcon(CraftStatus::DoesntHaveRequiredTool, element->RequiredToolType());
    } else if (!TryDrawNotEnoughMasteryIcon(component, zombie) &&
               component->Status() == CraftComponentStatus::WaitingForWorkerPickUp) {
        craftResultItem->UpdateStatusIcon(EasySpritesCollection::Instance()->GetSprite("craft_status_wait"));
    }
}

void UICraftHintWidget::DrawGeneralStatusIcon(const Ref<CraftComponent>& component,
                                              const Ref<CraftElementBase>& element) {
    const CraftStatus status = element->GetCraftStatus();
    const Ref<ZombieWgoData> zombie = ZombieWorkerOf(component);
    const auto sprite = [](const std::string& name) { return EasySpritesCollection::Instance()->GetSprite(name); };
    if (zombie) {
        const Ref<OrderBase> order = zombie->CrafterCurrentOrder();
        const bool isCollecting = component->Status() == CraftComponentStatus::ReadyToFinishAutoCraft ||
                                  component->Status() == CraftComponentStatus::WaitingForWorkerPickUp;
        // Collecting under an order comes before the tool and mastery tests, as it does in
        // `ForZombieCraft`: the making is over by then.
        if (order && isCollecting) {
            craftResultItem->UpdateStatusIcon(CraftStatus::NotEnoughSpaceInMultiInventory, ItemType::None);
        } else if (status == CraftStatus::DoesntHaveRequiredTool) {
            craftResultItem->UpdateStatusIcon(status, element->RequiredToolType());
        } else if (!TryDrawNotEnoughMasteryIcon(component, zombie) && order) {
            craftResultItem->UpdateStatusIcon(sprite(order->GetStatusIcon()));
        }
        // With a zombie attached, neither the zone's orders nor the general status below are
        // consulted.
        return;
    }
    const Ref<WgoData> station = StationOf(component);
    // Looked up only for a station that zombies serve. An order found here wins over the craft's
    // own status.
    const Ref<OrderBase> order =
        station && station->IsServicedByZombieOperator() ? StationSignText::CurrentWorkbenchOrder(station) : nullptr;
    if (order) {
        craftResultItem->UpdateStatusIcon(sprite(order->GetStatusIcon()));
    } else if (status == CraftStatus::DoesntHaveRequiredTool) {
        craftResultItem->UpdateStatusIcon(status, element->RequiredToolType());
    } else {
        // Just the missing-tool status names a tool type; for the others there is none to picture.
        craftResultItem->UpdateStatusIcon(status, ItemType::None);
    }
}

// Returns true only when it has drawn. Work that is finished, a missing station or enough mastery
// gives false, and the caller goes on to its next picture.
bool UICraftHintWidget::TryDrawNotEnoughMasteryIcon(const Ref<CraftComponent>& component,
                                                    const Ref<ZombieWgoData>& zombie) {
    const Ref<WgoData> station = StationOf(component);
    if (IsAwaitingCollection(component->Status()) || !station || !component->CurrentCraftElement()) return false;
    if (zombie->CrafterIsEnoughMastery(station)) return false;
    const Ref<WGODef> definition = station->Definition();
    const std::string name = Format("icon_{0}_not_enough", definition ? definition->talent : std::string());
    // The name is built from the station's talent: `forge` would give `icon_forge_not_enough`. A
    // talent without such a picture also returns false, which leaves the corner to the caller's
    // next choice.
    if (!EasySpritesCollection::Instance()->HasSprite(name)) return false;
    craftResultItem->UpdateStatusIcon(EasySpritesCollection::Instance()->GetSprite(name));
    return true;
}

// The queue counter

void UICraftHintWidget::UpdateQueueCounter(const Ref<CraftComponent>& component, const Ref<CraftElementBase>& element) {
    if (!queueOutputRoot || !queueOutputLabel) return;
    int count = 0;
    if (CraftQueueOutputIndicator::TryGetQueueCount(component->CraftElementsQueue(), element, StationOf(component),
                                                    count)) {
        queueOutputLabel->SetText(CraftQueueOutputIndicator::Format(count));
        queueOutputRoot->SetActive(true);
        return;
    }
    // A counter that is already hidden needs no layout, so the rebuild below runs only on the
    // change from shown to hidden. A shown counter is laid out at the end of `Redraw`.
    if (!queueOutputRoot->IsActiveSelf()) return;
    queueOutputRoot->SetActive(false);
    if (IsActiveAndEnabled()) Layout::RebuildNow(GetRectTransform());
}

void UICraftHintWidget::RebuildQueueCounterLayout() {
    if (!queueOutputRoot || !queueOutputRoot->IsActiveSelf()) return;
    // The hint's own layout is settled at once, while the costlier update of the canvases is
    // requested and shared with other hints.
    Layout::RebuildNow(GetRectTransform());
    UICraftHintWidgetForceUpdateCanvasesScheduler::RequestUpdate();
}

// Cells, slider and size

bool UICraftHintWidget::AreCellsVisible(const Ref<CraftComponent>& component,
                                        const Ref<CraftElementBase>& element) const {
    // Accepts a null element, which `CustomUpdate` can pass once the component has no current
    // craft; the cells are then hidden.
    return element && element->IsStarted() && !IsAwaitingCollection(component->Status());
}

void UICraftHintWidget::DrawCells(const Ref<CraftComponent>& component, const Ref<CraftElementBase>& element,
                                  bool recalculate) {
    if (!progressBarWidget) return;
    if (!AreCellsVisible(component, element)) {
        progressBarWidget->Hide();
        return;
    }
    progressBarWidget->Apply(element->TotalProgressTicks(), element->SucceededProgressTicks(),
                             element->FailedProgressTicks(), As<CraftDef>(element->Def()));
    // `Redraw` passes true and lays the cells out anew. `CustomUpdate` passes false, so frequent
    // refreshes change the ticks without a layout rebuild.
    if (!recalculate) return;
    if (progessCellContainer) Layout::RebuildNow(progessCellContainer);
    UICraftHintWidgetForceUpdateCanvasesScheduler::RequestUpdate();
}

bool UICraftHintWidget::IsSliderShown(const Ref<CraftComponent>& component,
                                      const Ref<CraftElementBase>& element) const {
    if (!element || !element->IsStarted() || IsAwaitingCollection(component->Status())) return false;
    // Sub-ticks above zero keep the slider up even without a zombie attached, so work done part of
    // the way stays visible.
    return component->IsAutoCraftable() || ZombieWorkerOf(component) || component->ZombieSubTicks() > 0;
}

void UICraftHintWidget::DrawSlider(const Ref<CraftComponent>& component, const Ref<CraftElementBase>& element) {
    if (!zombieProgressBar) return;
    // The slider's parent is switched on and off, not the slider itself, and `CustomUpdate` reads
    // that same object to learn whether it is shown.
    const Ref<SceneObject> holder = zombieProgressBar->GetTransform()->Parent()->GetSceneObject();
    if (!IsSliderShown(component, element)) {
        StopSliderTweens();
        holder->SetActive(false);
        return;
    }
    holder->SetActive(true);
    // A tween still running would overwrite the value set below.
    StopSliderTweens();
    if (component->IsAutoCraftable()) {
        zombieProgressBar->SetValue(component->AutoCraftTickProgressNormalized());
    } else {
        zombieProgressBar->SetValue(static_cast<float>(component->ZombieSubTicks()) / SubTicksCount());
    }
}

// A rising value slides there; a falling one jumps.
void UICraftHintWidget::OnZombieSubTicksChanged(int subTicks) {
    // Automatic crafts are left out: their slider follows the tick progress that `CustomUpdate`
    // reads.
    if (!data || !data->craftComponent || data->craftComponent->IsAutoCraftable() || !zombieProgressBar) return;
    const float end = static_cast<float>(subTicks) / SubTicksCount();
    StopSliderTweens();
    // Compared with the value on screen, after the old tween has stopped, so a new slide starts
    // where the last one was cut off. With a count of 4, going from 2 to 3 slides from 0.5 to
    // 0.75, and a return to 0 jumps.
    if (zombieProgressBar->Value() < end) {
        sliderTween = Tweens::SliderValue(zombieProgressBar, end, SLIDER_TWEEN_TIME);
    } else {
        zombieProgressBar->SetValue(end);
    }
}

void UICraftHintWidget::StopSliderTweens() { Tweens::Kill(sliderTween); }

// Minimum and preferred size are set alike, which leaves a layout no range between them. The rect
// gets the size directly as well, so it does not have to wait for a layout pass.
void UICraftHintWidget::ApplySize() {
    const Vector2 size = isItemBig ? bigLayoutSize : defaultLayoutSize;
    if (layoutElement) {
        layoutElement->SetMinWidth(size.x);
        layoutElement->SetMinHeight(size.y);
        layoutElement->SetPreferredWidth(size.x);
        layoutElement->SetPreferredHeight(size.y);
    }
    if (rect) rect->SetSizeDelta(size);
}

void UICraftHintWidget::CustomUpdate() {
    if (!data || !data->craftComponent) return;
    const Ref<CraftComponent> component = data->craftComponent;
    const Ref<CraftElementBase> element = component->CurrentCraftElement();
    DrawCells(component, element, false);
    // Follows the element that was drawn, not the component's current one, so the quality belongs
    // to the picture on the hint.
    if (showingElement && craftResultItem && !isShowingALackingGood)
        craftResultItem->UpdateQualityIcon(showingElement->CurrentQuality());
    const bool isSliderShown =
        zombieProgressBar && zombieProgressBar->GetTransform()->Parent()->GetSceneObject()->IsActiveSelf();
    // Only automatic progress has to be read again here; a zombie's sub-ticks arrive through
    // `OnZombieSubTicksChanged`, and setting them here would cut its slide short.
    if (component->IsAutoCraftable() && isSliderShown) {
        zombieProgressBar->SetValue(component->AutoCraftTickProgressNormalized());
    }
}

}  // namespace hollowmere
