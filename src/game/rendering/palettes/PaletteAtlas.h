#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace engine {
class Texture;
}

namespace hollowmere {

// One texture in which every row is a named palette, starting at the left edge. Row 0 is the bottom one.
class PaletteAtlas : public Asset {
public:
    static constexpr const char* AssetPath = "Assets/GFX/MainCharacter/Palettes/PaletteAtlas.asset";
    static constexpr int AtlasWidth = 32;  // pixels

    struct Entry {
        std::string paletteName;
        int row = 0;
        int width = 0;  // colours
    };

    Ref<Texture> atlas;
    List<Entry> entries;

    const OrderedMap<std::string, Entry>& Lookup();
    void RebuildLookup();
    bool TryGetEntry(std::string_view name, Entry& entry);
    bool TryGetWidth(std::string_view name, int& width);
    // For swatches.
    bool TryGetRowColors32(std::string_view name, List<Color32>& colors);
    bool TryCopyRow(std::string_view name, List<Color>& destination, int destinationIndex);
    bool CanRead(std::string_view sourcePaletteName, const List<std::string>& paletteNames);

protected:
    void OnEnable() override { lookup.reset(); }

private:
    REFLECTED(PaletteAtlas);

    std::optional<OrderedMap<std::string, Entry>> lookup;
};

}  // namespace hollowmere
