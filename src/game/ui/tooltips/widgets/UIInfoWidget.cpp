/*
 * Fills an information panel about a crafting station: header, picture, background, description,
 * fuel and tick rows, and the worker's icon. Redraw subscribes to the station's inventory and
 * fills every part, while later stock changes rerun just the description and its rows. Hiding or
 * destroying the panel drops the subscription. The description and the rows mostly replace one
 * another: UpdateDescription writes the text, hides the rows, and then lets the fuel and tick
 * steps show what applies. Most helpers read the record unchecked, so the entry points test it
 * first.
 */
#include "game/ui/tooltips/widgets/UIInfoWidget.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/TalentDef.h"
#include "game/definitions/WGODef.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/PartVisibility.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/widgets/UIWorkerIcon.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataExtensions.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

using InteractionType = WGODef::InteractionType;

constexpr char GEARS_HEADER[] = "hdr_factory_gears";
constexpr char BODIES_HEADER[] = "hdr_autopsy_bodies";
constexpr char TICK_ICON[] = "cell_time";

// False for a null object or one without a definition, so callers can pass a record's station
// unchecked.
bool Is(const Ref<WgoData>& wgo, InteractionType type) {
    return wgo && wgo->Definition() && wgo->Definition()->interactionType == type;
}

// Takes item ids as well as quality icon names, since the fuel lookup tries both. An empty result
// means there is no label, and callers fall back to an unlabelled form.
std::string QualityIconHeaderId(const std::string& icon) {
    if (icon == "gear") return GEARS_HEADER;
    if (icon == "corpse" || icon == "body") return BODIES_HEADER;
    return {};
}

// The object's own zone comes first, and the nearest builder zone is searched for when it has
// none. Null when neither is found.
Ref<WorldZoneData> ZoneOf(const Ref<WgoData>& wgo) {
    if (!wgo) return nullptr;
    if (const Ref<WorldZoneData> own = wgo->GetWorldZoneData()) return own;
    Ref<WorldZoneData> nearest;
    return WgoDataExtensions::TryGetNearestBuilderWorldZone(wgo, nearest) ? nearest : nullptr;
}

// The label without its trailing spaces and colons, then one colon.
std::string FormatLabeledHeader(const std::string& id) {
    // A translation may bring its own colon: "Bodies : " loses its space, colon and space in turn
    // and ends as "Bodies:", not with two colons.
    std::string label = MireLocBase::L(id);
    while (!label.empty() && (label.back() == ' ' || label.back() == ':')) label.pop_back();
    return label + ":";
}

// Seconds as minutes and two-digit seconds; whole hours are not shown.
std::string FormatTickLength(float seconds) {
    // The format has no place for a sign or for infinity, so such lengths show as zero. 125
    // seconds read 2:05, and so do 3725, which are an hour more.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    return TimeSpan::FromSeconds(seconds).ToString("m\\:ss");
}

// The skin is reached through the worker's view, not its data, so a worker without a view gives
// null, as does a worker that is neither a zombie nor the player.
Ref<SkinPresetHM2> SkinOf(const Ref<IWorker>& worker) {
    if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(worker)) {
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(zombie->Id());
        const Ref<AnimationComponentBase> animation = view ? view->BoundAnimationComponent() : nullptr;
        return animation ? animation->SkinPreset() : nullptr;
    }
    if (const Ref<PlayerController> player = As<PlayerController>(worker)) {
        const Ref<PlayerView> view = player->View();
        const Ref<PlayerAnimation> animation = view ? view->GetPlayerAnimation() : nullptr;
        return animation ? animation->SkinPreset() : nullptr;
    }
    return nullptr;
}

}  // namespace

REFLECT(UIInfoWidget, MireWidgetBase) {
    FIELD(header);
    FIELD(description);
    FIELD(descriptionFuel);
    FIELD(descriptionFuel2);
    FIELD(descriptionTick);
    FIELD(icon);
    FIELD(background);
    FIELD(workerIcon);
    FIELD(workerIconGamepad);
    FIELD(worldZoneQualityStyle);
    FIELD(defaultBgIcon);
    FIELD(conveyorBgIcon);
}

// Inactive panels are included because they may still hold an inventory subscription, which Hide
// drops.
void UIInfoWidget::HideAll() {
    for (const Ref<UIInfoWidget>& panel : Scenes::FindComponents<UIInfoWidget>(Inactive::Include)) panel->Hide();
}

// While disabled, a request to draw becomes a hide, so a panel already on screen goes away instead
// of keeping its old content.
void UIInfoWidget::Draw(Ref<UIInfoWidgetData> record) {
    if (IsDisabled) {
        Hide();
        return;
    }
    MireWidget::Draw(std::move(record));
}

void UIInfoWidget::Redraw() {
    MireWidget::Redraw();
    if (!data) return;
    SubscribeInventory();
    if (header) header->SetText(data->Header);
    if (icon) icon->SetSprite(data->Icon);
    UpdateBackgroundIcon();
    UpdateDescription();
    UpdateWorkerIcon();
}

Ref<Sprite> UIInfoWidget::Icon() const { return icon ? icon->GetSprite() : nullptr; }

void UIInfoWidget::Hide() {
    MireWidget::Hide();
    UnsubscribeInventory();
}

// A panel can be destroyed without having been hidden. If it was hidden, subscribedInventory is
// already null and the second call removes nothing.
void UIInfoWidget::OnDestroy() {
    UnsubscribeInventory();
    MireWidget::OnDestroy();
}

// ---- Following the station's stock ----

void UIInfoWidget::SubscribeInventory() {
    // The flag keeps repeated redraws from adding the handlers again, which would update the
    // description several times per change. It stays false when no inventory is found, so the next
    // redraw tries again.
    if (subscribedWgoEvents || !data->CraftComponent) return;
    const Ref<ICraftable> craftable = data->CraftComponent->Craftable();
    const Ref<Inventory> inventory = craftable ? craftable->CraftableObjectInventory() : nullptr;
    if (!inventory) return;
    inventory->OnItemsAdd.Add(this, &UIInfoWidget::OnStationInventoryChanged);
    inventory->OnItemsRemove.Add(this, &UIInfoWidget::OnStationInventoryChanged);
    // Remembered so that the handlers come off the very inventory they were added to, whatever the
    // record holds by then.
    subscribedInventory = inventory;
    subscribedWgoEvents = true;
}

void UIInfoWidget::UnsubscribeInventory() {
    if (const Ref<Inventory> inventory = subscribedInventory) {
        inventory->OnItemsAdd.Remove(this, &UIInfoWidget::OnStationInventoryChanged);
        inventory->OnItemsRemove.Remove(this, &UIInfoWidget::OnStationInventoryChanged);
    }
    subscribedInventory = nullptr;
    subscribedWgoEvents = false;
}

// ---- The rows ----

void UIInfoWidget::OnStationInventoryChanged(const List<Ref<Item>>&) { UpdateDescription(); }

// Also runs on every stock change, so it has to start from a clean state: all rows and their
// container are hidden before the later steps turn any of them on. Showing rows first would undo
// them here.
void UIInfoWidget::UpdateDescription() {
    if (!data) return;
    const bool labelled = TryShowLabeledWorldZoneQuality();
    if (!labelled && description) {
        std::string text = data->Description;
        // An embalming station leaves the zone quality out. Elsewhere a description "Morgue" with
        // quality "5" reads "Morgue: 5", and an empty description leaves the quality alone,
        // without a colon.
        if (!Is(data->WgoData, InteractionType::Embalm) && !data->WorldZoneQuality.empty()) {
            text += (text.empty() ? "" : ": ") + StyledZoneQuality();
        }
        description->SetText(text);
    }
    SetRowShown(descriptionFuel, false);
    SetRowShown(descriptionFuel2, false);
    SetRowShown(descriptionTick, false);
    SetRowsContainerShown(false);
    // Read back from the label, not the record, so a text written by the labelled form counts too.
    SetDescriptionShown(description && !description->Text().empty());
    if (!data->CraftComponent) return;

    // A labelled zone quality already fills the description, so the short circuit skips the fuel
    // rows entirely. The tick row is still considered.
    const bool keepDescription = labelled || UpdateFuelRows();
    UpdateTickRow(keepDescription);
}

// True when the description stays beside the rows.
bool UIInfoWidget::UpdateFuelRows() {
    const Ref<WgoData> station = data->WgoData;
    const Ref<WGODef> definition = station ? station->Definition() : nullptr;
    if (!definition) return false;
    const List<Ref<CraftDefBase>> crafts = data->CraftComponent->AvailableCrafts();
    // These stations may have fuel or zone values to show even while no craft is available. For
    // other kinds an empty craft list ends the search.
    const bool studiesOrMixes = Is(station, InteractionType::Survey) || Is(station, InteractionType::Alchemy) ||
                                Is(station, InteractionType::Autopsy) ||
                                Is(station, InteractionType::PanicReductionMachine);
    if (crafts.IsEmpty() && !studiesOrMixes) return false;

    // The first craft decides for the whole station. If it makes fuel, the row shows stock against
    // capacity instead of a plain count.
    if (!crafts.IsEmpty() && crafts.First()->isFuelCraft) {
        const Ref<ItemDef> fuel = crafts.First()->FuelItemDef();
        const Ref<Inventory> stock = station->GetInventory();
        if (!fuel || !stock || !stock->Data()) return false;
        const int held = stock->Data()->GetTotalCountInInventory(fuel->id);
        // Stack size times cells: 10 per cell in 4 cells give 40, so 12 held pieces read 12/40
        // behind the fuel's icon.
        const int capacity = definition->emptyCellStackCount * stock->Data()->InventorySize();
        const std::string value = Format("{0}{1}/{2}", UIExtensions::FontIcon(fuel->id), held, capacity);
        if (TryShowLabeledFuelHeader(fuel, value)) return true;
        ShowFuelRow(descriptionFuel, value);
        AttachHeaderFuelTooltip(fuel, descriptionFuel);
        return false;
    }
    // With no fuel item defined, the panic reduction machine still uses the two fuel rows, for
    // zone qualities.
    if (definition->fuelItemId.empty()) {
        if (Is(station, InteractionType::PanicReductionMachine)) ShowPanicMachineZones();
        return false;
    }

    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<ItemDef> fuel = balance->GetData<ItemDef>(definition->fuelItemId);
    if (!fuel) return false;
    // The record's flag is handed on to choose which inventories are counted. Without a multi
    // inventory the count shows as 0.
    const Ref<MultiInventory> stock =
        station->GetCraftableMultiInventory(data->ExcludePlayerFromMultiinventoryWhenCountItemsForFuel);
    const auto valueOf = [&](const Ref<ItemDef>& item) {
        return Format("{0}{1}", UIExtensions::FontIcon(item->id), stock ? stock->GetTotalCount(item->id) : 0);
    };
    const std::string value = valueOf(fuel);
    // The labelled form has room for one value, so returning here leaves out the second fuel.
    if (TryShowLabeledFuelHeader(fuel, value)) return true;
    ShowFuelRow(descriptionFuel, value);
    AttachHeaderFuelTooltip(fuel, descriptionFuel);
    if (!definition->fuelItemId2.empty()) {
        if (const Ref<ItemDef> secondFuel = balance->GetData<ItemDef>(definition->fuelItemId2)) {
            ShowFuelRow(descriptionFuel2, valueOf(secondFuel));
            AttachHeaderFuelTooltip(secondFuel, descriptionFuel2);
        }
    }
    return false;
}

// A zone that is not found gives an empty text, but its row is shown all the same.
void UIInfoWidget::ShowPanicMachineZones() {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const auto qualityOf = [&](std::string_view zoneId) {
        const Ref<WorldZoneData> zone = world ? world->GetWorldZoneDataById(zoneId) : nullptr;
        return zone ? zone->GetQualityString() : std::string();
    };
    ShowFuelRow(descriptionFuel, qualityOf("resurrection"));
    ShowFuelRow(descriptionFuel2, qualityOf("zezovivez"));
}

// The row lies inside the shared container, so both must be switched on for it to appear. A null
// label returns before anything changes, which leaves the description visible.
void UIInfoWidget::ShowFuelRow(const Ref<TextLabel>& row, const std::string& value) {
    if (!row) return;
    row->SetText(value);
    SetRowShown(row, true);
    SetRowsContainerShown(true);
    SetDescriptionShown(false);
}

void UIInfoWidget::UpdateTickRow(bool keepDescription) {
    if (!data->ShowTickDuration) return;
    const List<Ref<CraftDefBase>> crafts = data->CraftComponent->AvailableCrafts();
    const Ref<WgoData> station = data->WgoData;
    // As with fuel, the first craft speaks for the station: the tick row needs it to be automatic.
    if (crafts.IsEmpty() || !crafts.First()->isAuto || !station || !station->Definition()) {
        SetRowShown(descriptionTick, false);
        return;
    }
    // The length is an expression evaluated in the station's context, not a fixed number. Zero, a
    // negative result or one that is not a number gives way to the default below.
    float seconds =
        station->Definition()->autocraftTickDuration->EvaluateFloat(MireExpressionContext::From(station.Get()));
    // A station without a tick length of its own works at the default one, so that is the one to show.
    if (!(seconds > 0)) seconds = CraftComponent::DEFAULT_AUTO_CRAFT_TICK_DURATION;
    if (descriptionTick) descriptionTick->SetText(UIExtensions::FontIcon(TICK_ICON) + FormatTickLength(seconds));
    SetRowShown(descriptionTick, true);
    SetRowsContainerShown(true);
    // A description carrying a labelled value stays beside the tick row. A plain one makes room
    // for it.
    if (!keepDescription) SetDescriptionShown(false);
    AttachTickLengthTooltip();
}

// Shows the row with whatever text its label already holds, as no length is worked out here. The
// next UpdateDescription hides it again unless UpdateTickRow finds a reason to show it.
void UIInfoWidget::TurnOnTickDuration() {
    SetRowShown(descriptionTick, true);
    SetRowsContainerShown(true);
    SetDescriptionShown(false);
    AttachTickLengthTooltip();
}

// ---- Labelled values ----

std::string UIInfoWidget::GetWorldZoneQualityHeaderId() const {
    // The zone's quality icon decides first, and the station's kind is the fallback: an autopsy
    // station in a zone with the gear icon still gets the gears header.
    const Ref<WorldZoneData> zone = ZoneOf(data->WgoData);
    const Ref<WorldZoneDef> definition = zone ? zone->Definition() : nullptr;
    const std::string id = definition ? QualityIconHeaderId(definition->qualityIcon) : std::string();
    if (!id.empty()) return id;
    return Is(data->WgoData, InteractionType::Autopsy) ? BODIES_HEADER : std::string();
}

std::string UIInfoWidget::GetLabeledFuelHeaderId(const Ref<ItemDef>& fuelItemDef) const {
    // Here the station's kind comes before the item, the reverse of the zone lookup, so an autopsy
    // station labels any fuel as bodies. Elsewhere the item's id is tried before its quality icon.
    if (Is(data->WgoData, InteractionType::Autopsy)) return BODIES_HEADER;
    const std::string byId = QualityIconHeaderId(fuelItemDef->id);
    return byId.empty() ? QualityIconHeaderId(fuelItemDef->qualityIcon) : byId;
}

std::string UIInfoWidget::StyledZoneQuality() const {
    if (!worldZoneQualityStyle) return data->WorldZoneQuality;
    return worldZoneQualityStyle->ApplyStyleToString(data->WorldZoneQuality, false, true);
}

bool UIInfoWidget::TryShowLabeledWorldZoneQuality() {
    // Each false return leaves the label untouched, and UpdateDescription then writes the
    // unlabelled text.
    if (Is(data->WgoData, InteractionType::Embalm) || data->WorldZoneQuality.empty() || !description) return false;
    const std::string headerId = GetWorldZoneQualityHeaderId();
    if (headerId.empty()) return false;
    const std::string quality = StyledZoneQuality();
    // A description in the record takes the place of the localized header, yet the hover text
    // below still follows the header id.
    description->SetText(data->Description.empty() ? FormatLabeledHeader(headerId) + " " + quality
                                                   : data->Description + ": " + quality);
    SetDescriptionShown(true);
    AttachLabeledHeaderTooltip(headerId);
    return true;
}

bool UIInfoWidget::TryShowLabeledFuelHeader(const Ref<ItemDef>& fuelItemDef, const std::string& fuelValue) {
    const std::string headerId = GetLabeledFuelHeaderId(fuelItemDef);
    // On false nothing has changed, and UpdateFuelRows shows the value in a fuel row instead. On
    // success the text replaces what UpdateDescription wrote before.
    if (headerId.empty() || fuelValue.empty() || !description) return false;
    const std::string value =
        worldZoneQualityStyle ? worldZoneQualityStyle->ApplyStyleToString(fuelValue, false, true) : fuelValue;
    description->SetText(FormatLabeledHeader(headerId) + " " + value);
    SetDescriptionShown(true);
    AttachLabeledHeaderTooltip(headerId);
    return true;
}

// ---- Hover texts ----

void UIInfoWidget::AttachLabeledHeaderTooltip(const std::string& headerId) {
    // Of the two headers, the gears one has a hover text. The bodies one returns here.
    if (headerId != GEARS_HEADER || !description) return;
    if (const Ref<Transform> row = description->GetTransform()->Parent()) {
        // A tooltip on the surrounding row is removed before one is attached to the description
        // itself.
        if (const Ref<UIMouseTooltip> old = row->GetSceneObject()->GetComponent<UIMouseTooltip>()) Destroy(old);
    }
    UIMouseTooltip::Attach(description->GetSceneObject(), "tt_factory_gears", {}, true);
}

// Fire and flasks get their hover text at any station, faith and science just at a survey station,
// where they also get a header. Any other fuel leaves textId empty, and nothing is attached.
void UIInfoWidget::AttachHeaderFuelTooltip(const Ref<ItemDef>& fuelItemDef, const Ref<TextLabel>& chip) {
    if (!chip || !fuelItemDef) return;
    const std::string& fuel = fuelItemDef->id;
    const bool survey = Is(data->WgoData, InteractionType::Survey);
    std::string textId;
    std::string headerId;
    if (fuel == FIRE_ITEM_ID) {
        textId = "tt_craft_fire";
    } else if (fuel == "alchemy_flask") {
        textId = "tt_alchemy_flasks";
    } else if (survey && fuel == "faith") {
        textId = "tt_study_faith";
        headerId = "faith";
    } else if (survey && fuel == "science") {
        textId = "tt_study_science";
        headerId = "science";
    }
    if (!textId.empty()) UIMouseTooltip::Attach(chip->GetSceneObject(), textId, {}, true, false, {}, {}, headerId);
}

void UIInfoWidget::AttachTickLengthTooltip() {
    if (descriptionTick) UIMouseTooltip::Attach(descriptionTick->GetSceneObject(), "tt_craft_tick_length", {}, true);
}

// ---- Picture, background and worker ----

void UIInfoWidget::UpdateBackgroundIcon() {
    const Ref<WgoData> station = data->WgoData;
    const Ref<WGODef> definition = station ? station->Definition() : nullptr;
    if (!definition || !data->DefineIconBackgroundFromWgo || !background) return;
    // Either sign is enough: a craftIconColor of 1 with no conveyor type already picks the
    // conveyor picture.
    const bool conveyor = definition->craftIconColor >= 1 || definition->conveyorType != ConveyorElementType::None;
    background->SetSprite(conveyor ? conveyorBgIcon : defaultBgIcon);
}

void UIInfoWidget::UpdateWorkerIcon() {
    // Both variants are hidden first, because the input device may have changed since the last
    // draw and the returns below must leave no old worker on screen.
    for (const Weak<UIWorkerIcon>& each : {workerIcon, workerIconGamepad}) {
        if (!each) continue;
        each->Hide();
        if (const Ref<Transform> panel = WorkerPanelOf(each)) panel->GetSceneObject()->SetActive(false);
    }
    if (!data->CraftComponent || !data->CraftComponent->HasCraftsByBalance()) return;
    const Ref<IWorker> worker = data->Worker();
    if (!worker) return;

    const Ref<UIWorkerIcon> shown = MireInput::IsGamepadActive() ? workerIconGamepad : workerIcon;
    if (!shown) return;
    const Ref<WGODef> definition = data->WgoData ? data->WgoData->Definition() : nullptr;
    // A station of no talent, such as the furnace, shows the worker without a badge.
    const bool hasTalent = definition && !definition->talent.empty();
    const Ref<TalentDef> talent = hasTalent ? GameBalance::Me()->GetData<TalentDef>(definition->talent) : nullptr;
    shown->Show(worker, SkinOf(worker), talent);
    if (const Ref<Transform> panel = WorkerPanelOf(shown)) panel->GetSceneObject()->SetActive(true);
}

// For a change of input device between redraws. The check is needed because UpdateWorkerIcon reads
// the record directly.
void UIInfoWidget::UpdateWorkerIconForCurrentInput() {
    if (data) UpdateWorkerIcon();
}

// A worker icon sits two levels below its panel.
Ref<Transform> UIInfoWidget::WorkerPanelOf(const Ref<UIWorkerIcon>& icon) {
    // The icon must not be null, but the result may be, when it has fewer than two ancestors, so
    // callers test it.
    const Ref<Transform> parent = icon->GetTransform()->Parent();
    return parent ? parent->Parent() : nullptr;
}

void UIInfoWidget::SetRowShown(const Ref<TextLabel>& row, bool shown) {
    if (!row) return;
    // The parent is switched so that everything else in the row goes with the label. A label
    // without a parent is switched by itself.
    const Ref<Transform> rowObject = row->GetTransform()->Parent();
    (rowObject ? rowObject->GetSceneObject() : row->GetSceneObject())->SetActive(shown);
}

// The fuel rows and the tick row share one container, the parent of a row.
void UIInfoWidget::SetRowsContainerShown(bool shown) {
    // The first fuel label is the way to the container, so without it the container keeps its
    // state.
    if (!descriptionFuel) return;
    const Ref<Transform> row = descriptionFuel->GetTransform()->Parent();
    const Ref<Transform> container = row ? row->Parent() : nullptr;
    if (container) container->GetSceneObject()->SetActive(shown);
}

// Goes through the row helper, so the description's parent is switched, not just its label.
void UIInfoWidget::SetDescriptionShown(bool shown) { SetRowShown(description, shown); }

}  // namespace hollowmere
