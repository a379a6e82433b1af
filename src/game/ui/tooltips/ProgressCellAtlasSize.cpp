#include "game/ui/tooltips/ProgressCellAtlasSize.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace hollowmere {
namespace {

// What the cell grid material reads: the bar's width and height in pixels, its number of cells and the lone cell's
// offset; and where the strip of cell looks lies on its texture.
const ShaderProperty GRID_SIZE("_CellGridSize");
const ShaderProperty STRIP_UV("_CellStripUv");

}  // namespace

// An animation that sets the count hands it on at once.
REFLECT(ProgressCellAtlasSize, UIBehaviour) {
    FIELD(cellCount);
    AFTER_FIELD_SET(HandSizeToMaterial);
}

void ProgressCellAtlasSize::SetCellCount(int count) {
    if (count == cellCount) return;
    cellCount = count;
    HandSizeToMaterial();
}

void ProgressCellAtlasSize::OnEnable() {
    UIBehaviour::OnEnable();
    HandSizeToMaterial();
    const Ref<Image> image = GetComponent<Image>();
    if (!image) return;
    image->OnMeshBuilt.Add(this, &ProgressCellAtlasSize::HandStripToMaterial);
    // Its mesh may have been built while this was off; then the strip already has its place.
    if (const Ref<Sprite> strip = image->GetSprite(); strip && strip->IsOnTexture()) HandStripToMaterial();
}

void ProgressCellAtlasSize::OnDisable() {
    if (const Ref<Image> image = GetComponent<Image>())
        image->OnMeshBuilt.Remove(this, &ProgressCellAtlasSize::HandStripToMaterial);
    UIBehaviour::OnDisable();
}

void ProgressCellAtlasSize::OnRectChanged() {
    UIBehaviour::OnRectChanged();
    HandSizeToMaterial();
}

void ProgressCellAtlasSize::HandSizeToMaterial() {
    const Ref<Image> image = GetComponent<Image>();
    if (!image || !GetRectTransform()) return;
    const Rect area = GetRectTransform()->GetRect();
    const float singleCellOffset = cellCount == 1 ? SINGLE_CELL_X_OFFSET_PX : 0.0f;
    image->SetMaterialValue(GRID_SIZE,
                            Vector4(area.width, area.height, static_cast<float>(cellCount), singleCellOffset));
}

// Asked only once the image is about to be drawn, since asking for the strip's place puts it onto an atlas page.
void ProgressCellAtlasSize::HandStripToMaterial() {
    const Ref<Image> image = GetComponent<Image>();
    if (!image) return;
    if (const Ref<Sprite> strip = image->GetSprite()) {
        const Rect uv = strip->UvRect();
        image->SetMaterialValue(STRIP_UV, Vector4(uv.x, uv.y, uv.width, uv.height));
    }
}

}  // namespace hollowmere
