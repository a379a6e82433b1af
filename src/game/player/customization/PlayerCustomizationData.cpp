/*
 * Keeps a player's chosen parts and palettes and the record of what is unlocked. Parts are
 * unlocked by id under their type, palettes by name under a slot and a skin id, and the unlock
 * methods end in AddUnlockedPartId or AddUnlockedColorName, which create a missing entry and
 * report whether anything was new. The skin id comes out of the part id, and the palettes it
 * offers come from the colour asset through PaletteNames. A chosen palette is stored as an index,
 * a new unlock as a name, so GetColorPaletteName and GetUnlockedColorIndices translate between the
 * two.
 */
#include "game/player/customization/PlayerCustomizationData.h"

#include "engine/reflect/Cloner.h"
#include "engine/reflect/Reflect.h"
#include "game/player/customization/CustomizablePart.h"
#include "game/player/customization/PlayerColorCustomizationData.h"
#include "game/player/customization/PlayerSkinHelper.h"

namespace hollowmere {

namespace {

using Slot = PlayerCustomizationData::Slot;
using Colors = PlayerCustomizationData::Colors;
using PartType = CustomizablePartType;

constexpr char BODY_PREFIX[] = "bdy_";
constexpr char ARMS_PREFIX[] = "arm_";

// Lets the getters below return a reference when the record has no entry, without adding one to
// it.
const List<std::string> NOTHING_UNLOCKED;

// The skin's palette names in the order of their indices; an unnamed palette leaves an empty entry.
List<std::string> PaletteNames(Slot slot, int skinId, const Colors& colors) {
    // The names are read from the skin's entry itself, without the element's fallbacks, so a
    // palette borrowed from another skin is not unlocked as this one's own. A missing colour
    // asset, slot or skin gives an empty list.
    const auto element = colors ? colors->FindElement(slot) : nullptr;
    const auto skin = element ? element->GetSkinElement(skinId) : nullptr;
    List<std::string> names;
    for (int i = 0; skin && i < skin->PaletteCount(); ++i) names.Add(skin->GetPaletteName(i));
    return names;
}

}  // namespace

REFLECT(PlayerCustomizationPartData) {
    FIELD(id);
    FIELD(type);
}

REFLECT(PlayerColorCustomizationPairData) {
    FIELD(index);
    FIELD(type);
}

REFLECT(UnlockedCustomizationPartData, Object) {
    FIELD(type);
    FIELD(unlockedIds);
}

REFLECT(UnlockedColorCustomizationData, Object) {
    FIELD(type);
    FIELD(partSkinId);
    FIELD(unlockedNames);
    FIELD(unlockedIndices);
}

REFLECT(PlayerCustomizationData, Object) {
    FIELD(customizationPartsData);
    FIELD(colorCustomizationPairData);
    FIELD(unlockedCustomizationPartsData);
    FIELD(unlockedColorCustomizationData);
}

Ref<PlayerCustomizationData> PlayerCustomizationData::CreateDefault() {
    const auto record = New<PlayerCustomizationData>();
    // The parts go in before the slots are handled, because GetPartSkinIdForColorCustomizationType
    // reads the chosen part: "bdy_9003" gives skin 9003 for the three body slots, and "hrs_9002"
    // gives 9002 for Hed.
    for (const PlayerCustomizationPartData& part : PlayerSkinHelper::DefaultCustomizationParts()) {
        record->customizationPartsData.Add(part);
        record->AddUnlockedPartId(part.id, part.type);
    }

    const Colors colors = PlayerSkinHelper::CharacterCustomizationData();
    for (const Slot slot : EnumValues<Slot>()) {
        record->SetColorCustomizationIndexForType(slot, 0);
        const int skinId = record->GetPartSkinIdForColorCustomizationType(slot);
        // Palette 0 is chosen above, so it is unlocked too. Without colour data the name is empty
        // and nothing is added.
        record->AddUnlockedColorName(slot, skinId, GetColorPaletteName(slot, skinId, 0, colors));
    }
    record->UnlockHairAndBeardCustomization(colors);
    return record;
}

// The unlock entries are held by Ref, so a plain member copy would share them and an unlock in one
// record would show in the other.
Ref<PlayerCustomizationData> PlayerCustomizationData::Copy(const Ref<PlayerCustomizationData>& source) {
    return DeepClone(source);
}

std::string PlayerCustomizationData::GetCustomizationPartId(PartType type) const {
    for (const PlayerCustomizationPartData& part : customizationPartsData.Items()) {
        if (part.type == type) return part.id;
    }
    Log::Error("Cannot find skin part in player data with type[{0}]", type);
    return {};
}

int PlayerCustomizationData::GetColorCustomizationIndexByType(Slot slot) const {
    return colorCustomizationPairData.Find([&](const auto& choice) { return choice.type == slot; }).index;
}

void PlayerCustomizationData::SetColorCustomizationIndexForType(Slot slot, int index) {
    const int entry = colorCustomizationPairData.FindIndex([&](const auto& choice) { return choice.type == slot; });
    if (entry >= 0) {
        colorCustomizationPairData[entry].index = index;
    } else {
        colorCustomizationPairData.Add({index, slot});
    }
}

int PlayerCustomizationData::GetPartSkinIdForColorCustomizationType(Slot slot) const {
    const std::string partId = GetCustomizationPartId(GetCustomizationPartTypeForColorCustomizationType(slot));
    // The last underscore ends the prefix, whatever the prefix is. The npos test has to come
    // first: npos + 1 wraps to 0, and an id without an underscore, such as "9003", would be parsed
    // whole.
    const size_t underscore = partId.rfind('_');
    int skinId = -1;
    if (underscore != std::string::npos && Strings::TryParse(partId.substr(underscore + 1), skinId)) return skinId;
    Log::Error("Cannot parse skin id from customization part id:[{0}] for color type:[{1}]", partId, slot);
    return -1;
}

bool PlayerCustomizationData::UnlockCustomizationPart(std::string id, PartType type) {
    // An id that is already there returns false at this point, before the arms are looked at. A
    // new "bdy_9003" also adds "arm_9003".
    if (id.empty() || !AddUnlockedPartId(id, type)) return false;
    if (type == PartType::Body) AddUnlockedPartId(Strings::Replace(id, BODY_PREFIX, ARMS_PREFIX), PartType::Arms);
    return true;
}

bool PlayerCustomizationData::UnlockCustomizationColor(Slot slot, std::string paletteName, int partSkinId) {
    return UnlockCustomizationColor(slot, paletteName, partSkinId, PlayerSkinHelper::CharacterCustomizationData());
}

bool PlayerCustomizationData::UnlockCustomizationColor(Slot slot, std::string paletteName, int partSkinId,
                                                       const Colors& colors) {
    return IsValidColorPaletteName(slot, partSkinId, paletteName, colors) &&
           AddUnlockedColorName(slot, partSkinId, paletteName);
}

void PlayerCustomizationData::UnlockAllCustomization(const Colors& colors) {
    for (const auto& part : CustomizablePart::LoadAll()) UnlockCustomizationPart(part->Name(), part->type);
    if (!colors) return;
    for (const auto& element : colors->customizationElements) {
        for (const auto& skin : element->SkinElements()) {
            UnlockAllPalettes(element->playerColorCustomizationType, skin->skinId, colors);
        }
    }
}

void PlayerCustomizationData::UnlockHairAndBeardCustomization(const Colors& colors) {
    List<int> headSkinIds;
    for (const Ref<CustomizablePart>& part : CustomizablePart::LoadAll()) {
        if (part->type != PartType::Hair && part->type != PartType::Beard) continue;
        UnlockCustomizationPart(part->Name(), part->type);
        // "hrs_9002" and "brd_9002" put 9002 in the list once, so its Hed palettes are gone
        // through once. A part whose id does not parse is still unlocked, but without palettes.
        if (int skinId = -1; TryGetHeadColorSkinId(part->Name(), part->type, skinId)) headSkinIds.AddUnique(skinId);
    }
    for (const int skinId : headSkinIds) UnlockAllPalettes(Slot::Hed, skinId, colors);
}

bool PlayerCustomizationData::SuperUnlockBodyCustomization(std::string id, const Colors& colors,
                                                           const Ref<Item>& sourceItem) {
    int skinId = -1;
    // Parsing first means that an id without the body prefix and a number changes nothing.
    if (!TryParsePartSkinId(id, BODY_PREFIX, skinId)) return false;

    bool changed = UnlockCustomizationPart(id, PartType::Body);
    // With |= the call runs even when changed is already true, so no slot is skipped; || would
    // stop at the first success.
    for (const Slot slot : BodyColorCustomizationTypes) changed |= UnlockAllPalettes(slot, skinId, colors);
    // Raised once, after the body and its palettes are in the record, and not for a repeat that
    // gave nothing new.
    if (changed && sourceItem) OnCustomizationUnlocked(sourceItem);
    return changed;
}

int PlayerCustomizationData::CatchUpSuperUnlockedBodyPalettes(const Colors& colors) {
    int caughtUp = 0;
    // The loop walks the record's own list while SuperUnlockBodyCustomization runs. That holds
    // because each id is already in the list, so none is added to it. No item is passed, so no
    // event is raised, and a body with nothing left to gain is not counted.
    for (const std::string& id : GetUnlockedPartIds(PartType::Body)) {
        if (HasOriginalSuperUnlockedBodyPalettes(id, colors) && SuperUnlockBodyCustomization(id, colors)) ++caughtUp;
    }
    return caughtUp;
}

// A body qualifies when, in each slot that offers palettes, the named ones among the first three
// are unlocked. With five named palettes, indices 0, 1 and 2 are enough and the catch-up adds 3
// and 4; with two, both are needed.
bool PlayerCustomizationData::HasOriginalSuperUnlockedBodyPalettes(std::string_view id, const Colors& colors) const {
    int skinId = -1;
    if (!TryParsePartSkinId(id, BODY_PREFIX, skinId)) return false;

    bool hasPalettes = false;
    for (const Slot slot : BodyColorCustomizationTypes) {
        const List<std::string> names = PaletteNames(slot, skinId, colors);
        if (names.IsEmpty()) continue;
        const List<int> unlocked = GetUnlockedColorIndices(slot, skinId, colors);
        for (int i = 0; i < std::min(OriginalSuperUnlockPaletteCount, names.Count()); ++i) {
            if (!names[i].empty() && !unlocked.Contains(i)) return false;
        }
        // Without this, a body with no palettes in any slot would pass, since no slot was there to
        // refuse it.
        hasPalettes = true;
    }
    return hasPalettes;
}

const List<std::string>& PlayerCustomizationData::GetUnlockedPartIds(PartType type) const {
    const auto unlocked = FindUnlockedParts(type);
    return unlocked ? unlocked->unlockedIds : NOTHING_UNLOCKED;
}

const List<std::string>& PlayerCustomizationData::GetUnlockedColorNames(Slot slot, int partSkinId) const {
    const auto unlocked = FindUnlockedColors(slot, partSkinId);
    return unlocked ? unlocked->unlockedNames : NOTHING_UNLOCKED;
}

List<int> PlayerCustomizationData::GetUnlockedColorIndices(Slot slot, int partSkinId, const Colors& colors) const {
    const List<std::string> names = PaletteNames(slot, partSkinId, colors);
    const auto unlocked = FindUnlockedColors(slot, partSkinId);
    List<int> indices;
    for (int i = 0; unlocked && i < names.Count(); ++i) {
        // Both forms of unlock count. AddUnlockedColorName refuses empty names, so an unnamed
        // palette gets in by its index.
        if (unlocked->unlockedNames.Contains(names[i]) || unlocked->unlockedIndices.Contains(i)) indices.Add(i);
    }
    return indices;
}

bool PlayerCustomizationData::IsValidColorPaletteName(Slot slot, int partSkinId, std::string_view paletteName,
                                                      const Colors& colors) {
    // A skin id of -1 stands for one that could not be parsed. These cases fail quietly, while a
    // missing slot logs an error and an unknown skin a warning.
    if (partSkinId < 0 || paletteName.empty() || !colors) return false;
    const auto element = colors->FindElement(slot);
    if (!element) {
        Log::Error("Cannot find color customization element for type[{0}]", slot);
        return false;
    }
    const auto skin = element->GetSkinElement(partSkinId);
    return skin && skin->HasPaletteName(paletteName);
}

std::string PlayerCustomizationData::GetColorPaletteName(Slot slot, int partSkinId, int index, const Colors& colors) {
    if (partSkinId < 0 || index < 0) return {};
    const List<std::string> names = PaletteNames(slot, partSkinId, colors);
    return names.HasIndex(index) ? names[index] : "";
}

bool PlayerCustomizationData::TryParsePartSkinId(std::string_view id, std::string_view prefix, int& skinId) {
    if (id.starts_with(prefix) && Strings::TryParse(id.substr(prefix.size()), skinId)) return true;
    skinId = -1;
    return false;
}

bool PlayerCustomizationData::TryGetHeadColorSkinId(std::string_view partId, PartType type, int& skinId) {
    if (type == PartType::Hair) return TryParsePartSkinId(partId, "hrs_", skinId);
    if (type == PartType::Beard) return TryParsePartSkinId(partId, "brd_", skinId);
    skinId = -1;
    return false;
}

PartType PlayerCustomizationData::GetCustomizationPartTypeForColorCustomizationType(Slot slot) {
    switch (slot) {
        // The Hed colours follow the hair's skin, not the beard's.
        case Slot::Hed: return PartType::Hair;
        case Slot::Bdy1:
        case Slot::Bdy2:
        case Slot::Bdy3: return PartType::Body;
    }
    // CreateDefault goes through the values of Slot, so a new value needs a case here.
    throw ArgumentException(Format("No part is coloured by slot [{0}]", slot));
}

Ref<UnlockedCustomizationPartData> PlayerCustomizationData::FindUnlockedParts(PartType type) const {
    return unlockedCustomizationPartsData.Find([&](const auto& entry) { return entry->type == type; });
}

Ref<UnlockedColorCustomizationData> PlayerCustomizationData::FindUnlockedColors(Slot slot, int partSkinId) const {
    return unlockedColorCustomizationData.Find(
        [&](const auto& entry) { return entry->type == slot && entry->partSkinId == partSkinId; });
}

bool PlayerCustomizationData::AddUnlockedPartId(std::string id, PartType type) {
    auto unlocked = FindUnlockedParts(type);
    if (!unlocked) {
        unlocked = New<UnlockedCustomizationPartData>();
        unlocked->type = type;
        unlockedCustomizationPartsData.Add(unlocked);
    }
    return unlocked->unlockedIds.AddUnique(std::move(id));
}

bool PlayerCustomizationData::AddUnlockedColorName(Slot slot, int partSkinId, std::string paletteName) {
    // Tested before the entry is made, so an empty name leaves no empty entry behind.
    if (paletteName.empty()) return false;
    auto unlocked = FindUnlockedColors(slot, partSkinId);
    if (!unlocked) {
        unlocked = New<UnlockedColorCustomizationData>();
        unlocked->type = slot;
        unlocked->partSkinId = partSkinId;
        unlockedColorCustomizationData.Add(unlocked);
    }
    if (!unlocked->unlockedNames.AddUnique(std::move(paletteName))) return false;
    unlocked->unlockedNames.Sort();
    return true;
}

bool PlayerCustomizationData::UnlockAllPalettes(Slot slot, int partSkinId, const Colors& colors) {
    if (partSkinId < 0) return false;
    bool changed = false;
    for (const std::string& name : PaletteNames(slot, partSkinId, colors)) {
        changed |= AddUnlockedColorName(slot, partSkinId, name);
    }
    return changed;
}

}  // namespace hollowmere
