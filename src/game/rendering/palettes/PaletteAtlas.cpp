/*
 * Finds palette rows by name through an index that is built on the first lookup and dropped when
 * the asset is enabled. The index holds copies of the entries, so a change to the list is seen
 * only after RebuildLookup. Colours are read from the texture on each call.
 */
#include "game/rendering/palettes/PaletteAtlas.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"

namespace hollowmere {

REFLECT(PaletteAtlas::Entry) {
    FIELD(paletteName);
    FIELD(row);
    FIELD(width);
}

REFLECT(PaletteAtlas, Asset) {
    FIELD(atlas);
    FIELD(entries);
}

const OrderedMap<std::string, PaletteAtlas::Entry>& PaletteAtlas::Lookup() {
    if (!lookup) RebuildLookup();
    return *lookup;
}

// A later entry of the same name wins.
void PaletteAtlas::RebuildLookup() {
    lookup.emplace();
    for (const Entry& entry : entries) {
        if (!entry.paletteName.empty()) lookup->Set(entry.paletteName, entry);
    }
}

bool PaletteAtlas::TryGetEntry(std::string_view name, Entry& entry) {
    return !name.empty() && Lookup().TryGet(name, entry);
}

// An unknown name sets width to 0, so a caller may add widths up without testing the result.
bool PaletteAtlas::TryGetWidth(std::string_view name, int& width) {
    Entry entry;
    const bool found = TryGetEntry(name, entry);
    width = found ? entry.width : 0;
    return found;
}

bool PaletteAtlas::TryGetRowColors32(std::string_view name, List<Color32>& colors) {
    Entry entry;
    if (!TryGetEntry(name, entry) || !atlas) return false;
    const Picture& picture = atlas->GetPicture();
    const int atlasWidth = picture.width;
    // The pixels form one run of rows: in a picture 32 wide, row 2 starts at index 64 and needs at
    // least 96 pixels.
    const bool inRange = entry.row >= 0 && entry.width > 0 && entry.width <= atlasWidth &&
                         static_cast<int>(picture.pixels.size()) >= atlasWidth * (entry.row + 1);
    if (!inRange) {
        Log::Error("Palette atlas row is out of range for [{0}] row {1}.", name, entry.row);
        return false;
    }
    colors.Clear();
    for (int x = 0; x < entry.width; ++x) colors.Add(picture.pixels[atlasWidth * entry.row + x]);
    return true;
}

bool PaletteAtlas::TryCopyRow(std::string_view name, List<Color>& destination, int destinationIndex) {
    Entry entry;
    if (!TryGetEntry(name, entry) || !atlas || destinationIndex < 0) return false;
    // The list is not grown here, so the caller sizes it beforehand: 8 colours written at index 4
    // need a count of at least 12.
    if (destination.Count() < destinationIndex + entry.width) return false;
    for (int x = 0; x < entry.width; ++x) destination[destinationIndex + x] = atlas->GetPixel(x, entry.row);
    return true;
}

// True means that the names resolve, not that their rows lie within the texture.
bool PaletteAtlas::CanRead(std::string_view sourcePaletteName, const List<std::string>& paletteNames) {
    if (!atlas || sourcePaletteName.empty() || paletteNames.IsEmpty()) return false;
    Entry entry;
    if (!TryGetEntry(sourcePaletteName, entry)) return false;
    return paletteNames.All([&](const std::string& name) { return TryGetEntry(name, entry); });
}

}  // namespace hollowmere
