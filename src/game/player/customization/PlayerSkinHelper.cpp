/*
 * Turns a customization record into the look that the player wears and into the palette that
 * recolours it. ApplySkin builds a preset from the record's part ids and hands it to the player's
 * view; ApplyPlayerColorsByData combines one palette per colour slot, picked by the skins of the
 * preset that is shown. The skin therefore has to be applied before the colours. The current,
 * default and armour presets are kept for one run, and the armour methods mix them so that the
 * player's own head can show above the armour.
 */
#include "game/player/customization/PlayerSkinHelper.h"

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/player/customization/ArmorPresetData.h"
#include "game/player/customization/CustomizablePart.h"
#include "game/player/customization/PlayerColorCustomizationData.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/rendering/palettes/ColorReplacePalette.h"
#include "game/rendering/palettes/PaletteReplaceHelper.h"

namespace hollowmere {

const List<PlayerCustomizationPartData>& PlayerSkinHelper::DefaultCustomizationParts() {
    // CreateDefault fills a new record from these, and ChosenPartId falls back on them, so each id
    // has to name a part that can be loaded: if one does not load, GetPresetForCustomizationData
    // gives no preset.
    static const List<PlayerCustomizationPartData> parts{
        {"bdy_9003", CustomizablePartType::Body},
        {"arm_9003", CustomizablePartType::Arms},
        {"hrs_9002", CustomizablePartType::Hair},
        {"brd_9002", CustomizablePartType::Beard},
    };
    return parts;
}

Ref<PlayerColorCustomizationData> PlayerSkinHelper::CharacterCustomizationData() {
    // Needs a player controller. ApplyPlayerColorsByData and ApplyArmorColorsByIndex, which may
    // run without one, test for it and ask it directly.
    return MainGame::GetPlayerController()->CharacterCustomizationData();
}

Ref<PlayerCustomizationData> PlayerSkinHelper::PlayerStandardCustomizationData() {
    // Built on the first call, with the colour data that the player has then, and shared by later
    // callers; PlayerCustomizationData::Copy gives a record of one's own to change.
    static const Ref<PlayerCustomizationData> standard = PlayerCustomizationData::CreateDefault();
    return standard;
}

namespace {

// The looks of one run: loaded assets, which go when the run stops. A later run loads its own.
struct RunLooks {
    Ref<SkinPresetHM2> current;  // the look that the player wears now; none until the first one is applied
    // The optional tells a preset not yet asked for from one whose load failed: the first is
    // empty, the second holds none.
    std::optional<Ref<SkinPresetHM2>> standard;
    std::optional<Ref<SkinPresetHM2>> armor;
};

RunLooks& Looks() {
    static RunLooks looks;
    // A static initializer runs once, so the handler is added on the first call and serves later
    // runs too. Assigning {} drops the references and empties the optionals, which makes
    // LoadedOnce load again.
    [[maybe_unused]] static const bool isListening = [] {
        Application::OnStopped.Add(Unowned, [] { looks = {}; });
        return true;
    }();
    return looks;
}

Ref<SkinPresetHM2>& Current() { return Looks().current; }

// Loaded once a run, even when the load fails.
Ref<SkinPresetHM2> LoadedOnce(std::optional<Ref<SkinPresetHM2>>& preset, std::string_view id) {
    if (!preset) preset = SkinPresetHM2::LoadAsset(id);
    return *preset;
}

// A part that wears only the skin of the given one, recoloured by the player's palette.
Ref<SkinPresetPartHM2> PaletteColoredPart(const Ref<SkinPresetPartHM2>& loaded) {
    // A new part, so that the loaded asset keeps its own colour settings.
    const Ref<SkinPresetPartHM2> part = New<SkinPresetPartHM2>();
    part->id = loaded->id;
    part->colorReplaceType = ColorReplaceType::USE_PALETTE_COLOR_REPLACE;
    return part;
}

// A record that never chose a part, as one made before customization, wears the standard one.
std::string ChosenPartId(const Ref<PlayerCustomizationData>& customization, CustomizablePartType type) {
    for (const PlayerCustomizationPartData& part : customization->customizationPartsData) {
        if (part.type == type) return part.id;
    }
    for (const PlayerCustomizationPartData& part : PlayerSkinHelper::DefaultCustomizationParts()) {
        if (part.type == type) return part.id;
    }
    return {};
}

Ref<PlayerView> PlayerViewOrNone() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    return player ? player->View() : nullptr;
}

bool IsBuilt(const Ref<ColorReplacePalette>& palette) { return palette && palette->palette; }

// A helmet hides the hair, the beard and the head, so without one the armour colours only the clothes.
List<CustomizablePartType> ArmorPartTypes(const ArmorPresetData& armor, bool includeHead) {
    List<CustomizablePartType> types = armor.affectedPartTypes;
    if (includeHead) return types;
    // Body, Arms, Hair and Beard, for example, come down to Body and Arms. Types are taken out,
    // not added, so armour that does not colour the arms still leaves them alone.
    types.RemoveAll([](CustomizablePartType type) {
        return type != CustomizablePartType::Body && type != CustomizablePartType::Arms;
    });
    return types;
}

}  // namespace

Ref<SkinPresetHM2> PlayerSkinHelper::CurrentPreset() { return Current(); }

Ref<SkinPresetHM2> PlayerSkinHelper::DefaultPreset() { return LoadedOnce(Looks().standard, DEFAULT_PRESET_ID); }

Ref<SkinPresetHM2> PlayerSkinHelper::ArmorPreset() { return LoadedOnce(Looks().armor, ARMOR_PRESET_ID); }

namespace {

int PartId(const Ref<SkinPresetPartHM2>& part) { return part ? part->id : 0; }

// Whether the armour puts something of its own over the keeper's head, rather than the default look's hat and beard.
bool HasHelmetOfItsOwn(const Ref<SkinPresetHM2>& armor, const Ref<SkinPresetHM2>& standard) {
    // No armour means no helmet. With armour but no default look there is nothing to compare, and
    // the armour counts as having one.
    if (!armor || !standard) return static_cast<bool>(armor);
    return PartId(armor->head) != PartId(standard->head) || PartId(armor->hairstyle) != PartId(standard->hairstyle) ||
           PartId(armor->beard) != PartId(standard->beard);
}

}  // namespace

Ref<SkinPresetHM2> PlayerSkinHelper::GetArmorPreset(bool withHelmet) {
    // When the armour's head, hair and beard have the default look's ids, wearing them would put
    // the default hair in place of the player's, so the assembled look is used instead.
    if (withHelmet && HasHelmetOfItsOwn(ArmorPreset(), DefaultPreset())) return ArmorPreset();
    return GetArmorNoHelmetPreset();
}

// The armour's body and arms under the player's own head, hair and beard; made anew on every call.
Ref<SkinPresetHM2> PlayerSkinHelper::GetArmorNoHelmetPreset() {
    // One object serves all calls and gets new parts each time, so a preset returned earlier shows
    // the latest parts too.
    static const Ref<SkinPresetHM2> preset = New<SkinPresetHM2>();
    const Ref<SkinPresetHM2> base = CurrentPreset() ? CurrentPreset() : DefaultPreset();
    const Ref<SkinPresetHM2> armor = ArmorPreset();
    preset->isPlayerPreset = true;
    preset->body = CopyPart(armor ? armor->body : nullptr);
    preset->arms = CopyPart(armor ? armor->arms : nullptr);
    preset->head = CopyPart(base ? base->head : nullptr);
    preset->hairstyle = CopyPart(base ? base->hairstyle : nullptr);
    preset->beard = CopyPart(base ? base->beard : nullptr);
    return preset;
}

// The result is a part even for none, left at its defaults. Changing the copy's fields does not
// reach the source, though both refer to the same palette texture.
Ref<SkinPresetPartHM2> PlayerSkinHelper::CopyPart(const Ref<SkinPresetPartHM2>& part) {
    const Ref<SkinPresetPartHM2> copy = New<SkinPresetPartHM2>();
    if (!part) return copy;
    copy->id = part->id;
    copy->color = part->color;
    copy->hue = part->hue;
    copy->saturation = part->saturation;
    copy->velocity = part->velocity;
    copy->palette = part->palette;
    copy->colorReplaceType = part->colorReplaceType;
    return copy;
}

Ref<SkinPresetPartHM2> PlayerSkinHelper::LoadSkinPresetPart(std::string_view partId) {
    const Ref<CustomizablePart> part = LoadCustomizablePart(partId);
    if (part) return part->skinPart;
    Log::Error(Format("Couldn't load skin preset part: {}", partId));
    return {};
}

Ref<CustomizablePart> PlayerSkinHelper::LoadCustomizablePart(std::string_view partId) {
    return Assets::Load<CustomizablePart>(Format("Assets/AddressableAssets/PlayerSkinParts/{0}.asset", partId));
}

// The head stays the default preset's own part, shared with it.
Ref<SkinPresetHM2> PlayerSkinHelper::GetPresetForCustomizationData(const Ref<PlayerCustomizationData>& customization) {
    const Ref<SkinPresetPartHM2> body = LoadSkinPresetPart(ChosenPartId(customization, CustomizablePartType::Body));
    const Ref<SkinPresetPartHM2> arms = LoadSkinPresetPart(ChosenPartId(customization, CustomizablePartType::Arms));
    const Ref<SkinPresetPartHM2> hair = LoadSkinPresetPart(ChosenPartId(customization, CustomizablePartType::Hair));
    const Ref<SkinPresetPartHM2> beard = LoadSkinPresetPart(ChosenPartId(customization, CustomizablePartType::Beard));
    // The four are asked for before this test, so each part that fails to load logs its own error.
    // Going on with fewer would dress the player in an incomplete look.
    if (!body || !arms || !hair || !beard) return {};
    const Ref<SkinPresetHM2> preset = New<SkinPresetHM2>();
    preset->head = DefaultPreset() ? DefaultPreset()->head : nullptr;
    preset->isPlayerPreset = true;
    preset->body = PaletteColoredPart(body);
    preset->arms = PaletteColoredPart(arms);
    preset->hairstyle = PaletteColoredPart(hair);
    preset->beard = PaletteColoredPart(beard);
    return preset;
}

// A part that cannot be loaded leaves the player in the look that it had.
void PlayerSkinHelper::ApplySkin(const Ref<PlayerCustomizationData>& customization, bool onlyCustomizationCharacter) {
    const Ref<SkinPresetHM2> preset = GetPresetForCustomizationData(customization);
    if (!preset) return;
    // A look tried on the preview is no look of the player's until it is applied to him.
    if (!onlyCustomizationCharacter) Current() = preset;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (player && player->View()) player->View()->SetPlayerPreset(preset, onlyCustomizationCharacter);
}

// A player without a colour asset keeps the colours its sprites are drawn in.
void PlayerSkinHelper::ApplyPlayerColorsByData(const Ref<PlayerCustomizationData>& customization,
                                               bool onlyCustomizationCharacter) {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<PlayerColorCustomizationData> colors = player ? player->CharacterCustomizationData() : nullptr;
    if (!colors) return;
    // The preview can wear other skins than the player, and palettes go by skin, so the ids must
    // come from the preset shown there.
    const Ref<SkinPresetHM2> preset = onlyCustomizationCharacter ? PreviewPreset() : CurrentPreset();
    ApplyPlayerColors(GetColorReplacementPalette(customization, preset), colors->affectedPartTypes,
                      onlyCustomizationCharacter);
}

Ref<SkinPresetHM2> PlayerSkinHelper::PreviewPreset() {
    const Ref<PlayerView> view = PlayerViewOrNone();
    const Ref<PlayerAnimation> preview = view ? view->CustomizationCharacter() : nullptr;
    // A preview that is absent or not dressed yet takes the player's look.
    return preview && preview->SkinPreset() ? preview->SkinPreset() : CurrentPreset();
}

Ref<ColorReplacePalette> PlayerSkinHelper::GetColorReplacementPalette(
    const Ref<PlayerCustomizationData>& customization) {
    return GetColorReplacementPalette(customization, CurrentPreset());
}

Ref<ColorReplacePalette> PlayerSkinHelper::GetColorReplacementPalette(const Ref<PlayerCustomizationData>& customization,
                                                                      const Ref<SkinPresetHM2>& preset) {
    const Ref<PlayerColorCustomizationData> colors = CharacterCustomizationData();
    if (!colors || !customization) return {};
    List<std::string> names;
    List<Ref<Texture>> textures;
    // The two lists stay in step, one entry per element in the asset's order. For skin 9003 and
    // index 2, a slot adds the name and texture of its third palette, or the element's fallbacks.
    for (const Ref<PlayerColorCustomizationElementData>& element : colors->customizationElements) {
        const PlayerColorCustomizationType slot = element->playerColorCustomizationType;
        // Skin 0 stands in for a missing preset; if the element has no such skin, its fallbacks
        // supply the palette.
        const int skin = preset ? preset->GetSkinPresetPartId(slot) : 0;
        const int index = std::max(0, customization->GetColorCustomizationIndexByType(slot));
        names.Add(element->GetPaletteName(index, skin));
        textures.Add(element->GetPaletteByIndex(index, skin));
    }
    return PaletteReplaceHelper::CombinePalettes(colors->paletteAtlas, names, colors->ResolvedSourcePaletteName(),
                                                 textures, colors->sourcePalette);
}

void PlayerSkinHelper::ApplyPlayerColors(const Ref<ColorReplacePalette>& palette,
                                         const List<CustomizablePartType>& partTypes, bool onlyCustomizationCharacter) {
    // Returning here leaves the player in the colours he had. GetColorReplacementPalette gives
    // none without colour data or a record, which also ends here.
    if (!IsBuilt(palette)) {
        Log::Error("Player color palette was not built.");
        return;
    }
    if (const Ref<PlayerView> view = PlayerViewOrNone())
        view->ApplyPlayerColors(palette->palette, partTypes, onlyCustomizationCharacter);
}

int PlayerSkinHelper::GetSavedColorPaletteIndex(PlayerColorCustomizationType slot,
                                                const Ref<PlayerCustomizationData>& customization) {
    return customization->GetColorCustomizationIndexByType(slot);
}

// Armour without colour data is worn in the colours it is drawn in.
void PlayerSkinHelper::ApplyArmorColorsByIndex(int index, bool includeHead) {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<PlayerColorCustomizationData> colors = player ? player->CharacterCustomizationData() : nullptr;
    const Ref<ArmorPresetData> armor = colors ? colors->armorPresetData : nullptr;
    if (!armor) return;
    const Ref<ColorReplacePalette> palette = armor->GetColorReplacePalette(index);
    if (!IsBuilt(palette)) {
        Log::Error("Armor color palette was not built.");
        return;
    }
    const Ref<SkinPresetHM2> armorPreset = ArmorPreset();
    const Ref<SkinPresetHM2> current = CurrentPreset();
    // With the head shown, the armour's hair takes over the current look's colouring. This writes
    // to the run's loaded armour preset, which GetArmorPreset can also return, so it lasts beyond
    // this call.
    if (includeHead && armorPreset && armorPreset->hairstyle && current && current->hairstyle) {
        armorPreset->hairstyle->palette = current->hairstyle->palette;
        armorPreset->hairstyle->colorReplaceType = current->hairstyle->colorReplaceType;
    }
    const Ref<PlayerView> view = PlayerViewOrNone();
    if (!view || !view->GetPlayerAnimation()) return;
    // Without the head, the assembled look brings the player's own hair with its palette, and
    // ArmorPartTypes keeps the armour's colours off it.
    const Ref<SkinPresetHM2> shown = includeHead ? armorPreset : GetArmorNoHelmetPreset();
    view->GetPlayerAnimation()->ApplyPlayerColors(palette->palette, ArmorPartTypes(*armor, includeHead), shown);
}

}  // namespace hollowmere
