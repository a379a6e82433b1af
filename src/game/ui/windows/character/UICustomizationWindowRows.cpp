/*
 * Fills the switcher rows for parts and colours and carries each choice into the look being
 * edited. A row counts its options from zero over what is unlocked, while the look stores part ids
 * and palette indices, so each change handler reads the unlocked list anew and translates the
 * option through it. Part choices then go to SetCustomizationParts, and colour choices to
 * SetColorPaletteByIndex, which also recolours the character. A row with fewer than two options
 * cannot be switched.
 */
#include "engine/render/Texture.h"
#include "game/player/customization/CustomizablePart.h"
#include "game/player/customization/PlayerColorCustomizationData.h"
#include "game/player/customization/PlayerCustomizationData.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/rendering/palettes/ColorReplacePalette.h"
#include "game/rendering/palettes/PaletteAtlas.h"
#include "game/ui/windows/character/UICharacterOptionSwitcher.h"
#include "game/ui/windows/character/UICustomizationWindow.h"

namespace hollowmere {

namespace {

// "1/3", "2/3" and "3/3" for three options.
List<std::string> NumberedOptions(int count) {
    List<std::string> texts;
    for (int option = 1; option <= count; ++option) texts.Add(Format("{0}/{1}", option, count));
    return texts;
}

// Finds the palettes belonging to the skin now worn in the slot's part, so the answer changes when
// the part does. Null when there is no colour data or no element for the slot. The customization
// passed in must not be null.
Ref<PlayerColorCustomizationSkinElementData> SkinElementFor(PlayerColorCustomizationType slot,
                                                            const Ref<PlayerCustomizationData>& customization) {
    const Ref<PlayerColorCustomizationData> colors = PlayerSkinHelper::CharacterCustomizationData();
    const Ref<PlayerColorCustomizationElementData> element = colors ? colors->FindElement(slot) : nullptr;
    if (!element) return nullptr;
    return element->GetSkinElement(customization->GetPartSkinIdForColorCustomizationType(slot));
}

}  // namespace

// Part rows

void UICustomizationWindow::InitPartSwitchButton(const Ref<UICharacterOptionSwitcher>& row,
                                                 const List<PartType>& types) {
    if (!row || types.IsEmpty()) return;
    // The first type leads: its unlocked parts make up the options, and the other types follow it
    // by pairing.
    const List<Ref<CustomizablePart>> unlocked = GetUnlockedCustomizablePartsForType(types[0]);
    row->SetIsInteractable(unlocked.Count() >= 2);
    if (unlocked.IsEmpty()) {
        row->SetSprite(nonInteractableSwitcherImage);
        return;
    }
    // The types are captured by value, since the handler runs long after the caller's list may be
    // gone.
    row->Initialize({this, [this, types](int option) { OnPartOptionChanged(types, option); }},
                    NumberedOptions(unlocked.Count()), GetIndexOfPart(unlocked, types[0]), false);
}

void UICustomizationWindow::OnPartOptionChanged(const List<PartType>& types, int option) {
    const List<Ref<CustomizablePart>> unlocked = GetUnlockedCustomizablePartsForType(types[0]);
    // The list has just been read again and may be shorter than the one the row was filled from,
    // so an option beyond its end is dropped.
    if (option < 0 || option >= unlocked.Count()) return;
    const std::string id = unlocked[option]->Name();
    List<PlayerCustomizationPartData> parts;
    // For two types, option 1 takes the id of the second unlocked part of the first type and adds
    // one entry per type, each with the id paired to it. Both are then set in one call, so the
    // pair changes together.
    for (const PartType type : types.Items()) parts.Add({GetPairedCustomizationPartId(id, types[0], type), type});
    SetCustomizationParts(parts);
}

// Colour rows

void UICustomizationWindow::InitColorSwitchButtons() {
    InitColorSwitchButton(hedColorSwitch, ColorSlot::Hed);
    InitColorSwitchButton(bdy1ColorSwitch, ColorSlot::Bdy1);
    InitColorSwitchButton(bdy2ColorSwitch, ColorSlot::Bdy2);
    InitColorSwitchButton(bdy3ColorSwitch, ColorSlot::Bdy3);
}

// The palettes unlocked for the slot's current skin that the skin really has.
List<int> UICustomizationWindow::UnlockedPaletteIndices(ColorSlot slot) const {
    const Ref<PlayerColorCustomizationSkinElementData> skin = SkinElementFor(slot, newCustomizationData);
    if (!skin || skin->PaletteCount() == 0) return {};
    const int skinId = newCustomizationData->GetPartSkinIdForColorCustomizationType(slot);
    List<int> indices =
        newCustomizationData->GetUnlockedColorIndices(slot, skinId, PlayerSkinHelper::CharacterCustomizationData());
    // An index has to be a position among the skin's own palettes. With 3 palettes, unlocked
    // indices 0, 2 and 5 are cut down to 0 and 2.
    indices.RemoveAll([&](int index) { return index < 0 || index >= skin->PaletteCount(); });
    return indices;
}

// The row must not be null; InitColorSwitchButton has checked it by then.
void UICustomizationWindow::MarkNothingToOffer(const Ref<UICharacterOptionSwitcher>& row) {
    row->SetIsInteractable(false);
    row->SetSprite(nonInteractableSwitcherImage);
}

void UICustomizationWindow::InitColorSwitchButton(const Ref<UICharacterOptionSwitcher>& row, ColorSlot slot) {
    if (!row) return;
    const List<int> indices = UnlockedPaletteIndices(slot);
    if (indices.IsEmpty()) {
        MarkNothingToOffer(row);
        return;
    }
    row->SetIsInteractable(indices.Count() >= 2);
    // The option is a position in the list, not a palette index. With indices 0, 2 and 5 and
    // palette 2 stored, the option is 1 and the row reads "2/3".
    int option = indices.IndexOf(newCustomizationData->GetColorCustomizationIndexByType(slot));
    // A stored palette that is not on offer, as can happen after a change of skin, gives way to
    // the first one offered. This changes only the data; the character is not recoloured here.
    if (option < 0) {
        newCustomizationData->SetColorCustomizationIndexForType(slot, indices[0]);
        option = 0;
    }
    row->SetColorImage(GetPaletteSwatch(indices[option], slot));
    // The row is captured weakly so that its own handler does not keep it alive;
    // OnColorOptionChanged therefore checks it before use.
    row->Initialize({this, [this, row = Weak<UICharacterOptionSwitcher>(row),
                            slot](int changed) { OnColorOptionChanged(row, slot, changed); }},
                    NumberedOptions(indices.Count()), option, false);
}

void UICustomizationWindow::OnColorOptionChanged(const Ref<UICharacterOptionSwitcher>& row, ColorSlot slot,
                                                 int option) {
    const List<int> indices = UnlockedPaletteIndices(slot);
    if (option < 0 || option >= indices.Count()) return;
    SetColorPaletteByIndex(indices[option], slot);
    if (row) row->SetColorImage(GetPaletteSwatch(indices[option], slot));
}

// The index is stored first because the replacement palette is then worked out from the
// customization data. The range is not checked here: OnColorOptionChanged passes an index taken
// from UnlockedPaletteIndices.
void UICustomizationWindow::SetColorPaletteByIndex(int index, ColorSlot type) {
    newCustomizationData->SetColorCustomizationIndexForType(type, index);
    Log::Message("#customize# apply index:[{0}] for color type:[{1}]", index, type);
    const Ref<ColorReplacePalette> palette =
        PlayerSkinHelper::GetColorReplacementPalette(newCustomizationData, PlayerSkinHelper::PreviewPreset());
    const Ref<PlayerColorCustomizationData> colors = PlayerSkinHelper::CharacterCustomizationData();
    if (palette && palette->palette && colors)
        PlayerSkinHelper::ApplyPlayerColors(palette, colors->affectedPartTypes, true);
}

// Looks for the palette's row in the atlas by name, and copies the pixels of the palette's own
// texture when the atlas has none. The list is empty when neither is found.
List<Color32> UICustomizationWindow::GetPaletteSwatch(int index, ColorSlot type) const {
    const Ref<PlayerColorCustomizationSkinElementData> skin = SkinElementFor(type, newCustomizationData);
    if (!skin) return {};
    const std::string name = skin->GetPaletteName(index);
    const Ref<PlayerColorCustomizationData> colors = PlayerSkinHelper::CharacterCustomizationData();
    List<Color32> swatch;
    if (colors && colors->paletteAtlas && colors->paletteAtlas->TryGetRowColors32(name, swatch)) return swatch;
    const Ref<Texture> texture = skin->GetPaletteByIndex(index);
    if (!texture) return {};
    for (const Color32& pixel : texture->GetPicture().pixels) swatch.Add(pixel);
    return swatch;
}

}  // namespace hollowmere
