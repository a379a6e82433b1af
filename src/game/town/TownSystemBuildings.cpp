// Raising a town building: the tent, its sign, yard and decorations, and the character who lives there, tier by
// tier in place of the objects of the tier before.

#include <cmath>

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/town/TownBuildingConstruction.h"
#include "game/town/TownBuildingWgoComponent.h"
#include "game/town/TownSave.h"
#include "game/town/TownSystem.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

namespace {

constexpr std::string_view PLACE_TAG_PREFIX = "t_b_signboard_";
constexpr std::string_view TENT_TAG_PREFIX = "t_b_tent_";
constexpr std::string_view CHARACTER_TAG_PREFIX = "t_b_character_";
constexpr std::string_view AVAILABLE_BY_TIME = "available_by_time";

// The custom tag of a placed object: the place's own, with its prefix swapped for the object's.
std::string TagFor(const std::string& placeTag, std::string_view replaced, std::string_view prefix) {
    // Only a tag that starts with the replaced prefix is rewritten: "t_b_signboard_smith" with the
    // tent prefix becomes "t_b_tent_smith". Any other tag is returned unchanged.
    if (placeTag.rfind(replaced, 0) != 0) return placeTag;
    return std::string(prefix) + placeTag.substr(replaced.size());
}

// A place is the signboard the player builds on; a later tier grows from the tent. Either way the tags of the new
// objects keep the place's name behind their own prefix, so that no two of them share a tag.
std::string_view ReplacedPrefix(const Ref<WgoData>& place) {
    // The definition decides first, so a building place counts as a signboard whatever its tag
    // says. Otherwise the tag is tested for the tent prefix, and the character prefix is the
    // fallback for every other tag.
    const Ref<WGODef> definition = place->Definition();
    if (definition && definition->interactionType == WGODef::InteractionType::TownBuildingPlace) {
        return PLACE_TAG_PREFIX;
    }
    return place->CustomTag().rfind(TENT_TAG_PREFIX, 0) == 0 ? TENT_TAG_PREFIX : CHARACTER_TAG_PREFIX;
}

// Creates one object in the same world as the place and registers it with the running game's
// world. That world must exist, as World() is used here without a null test.
Ref<WgoData> AddObject(const Ref<WgoData>& place, const std::string& wgoId, Vector3 position, Vector3 scale,
                       std::string customTag, const TownBuildingDef& def) {
    const Ref<WgoData> created = New<WgoData>(wgoId, position, place->WorldId(), std::move(customTag));
    created->SetScale(scale);
    TownSave::World()->AddWgoData(created);
    created->ApplyWgoPartState(def.variationId, -1);
    return created;
}

// The link is kept as unique ids on both sides and must be set as a pair. CharacterOf follows the
// tent's side to find the character again when a later tier replaces the tent.
void Link(const Ref<WgoData>& character, const Ref<WgoData>& tent) {
    character->SetLinkedToTownBuildingUniqueId(tent->UniqueId());
    tent->SetLinkedFromTownBuildingUniqueId(character->UniqueId());
}

// The character moves into the new tent, and keeps the hours at which it can be met.
void Relink(const Ref<WgoData>& character, const Ref<WgoData>& tent) {
    if (!character) return;
    Link(character, tent);
    // The value is cut to a whole number on the way, so 8.75 arrives as 8.
    tent->SetGameRes(std::string(AVAILABLE_BY_TIME), std::trunc(character->GetGameRes(AVAILABLE_BY_TIME)));
}

Ref<WgoData> CharacterOf(const Ref<WgoData>& tent) {
    const SGuid id = tent ? tent->LinkedFromTownBuildingUniqueId() : SGuid();
    return id == SGuid() ? nullptr : TownSave::World()->GetWgoData(id);
}

void PlaceCharacter(const Ref<WgoData>& place, const Ref<WgoData>& tent, const TownBuildingDef& def,
                    std::string_view replaced) {
    const Ref<WgoData> character = AddObject(place, def.characterId, place->Position(), {1, 1, 1},
                                             TagFor(place->CustomTag(), replaced, CHARACTER_TAG_PREFIX), def);
    // Linked before the rules run, so a creation rule already finds the character tied to its
    // tent.
    Link(character, tent);
    for (const Ref<MireExpression>& rule : def.expressionOnCharCreate) rule->Evaluate(character);
}

void RemoveRecorded(const Ref<TownBuildingObjectConfiguration>& entry) {
    // An entry with no recorded id has nothing to remove. An object that has since left the world
    // is not found below and is passed over too.
    if (!entry || entry->createdWgoUniqueId == SGuid()) return;
    if (const Ref<WgoData> placed = TownSave::World()->GetWgoData(entry->createdWgoUniqueId)) {
        TownSave::World()->RemoveWgoDataFromGameScene(placed);
    }
}

}  // namespace

bool TownSystem::HasLayoutForNextTier(const Ref<WgoData>& place) {
    const Ref<TownBuildingWgoComponent> component = place ? place->GetTownBuildingWgoComponent() : nullptr;
    const Ref<TownBuildingSceneConfiguration> layouts = component ? component->SceneConfiguration() : nullptr;
    // Without layouts there is no limit on growth, and the untiered path is taken.
    if (!layouts || layouts->tierDataList.IsEmpty()) return true;
    // The tier index counts the tiers built, and so is also the index of the next layout: with
    // three layouts, 0, 1 and 2 still have one to build, and 3 does not.
    return component->TierIndex() >= 0 && component->TierIndex() < layouts->tierDataList.Count();
}

void TownSystem::CreateTownBuildingOnWgo(const Ref<WgoData>& wgoData) {
    const Ref<CraftComponent> crafts = wgoData ? wgoData->GetCraftComponent() : nullptr;
    const Ref<CraftElementBase> craft = crafts ? crafts->LastStartedCraftWithRequirements() : nullptr;
    const Ref<TownBuildingWgoComponent> component = wgoData ? wgoData->GetTownBuildingWgoComponent() : nullptr;
    if (!craft || !component) return;
    std::string buildingId = craft->CraftId();
    // A craft id "town_building_craft:smithy" gives the building id "smithy"; an id without the
    // prefix is used as it is.
    if (buildingId.rfind(TOWN_BUILDING_CRAFT_PREFIX, 0) == 0) buildingId.erase(0, TOWN_BUILDING_CRAFT_PREFIX.size());
    const Ref<TownBuildingDef> def = GameBalance::Me()->GetDataOrNull<TownBuildingDef>(buildingId);
    if (!def) return;
    if (!HasLayoutForNextTier(wgoData)) {
        Log::Warning("CreateTownBuildingOnWgo: every tier of [" + buildingId + "] is built on [" + wgoData->id + "]");
        return;
    }
    // Read before placing, because both placement paths raise the index. Going from 0 to 1 only
    // unlocks the vendor; going from 1 to 2 also levels it up.
    const int old = component->TierIndex();
    component->SetTownBuildingId(buildingId);
    const std::string_view replaced = ReplacedPrefix(wgoData);
    const Ref<TownBuildingSceneConfiguration> layouts = component->SceneConfiguration();
    if (!layouts || layouts->tierDataList.IsEmpty()) {
        PlaceUntieredBuilding(wgoData, *def, replaced);
    } else {
        PlaceTier(wgoData, *def, replaced);
    }
    UpdateTownBuildingVendor(def, old > 0);
}

void TownSystem::PlaceUntieredBuilding(const Ref<WgoData>& place, const TownBuildingDef& def,
                                       std::string_view replaced) {
    const Ref<TownBuildingWgoComponent> component = place->GetTownBuildingWgoComponent();
    const Ref<WgoData> tent = New<WgoData>(def.id, place->Position(), place->WorldId(),
                                           TagFor(place->CustomTag(), replaced, TENT_TAG_PREFIX));
    // The tent takes over the place's own component, so the building id and the tier index carry
    // on after the place is removed.
    tent->SetTownBuildingWgoComponent(component);
    component->SetTierIndex(component->TierIndex() + 1);
    tent->ApplyWgoPartState(def.variationId, -1);
    TownSave::World()->AddWgoData(tent);
    if (!def.characterId.empty()) {
        PlaceCharacter(place, tent, def, replaced);
    } else {
        // A definition that names no character keeps the one linked to the object being replaced,
        // if there is one.
        Relink(CharacterOf(place), tent);
    }
    // Removed last, since the position, the tag and the character link are read from the place
    // above.
    TownSave::World()->RemoveWgoDataFromGameScene(place);
}

void TownSystem::PlaceTier(const Ref<WgoData>& place, const TownBuildingDef& def, std::string_view replaced) {
    const Ref<TownBuildingWgoComponent> component = place->GetTownBuildingWgoComponent();
    const List<Ref<TownBuildingTierSceneConfiguration>>& tiers = component->SceneConfiguration()->tierDataList;
    // The index must lie within the layouts, which CreateTownBuildingOnWgo checks first. With an
    // index of 2, tiers[1] is the layout to take down and tiers[2] the one to put up; with 0 there
    // is no previous layout.
    const int old = component->TierIndex();
    const Ref<TownBuildingTierSceneConfiguration> previous = old > 0 ? tiers[old - 1] : nullptr;
    const Ref<TownBuildingTierSceneConfiguration> current = tiers[old];

    const std::pair<Ref<TownBuildingObjectConfiguration>, std::string_view> extras[] = {
        {current->yard, "t_b_yard_"},      {current->decor1, "t_b_decor_1_"}, {current->decor2, "t_b_decor_2_"},
        {current->decor3, "t_b_decor_3_"}, {current->sign, "t_b_sign_"},
    };
    for (const auto& [entry, prefix] : extras) {
        // These five objects are optional: a missing entry, or one with no object id, is skipped.
        // The tent below is not optional, so each layout needs a tent entry.
        if (!entry || entry->wgoId.empty()) continue;
        const Ref<WgoData> placed = AddObject(place, entry->wgoId, entry->position, entry->EffectiveScale(),
                                              TagFor(place->CustomTag(), replaced, prefix), def);
        // The id is recorded in the layout so that RemoveRecorded can find this object when the
        // next tier is placed.
        entry->createdWgoUniqueId = placed->UniqueId();
    }
    // A layout may leave the tent's object id empty; the building id then serves in its stead.
    const Ref<WgoData> tent =
        New<WgoData>(current->tent->wgoId.empty() ? def.id : current->tent->wgoId, current->tent->position,
                     place->WorldId(), TagFor(place->CustomTag(), replaced, TENT_TAG_PREFIX));
    tent->SetScale(current->tent->EffectiveScale());
    tent->SetTownBuildingWgoComponent(component);
    component->SetTierIndex(old + 1);
    tent->ApplyWgoPartState(def.variationId, -1);
    TownSave::World()->AddWgoData(tent);
    current->tent->createdWgoUniqueId = tent->UniqueId();

    // On the first tier the place itself is removed, and a character is created if the definition
    // names one. Later tiers move the existing character over instead.
    if (!previous) {
        if (!def.characterId.empty()) PlaceCharacter(place, tent, def, replaced);
        TownSave::World()->RemoveWgoDataFromGameScene(place);
        return;
    }
    const Ref<WgoData> previousTent =
        previous->tent ? TownSave::World()->GetWgoData(previous->tent->createdWgoUniqueId) : nullptr;
    // The character must be moved before the removals below, because it is found through the old
    // tent's link. When no old tent is found, the place's own link is used.
    Relink(CharacterOf(previousTent ? previousTent : place), tent);
    for (const Ref<TownBuildingObjectConfiguration>& entry :
         {previous->yard, previous->decor1, previous->decor2, previous->decor3, previous->sign}) {
        RemoveRecorded(entry);
    }
    RemoveRecorded(previous->tent);
    for (const Ref<MireExpression>& rule : def.expressionOnCharCreate) rule->Evaluate(place);
}

void TownSystem::StartTownBuildingCraftOnWgoFromScript(const Ref<TownBuildingDef>& def, const Ref<WgoData>& wgoData) {
    if (!def) {
        Log::Error("Trying StartTownBuildingCraftOnWgoFromScript with null def!!!");
        return;
    }
    if (!wgoData) {
        Log::Error("Trying StartTownBuildingCraftOnWgoFromScript with null wgoData!!!");
        return;
    }
    Log::Message("StartTownBuildingCraftOnWgoFromScript def:[" + def->id + "] wgoData:[" + wgoData->id + "]");
    if (!HasLayoutForNextTier(wgoData)) {
        Log::Warning("StartTownBuildingCraftOnWgoFromScript: every tier of [" + def->id + "] is built already");
        return;
    }
    const Ref<CraftElement> element = TownBuildingConstruction::MakeCraftElement(def, wgoData);
    const Ref<CraftComponent> crafts = wgoData->GetCraftComponent();
    // Recorded only once the craft has started: CreateTownBuildingOnWgo reads this record to learn
    // which building to raise.
    if (crafts && crafts->TryStartCraft(element)) crafts->SetLastStartedCraftWithRequirements(element);
}

}  // namespace hollowmere
