/*
 * Works out whether a garden tablet concerns a plot, by reducing ids of tablets, plots, crafts and
 * seeds to a crop id and comparing the crops. DoesTabletAffectPlot is where the parts meet: a
 * planted plot is judged by its own crop, an empty one by the crop it is already set to, and an
 * unset one by whether its kind suits the tablet. The functions keep no state and change no
 * records. The parsing functions clear their output first and return false when the id holds no
 * crop.
 */
#include "game/crafting/GardenTabletWorldIconLogic.h"

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/Orders.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/items/Item.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere::GardenTabletWorldIconLogic {

namespace {

constexpr std::string_view PLACE_POSTFIX = "_place";
constexpr std::string_view READY_POSTFIX = "_ready";
constexpr std::string_view GARDEN_PLOT_PREFIX = "garden_";
constexpr std::string_view VINEYARD_PLOT_PREFIX = "vineyard_";
constexpr std::string_view GARDEN_EMPTY = "garden_empty";
constexpr std::string_view VINEYARD_EMPTY = "vineyard_empty";
constexpr std::string_view SEED_POSTFIX = "_seed";

// The result is a view into the caller's text, so that text must outlive it. An id without the
// postfix comes back unchanged.
std::string_view WithoutPostfix(std::string_view id, std::string_view postfix) {
    if (id.ends_with(postfix)) id.remove_suffix(postfix.size());
    return id;
}

bool IsOfEmptyKind(std::string_view stripped, std::string_view emptyId) {
    if (stripped == emptyId) return true;
    // Whatever follows the empty id must begin with an underscore: "garden_empty_2" is of the
    // empty kind, "garden_emptyish" is not.
    return stripped.starts_with(emptyId) && stripped.size() > emptyId.size() && stripped[emptyId.size()] == '_';
}

bool TryTakeRest(std::string_view id, std::string_view prefix, std::string& rest) {
    // An id that consists of the prefix alone names no crop and is refused; the output is then
    // left untouched.
    if (!id.starts_with(prefix) || id.size() == prefix.size()) return false;
    rest = std::string(id.substr(prefix.size()));
    return true;
}

std::string CurrentCraftId(const Ref<WgoData>& plot) {
    const Ref<CraftComponent> craft = plot->GetCraftComponent();
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    return current ? current->CraftId() : std::string();
}

// The crop that an empty plot is already set to: by its tablet, its craft or its plant order, in that order.
bool TryGetCropOfEmptyPlot(std::string_view attachedTabletId, std::string_view currentCraftId,
                           std::string_view plantOrderSeedId, std::string& crop) {
    // Each attempt clears the crop before parsing, so a source that fails leaves nothing behind
    // for the next.
    if (TryGetCropIdFromTabletWgoId(attachedTabletId, crop)) return true;
    if (TryGetCropIdFromGardenCraftId(currentCraftId, crop)) return true;
    return TryGetCropIdFromSeedItemId(plantOrderSeedId, crop);
}

}  // namespace

bool IsGardenTablet(const Ref<WgoData>& record) {
    if (!record) return false;
    // The record's own definition is asked first; the id lookup covers records whose definition is
    // missing or belongs to another group.
    if (IsGardenTabletDef(record->Definition())) return true;
    return IsGardenTablet(record->id);
}

bool IsGardenTablet(std::string_view wgoId) {
    if (wgoId.empty()) return false;
    if (const Ref<GameBalance> balance = GameBalance::Me()) {
        if (balance->HasWgoIdByGroup(GARDEN_TABLETS_GROUP, wgoId)) return true;
        if (IsGardenTabletDef(balance->GetDataOrNull<WGODef>(wgoId))) return true;
    }
    // The prefix is the last resort and also works while no balance is loaded.
    return wgoId.starts_with(GARDEN_TABLET_PREFIX);
}

bool IsGardenTabletDef(const Ref<WGODef>& definition) {
    return definition && definition->wgoGroup == GARDEN_TABLETS_GROUP;
}

bool TryGetCropIdFromTabletWgoId(std::string_view id, std::string& crop) {
    crop.clear();
    return TryTakeRest(id, GARDEN_TABLET_PREFIX, crop);
}

std::string StripStagePostfix(std::string_view id) {
    // The place postfix comes off first, then the ready postfix, each at most once.
    // "garden_carrot_ready_place" becomes "garden_carrot", but "garden_carrot_place_ready" keeps
    // its "_place".
    return std::string(WithoutPostfix(WithoutPostfix(id, PLACE_POSTFIX), READY_POSTFIX));
}

bool IsEmptyPlotId(std::string_view id) {
    if (id.empty()) return false;
    const std::string stripped = StripStagePostfix(id);
    return IsOfEmptyKind(stripped, GARDEN_EMPTY) || IsOfEmptyKind(stripped, VINEYARD_EMPTY);
}

bool TryGetCropIdFromPlotWgoId(std::string_view id, std::string& crop) {
    crop.clear();
    // Empty plots share the prefixes of planted ones, so without this test "garden_empty" would
    // yield a crop named "empty".
    if (id.empty() || IsEmptyPlotId(id)) return false;
    const std::string stripped = StripStagePostfix(id);
    return TryTakeRest(stripped, GARDEN_PLOT_PREFIX, crop) || TryTakeRest(stripped, VINEYARD_PLOT_PREFIX, crop);
}

bool TryGetCropIdFromGardenCraftId(std::string_view id, std::string& crop) {
    crop.clear();
    if (!id.starts_with(GARDEN_PLOT_PREFIX)) return false;
    for (const std::string_view ending : {std::string_view("_planting"), std::string_view("_growing")}) {
        // Cutting the ending leaves a plot id that the plot parser can read:
        // "garden_carrot_planting" becomes "garden_carrot" and yields "carrot".
        // "garden_empty_growing" yields nothing, because the rest is an empty plot.
        if (id.ends_with(ending)) return TryGetCropIdFromPlotWgoId(WithoutPostfix(id, ending), crop);
    }
    return false;
}

bool TryGetCropIdFromSeedItemId(std::string_view id, std::string& crop) {
    crop.clear();
    if (id.empty()) return false;
    // Anything from the first colon on is dropped, so "carrot_seed:2" is read as "carrot_seed" and
    // yields "carrot". Without a colon, find returns npos and the whole id is kept.
    const std::string_view beforeColon = id.substr(0, id.find(':'));
    if (!beforeColon.ends_with(SEED_POSTFIX) || beforeColon.size() == SEED_POSTFIX.size()) return false;
    crop = std::string(WithoutPostfix(beforeColon, SEED_POSTFIX));
    return true;
}

// Two crops go by two names in the ids. Comparisons must pass both sides through here, or a "flax"
// tablet would not match a "linum" plot.
std::string NormalizeCropId(std::string_view crop) {
    if (crop == "flax") return "linum";
    if (crop == "grape") return "grapes";
    return std::string(crop);
}

bool CropsMatch(std::string_view a, std::string_view b) {
    // Two empty crops do not match, so an unknown crop is not taken for equal to another unknown
    // one.
    return !a.empty() && !b.empty() && NormalizeCropId(a) == NormalizeCropId(b);
}

bool IsVineyardTabletCrop(std::string_view crop) {
    const std::string normalized = NormalizeCropId(crop);
    return normalized == "grapes" || normalized == "hop";
}

// Vineyard crops suit only empty vineyard plots and all other crops only empty garden plots. An id
// of neither kind, including a planted plot, gives false.
bool IsTabletCompatibleWithEmptyPlot(std::string_view crop, std::string_view plotId) {
    const std::string stripped = StripStagePostfix(plotId);
    if (IsOfEmptyKind(stripped, VINEYARD_EMPTY)) return IsVineyardTabletCrop(crop);
    if (IsOfEmptyKind(stripped, GARDEN_EMPTY)) return !IsVineyardTabletCrop(crop);
    return false;
}

std::string GetAttachedGardenTabletWgoId(const Ref<WgoData>& plot) {
    // The extensions are stored as ids and have to be looked up, so without a running world the
    // answer is empty.
    const Ref<WorldData> world = WgoDataHelpers::RunningWorld();
    if (!plot || !world) return {};
    for (const SGuid& extensionId : plot->AttachedWorkbenchExtensions().Snapshot()) {
        const Ref<WgoData> extension = WgoDataHelpers::FindWgo(extensionId);
        // The first tablet found wins, wherever it stands among the extensions; ids that lead to
        // no record are passed over.
        if (IsGardenTablet(extension)) return extension->id;
    }
    return {};
}

std::string GetPlantOrderSeedItemId(const Ref<WgoData>& plot) {
    const Ref<WorldZoneData> zone = plot ? plot->GetWorldZoneData() : nullptr;
    if (!zone) return {};
    // The loop ends in its first pass: only the first plant order counts, even when its seed is
    // missing or empty.
    for (const Ref<OrderBase>& order : zone->FindOrdersByTarget(plot->UniqueId(), &typeid(PlantOrder))) {
        const Ref<Item> seed = order->GetItem();
        if (seed && !seed->IsEmpty()) return seed->id;
        return {};
    }
    return {};
}

// Collects the plot's present state and leaves the decision to the overload below, which works on
// ids alone and so needs no record.
bool DoesTabletAffectPlot(std::string_view tabletId, const Ref<WgoData>& plot) {
    if (!plot) return false;
    return DoesTabletAffectPlot(tabletId, plot->id, GetAttachedGardenTabletWgoId(plot), CurrentCraftId(plot),
                                GetPlantOrderSeedItemId(plot));
}

bool DoesTabletAffectPlot(std::string_view tabletId, std::string_view plotId, std::string_view attachedTabletId,
                          std::string_view currentCraftId, std::string_view plantOrderSeedId) {
    std::string tabletCrop;
    if (!IsGardenTablet(tabletId) || !TryGetCropIdFromTabletWgoId(tabletId, tabletCrop)) return false;
    std::string plotCrop;
    // A planted plot is decided by its crop alone, whatever tablet or order it has. A "flax"
    // tablet affects "garden_linum_ready", since the plot yields "linum" and both names normalize
    // to it.
    if (TryGetCropIdFromPlotWgoId(plotId, plotCrop)) return CropsMatch(tabletCrop, plotCrop);
    if (!IsEmptyPlotId(plotId)) return false;
    // A crop that is already set overrides the plot's kind: an empty garden plot with an order for
    // "carrot_seed" is affected by a carrot tablet but not by a cabbage one.
    if (TryGetCropOfEmptyPlot(attachedTabletId, currentCraftId, plantOrderSeedId, plotCrop)) {
        return CropsMatch(tabletCrop, plotCrop);
    }
    // Nothing is set yet, so every crop that suits the kind counts: "hop" affects "vineyard_empty"
    // but not "garden_empty".
    return IsTabletCompatibleWithEmptyPlot(tabletCrop, plotId);
}

}  // namespace hollowmere::GardenTabletWorldIconLogic
