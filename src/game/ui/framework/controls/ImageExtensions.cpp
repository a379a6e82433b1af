/*
 * Recolours an image by giving it a copy of its material with the colour set, and keeps each copy
 * for later images of the same source and colour. A copy maps back to the number of its source, so
 * recolouring an image again starts from the source and not from a copy of a copy.
 */
#include "game/ui/framework/controls/ImageExtensions.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace hollowmere {

namespace {

// Sources are numbered as they are met; a copy has the number of its source.
List<Ref<Material>> sourceById;
OrderedMap<Ref<Material>, int> sourceIdByCachedMaterial;
OrderedMap<int64_t, Ref<Material>> sharedBySourceAndColor;

int SourceIdOf(const Ref<Material>& material) {
    const int* known = sourceIdByCachedMaterial.Find(material);
    if (known && sourceById[*known]) return *known;
    sourceById.AddUnique(material);
    return sourceById.IndexOf(material);
}

uint32_t ToByte(float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); }

}  // namespace

REFLECT(ImageColors, Asset) {
    FIELD(normalColor);
    FIELD(highlightedColorMouse);
}

int ImageExtensions::PackColor(Color color) {
    return static_cast<int>(ToByte(color.r) | ToByte(color.g) << 8 | ToByte(color.b) << 16 | ToByte(color.a) << 24);
}

int64_t ImageExtensions::Key(int sourceId, int colorKey) {
    // The unsigned cast stops sign extension: opaque white packs to -1, which would otherwise
    // overwrite the source number. Source 2 with white gives 0x2FFFFFFFF.
    return static_cast<int64_t>(sourceId) << 32 | static_cast<uint32_t>(colorKey);
}

void ImageExtensions::BlueColorReplace(const Ref<Image>& image, Color color) {
    if (!image || !image->GetMaterial()) return;
    const int sourceId = SourceIdOf(image->GetMaterial());
    // Colours that round to the same bytes share one copy, which holds the first of them.
    Ref<Material>& shared = sharedBySourceAndColor.GetOrAdd(Key(sourceId, PackColor(color)));
    if (!shared) {
        shared = sourceById[sourceId]->Copy();
        shared->SetColor("_Color", color);
        sourceIdByCachedMaterial.Set(shared, sourceId);
    }
    image->SetMaterial(shared);
}

}  // namespace hollowmere
