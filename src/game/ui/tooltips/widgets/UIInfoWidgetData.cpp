/*
 * Turns a station, an item used at it or one of its crafts into the texts and picture of an info
 * panel record. Each Construct overload works out a sprite name through its own chain of
 * fallbacks, where an empty string means "try the next source", and ends at the same default
 * picture. Missing objects and definitions are tolerated throughout and leave the matching text or
 * picture unset or defaulted. Zone quality is worked out only in the overload for a station or
 * build desk. The overloads write straight into the record without resetting it, so a field that
 * one of them does not set keeps its earlier value.
 */
#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataExtensions.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

namespace {

using InteractionType = WGODef::InteractionType;

constexpr char DEFAULT_ICON[] = "i_b_hammer";
constexpr char MORGUE_ZONE[] = "morgue";

// Gives null for an empty name or while no sprite collection exists, so callers can test the
// result and go on to another picture.
Ref<Sprite> SpriteNamed(std::string_view name) {
    const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
    return sprites && !name.empty() ? sprites->GetSprite(name) : nullptr;
}

// A description that does not exist is no description at all.
std::string TextOrEmpty(const std::string& id) {
    // A lookup that hands back its own id counts as a missing text, which keeps raw ids such as
    // "something_d" off the panel. A text that is identical to its id is dropped too.
    const std::string text = MireLocBase::L(id);
    return text == id ? std::string() : text;
}

// False for a null object or one without a definition, so a negated test such as !Is(wgo, Embalm)
// passes for those and does not prove that a definition exists.
bool Is(const Ref<WgoData>& wgo, InteractionType type) {
    return wgo && wgo->Definition() && wgo->Definition()->interactionType == type;
}

// An empty result covers every failure alike: no object, no definition, no building for it, or a
// building without an icon name.
std::string BuildResultIconOf(const Ref<WgoData>& wgo) {
    Ref<BuildingDef> building;
    if (!wgo || !wgo->Definition() || !wgo->Definition()->TryGetBuildingDefForWgo(building) || !building) return {};
    return building->BuildResultIcon();
}

// The object's own zone, else the nearest one that a builder builds for.
Ref<WorldZoneData> ZoneOf(const Ref<WgoData>& wgo) {
    if (!wgo) return nullptr;
    if (const Ref<WorldZoneData> own = wgo->GetWorldZoneData()) return own;
    Ref<WorldZoneData> nearest;
    // The nearest zone is used only when the search reports success; otherwise the caller gets
    // null and must check for it.
    return WgoDataExtensions::TryGetNearestBuilderWorldZone(wgo, nearest) ? nearest : nullptr;
}

}  // namespace

REFLECT(UIInfoWidgetData, MireWidgetDataBase) {
    FIELD(CraftComponent);
    FIELD(Icon);
    FIELD(Header);
    FIELD(Description);
    FIELD(WorldZoneQuality);
    FIELD(WgoData);
    FIELD(CraftDef);
    FIELD(ShowTickDuration);
    FIELD(ExcludePlayerFromMultiinventoryWhenCountItemsForFuel);
    FIELD(DefineIconBackgroundFromWgo);
}

// Picture sources are tried in this order: the custom desk icon, the building's result icon, the
// craft icon of a Craft station, the station's own zone, the nearest builder zone, the station's
// craft icon whatever its interaction type, and last the default. Changing the order also affects
// the quality text, because the zone step sets it along the way.
void UIInfoWidgetData::Construct(Ref<hollowmere::WgoData> wgoData, const std::string& customBuildDeskIcon,
                                 bool defineIconBackgroundFromWgo) {
    const Ref<WGODef> definition = wgoData ? wgoData->Definition() : nullptr;
    if (definition) {
        Header = MireLocBase::L(definition->id);
        Description = TextOrEmpty(definition->id + "_d");
    }
    CraftComponent = wgoData ? wgoData->GetCraftComponent() : nullptr;
    WgoData = wgoData;
    ShowTickDuration = true;
    DefineIconBackgroundFromWgo = defineIconBackgroundFromWgo;

    std::string iconName = customBuildDeskIcon;
    if (iconName.empty()) iconName = BuildResultIconOf(wgoData);
    if (iconName.empty() && definition && definition->interactionType == InteractionType::Craft) {
        // A Craft station without an icon of its own gets a name built from its id: "oven" would
        // give "i_b_oven". The name is then never empty, so the zone steps below are skipped for
        // such stations.
        iconName = definition->craftIconId.empty() ? "i_b_" + definition->id : definition->craftIconId;
    }
    if (iconName.empty() && wgoData) {
        if (const Ref<WorldZoneData> zone = wgoData->GetWorldZoneData()) {
            const Ref<WorldZoneDef> zoneDef = zone->Definition();
            // Reached only while no picture is named yet. Here any quality icon of the zone is
            // enough to show its quality, a wider rule than the short list in
            // TryFillWorldZoneQuality.
            if (!Is(wgoData, InteractionType::Embalm) && zoneDef && !zoneDef->qualityIcon.empty()) {
                WorldZoneQuality = FormatDisplayedWorldZoneQuality(zone);
            }
            if (zoneDef) iconName = zoneDef->buildDeskIcon.empty() ? "i_z_" + zoneDef->id : zoneDef->buildDeskIcon;
        } else if (Is(wgoData, InteractionType::FightBuilder) || Is(wgoData, InteractionType::Builder)) {
            Ref<WorldZoneData> nearest;
            // Only builders that stand in no zone of their own get here. The zone's desk icon may
            // be empty, and no "i_z_" name is made up for it, so the choice then passes to the
            // fallbacks below.
            if (WgoDataExtensions::TryGetNearestBuilderWorldZone(wgoData, nearest) && nearest->Definition()) {
                iconName = nearest->Definition()->buildDeskIcon;
            }
        }
    }
    // Covers stations that found a picture before the zone step. It changes nothing if that step
    // has already written a quality.
    TryFillWorldZoneQuality(wgoData);
    // Cleared first because the tests below read a null Icon as "nothing found yet"; a sprite from
    // an earlier call would stop the fallbacks.
    Icon = {};
    if (!iconName.empty()) Icon = SpriteNamed(iconName);
    // Where the rules above name no picture, or one the content lacks (a zone without an icon of its own), a station
    // that names a picture for its crafts (the alchemy table, the morgue's tables) shows that before the plain hammer.
    if (!Icon && definition && !definition->craftIconId.empty()) Icon = SpriteNamed(definition->craftIconId);
    if (!Icon) Icon = SpriteNamed(DEFAULT_ICON);
}

// The texts come from the item, but the picture is that of the station's building. Without an
// item, or with one that has no definition, Header and Description are not touched.
// CraftComponent, CraftDef and WorldZoneQuality are not set here.
void UIInfoWidgetData::Construct(Ref<hollowmere::WgoData> wgoData, const Ref<Item>& item,
                                 bool defineIconBackgroundFromWgo) {
    const Ref<ItemDef> definition = item ? item->Definition() : nullptr;
    if (definition) {
        Header = definition->GetHeader();
        Description = TextOrEmpty(definition->GetDescriptionLocale());
    }
    const std::string buildIcon = BuildResultIconOf(wgoData);
    Icon = SpriteNamed(buildIcon.empty() ? DEFAULT_ICON : buildIcon);
    WgoData = wgoData;
    ShowTickDuration = false;
    DefineIconBackgroundFromWgo = defineIconBackgroundFromWgo;
}

// The header names the station while the description belongs to the craft. The station's craft
// icon comes before the building's result icon here, the reverse of the overload for a whole
// station, and it is taken whatever the interaction type.
void UIInfoWidgetData::Construct(Ref<hollowmere::WgoData> wgoData, Ref<hollowmere::CraftDef> craftDef,
                                 bool defineIconBackgroundFromWgo) {
    const Ref<WGODef> definition = wgoData ? wgoData->Definition() : nullptr;
    if (definition) Header = MireLocBase::L(definition->id);
    if (craftDef) Description = TextOrEmpty(craftDef->id + "_d");
    std::string iconName = definition ? definition->craftIconId : std::string();
    if (iconName.empty()) iconName = BuildResultIconOf(wgoData);
    Icon = SpriteNamed(iconName.empty() ? DEFAULT_ICON : iconName);
    CraftComponent = wgoData ? wgoData->GetCraftComponent() : nullptr;
    WgoData = wgoData;
    CraftDef = craftDef;
    ShowTickDuration = false;
    DefineIconBackgroundFromWgo = defineIconBackgroundFromWgo;
}

// Empty for a missing zone or one without a quality icon, which callers can read as "no quality to
// show".
std::string UIInfoWidgetData::FormatDisplayedWorldZoneQuality(const Ref<WorldZoneData>& zone) {
    const Ref<WorldZoneDef> definition = zone ? zone->Definition() : nullptr;
    if (!definition || definition->qualityIcon.empty()) return {};
    // The morgue supplies its own text, but only once player data exists; before that it gets the
    // same form as other zones, the icon followed by the total, such as the gear icon and 12.
    if (definition->id == MORGUE_ZONE && MainGame::GetPlayerData()) return zone->GetQualityString();
    return UIExtensions::FontIcon(definition->qualityIcon) + Format("{0}", zone->GetTotalQuality());
}

void UIInfoWidgetData::TryFillWorldZoneQuality(const Ref<hollowmere::WgoData>& wgoData) {
    // A quality that is already set wins, and embalming stations are left without one.
    if (!WorldZoneQuality.empty() || !wgoData || Is(wgoData, InteractionType::Embalm)) return;
    const Ref<WorldZoneData> zone = ZoneOf(wgoData);
    const Ref<WorldZoneDef> definition = zone ? zone->Definition() : nullptr;
    if (!definition) return;
    const std::string& icon = definition->qualityIcon;
    // Only zones with one of these three quality icons show their quality by this path. The zone
    // may be the nearest builder's rather than the station's own.
    if (icon == "gear" || icon == "corpse" || icon == "body") WorldZoneQuality = FormatDisplayedWorldZoneQuality(zone);
}

Ref<IWorker> UIInfoWidgetData::Worker() const {
    // A forced worker hides the station's own. Otherwise the station is asked on each call, so the
    // answer follows a change of worker; null means no station or no worker.
    if (ForcedWorker) return ForcedWorker;
    return WgoData ? WgoData->Worker() : nullptr;
}

}  // namespace hollowmere
