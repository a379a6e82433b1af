/*
 * Turns the classified cells of a build grid into pixels of two data textures for the grid shader,
 * and places pooled views for covered areas and buff reach. Draw returns the previous views to
 * their pools, encodes the cells into colour buffers kept in memory, then uploads them.
 * UpdateSelection later rewrites just the red channel of the selection buffer, so it has an effect
 * only after a Draw has filled that buffer. Init has to run first because it creates the pools;
 * without them the views are skipped while the textures are still drawn.
 */
#include "game/building/BuildGrid3D.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildConsts.h"
#include "game/building/BuildController.h"
#include "game/foundation/Pool.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

constexpr int GRID_SIDE = BuildGridData::GRID_SIDE;
// The first cell's pixel on both axes, chosen so that the grid sits in the middle of the texture:
// cell HALF_RANGE_SCAN_GRIDS_COUNT lands on pixel HALF_TEXTURE_SIZE, which is 256.
constexpr int GRID_ORIGIN_PIXEL = BuildGrid3D::HALF_TEXTURE_SIZE - BuildGridData::HALF_RANGE_SCAN_GRIDS_COUNT;
constexpr int POOL_AHEAD = 5;
const ShaderProperty DATA_TEX("_DataTex");
const ShaderProperty SELECTION_TEX("_SelectionTex");
const ShaderProperty OBJECT_SCALE("_ObjectScale");
const ShaderProperty BUILD_MODE("_BuildMode");

// Channel values are tenths, as the grid shader reads them.
uint8_t Tenths(int count) { return static_cast<uint8_t>(Math::RoundToInt(count * 0.1 * 255)); }

Ref<Texture> MakeDataTexture(int side) {
    // Each texel packs flags as a number, so blending two neighbours would give a value that
    // stands for other flags. Point filtering prevents that, and clamping keeps opposite edges
    // from bleeding into each other.
    const Ref<Texture> texture = New<Texture>(side, side, Color32(0, 0, 0, 0));
    texture->filterMode = FilterMode::Point;
    texture->wrapMode = WrapMode::Clamp;
    return texture;
}

void Upload(const Ref<Texture>& texture, const std::vector<Color32>& pixels, int side) {
    Picture picture(side, side);
    // The pixels are copied, so the caller's buffer stays intact for later partial updates. It
    // must hold side * side entries.
    picture.pixels = pixels;
    texture->SetPicture(std::move(picture));
}

}  // namespace

REFLECT(BuildGrid3D, Behaviour) {
    FIELD(meshRenderer);
    FIELD(material);
    FIELD(preSetModuleBuildViewTemplate);
    FIELD(buffAreaTemplate);
}

REFLECT(PreSetModuleBuildView, Behaviour) { FIELD(planeTransform); }

REFLECT(BoxColliderGridSnapper, Behaviour) {}

void BoxColliderGridSnapper::OnCreate() { Destroy(Ref<Object>(this)); }

// Drawing

void BuildGrid3D::Init() {
    const Ref<Transform> parent = GetTransform();
    if (const Ref<PreSetModuleBuildView> view = preSetModuleBuildViewTemplate) {
        // The template only serves as a source for pooled views, so it is switched off to keep it
        // from showing itself.
        view->GetSceneObject()->SetActive(false);
        preSetModuleBuildViewPool = New<Pool>(Ref<Component>(view), parent, POOL_AHEAD);
    }
    if (const Ref<BuffArea> area = buffAreaTemplate) {
        area->GetSceneObject()->SetActive(false);
        buffAreaPool = New<Pool>(Ref<Component>(area), parent, POOL_AHEAD);
    }
}

void BuildGrid3D::Draw(const BuildCellGrid<BuildCellData>& gridData,
                       const BuildCellGrid<BuildCellSelectionData>& selectionData,
                       const BuildCellGrid<BuildCellBuffUsageData>& buffUsageData, BuildCellData::BuildMode mode,
                       bool drawExtensions) {
    // The old views go back before new ones are requested, so the pools can hand the same objects
    // out again.
    ReleaseBuffAreas();
    ReleasePresetModuleViews();
    buffAreaData.Clear();
    // The buffers are allocated once, at the first Draw. Pixels outside the grid are never written
    // afterwards and stay transparent.
    if (gridColorData.empty()) {
        gridColorData.assign(TEXTURE_SIZE * TEXTURE_SIZE, Color32(0, 0, 0, 0));
        selectionColorData.assign(TEXTURE_SIZE * TEXTURE_SIZE, Color32(0, 0, 0, 0));
    }

    // One area usually spans many cells; remembering those already handled gives each area a
    // single view.
    OrderedSet<Weak<BuildArea>> markedCoverings;
    for (int x = 0; x < gridData.width; ++x) {
        for (int z = 0; z < gridData.depth; ++z) {
            const BuildCellData& cell = gridData.At(x, z);
            if (drawExtensions) CollectBuffReach(cell);
            const int pixel = PixelIndexOfCell(x, z);
            gridColorData[pixel] = DataPixel(cell);
            selectionColorData[pixel] = SelectionPixel(x, z, cell, selectionData, buffUsageData);
            const Ref<BuildArea> covering = cell.BuildAreaWithCovering();
            if (covering && !markedCoverings.Contains(covering)) {
                markedCoverings.Add(covering);
                ShowPresetModuleView(covering);
            }
        }
    }
    // This has to wait for the end of the loop, as a reach's extent is known only once its last
    // cell has been added.
    ShowBuffAreas();

    // UploadTextures reads buildMode and returns early unless EnsureMaterialInstance has created
    // the textures, so these steps keep their order.
    buildMode = mode;
    EnsureMaterialInstance();
    UploadTextures();
    DrawElevationQuads(gridData);
}

// Rows run along z. The cell with x and z both equal to HALF_RANGE_SCAN_GRIDS_COUNT gets 256 * 512
// + 256 = 131328.
int BuildGrid3D::PixelIndexOfCell(int x, int z) {
    return (z + GRID_ORIGIN_PIXEL) * TEXTURE_SIZE + x + GRID_ORIGIN_PIXEL;
}

// Flags are summed as powers of two, so each sum stands for one combination. A cell with both a
// removable and an unremovable object has occupancy 2 + 4 = 6, stored as 0.6 * 255 = 153; a
// removable one alone gives 2, stored as 51.
Color32 BuildGrid3D::DataPixel(const BuildCellData& cell) {
    const int occupancy = (cell.Has(CellState::Busy) ? 1 : 0) + (cell.Has(CellState::RemovableWgo) ? 2 : 0) +
                          (cell.Has(CellState::UnremovableWgo) ? 4 : 0);
    const int buff = (cell.Has(CellState::Buff) ? 1 : 0) + (cell.Has(CellState::BuffUsage) ? 2 : 0);
    return {Tenths(cell.Has(CellState::Available) ? 1 : 0), Tenths(occupancy), Tenths(buff), 255};
}

Color32 BuildGrid3D::SelectionPixel(int x, int z, const BuildCellData& cell,
                                    const BuildCellGrid<BuildCellSelectionData>& selection,
                                    const BuildCellGrid<BuildCellBuffUsageData>& buffUsage) const {
    const bool selected = selection.SameSizeAs(GRID_SIDE, GRID_SIDE) && selection.At(x, z).state != 0;
    // Without a buff grid of the full size, the cell's own flag decides. Once such a grid exists
    // it wins, even where it holds 0.
    const bool usesBuff =
        buffUsage.SameSizeAs(GRID_SIDE, GRID_SIDE) ? buffUsage.At(x, z).state != 0 : cell.Has(CellState::BuffUsage);
    const int red = (selected ? 1 : 0) + (usesBuff ? 2 : 0);
    return {Tenths(red), Tenths(cell.BuildAreaWithCovering() ? 1 : 0), 0, 255};
}

void BuildGrid3D::CollectBuffReach(const BuildCellData& cell) {
    const bool reached = cell.Has(CellState::Buff) || cell.Has(CellState::BuffUsage);
    if (!reached) return;
    for (const SGuid& holder : cell.ExtensionList()) {
        // No set means that all holders pass, while an empty set lets none through. With a set, a
        // holder whose record can't be found is skipped too, since its id can't be compared.
        if (allowedExtensionWgoIds) {
            const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData(holder);
            if (!record || !allowedExtensionWgoIds->Contains(record->id)) continue;
        }
        // A cell may lie in the reach of several holders, and is then added to each one's entry.
        BuffAreaData& reach = buffAreaData.GetOrAdd(holder);
        reach.holderId = holder;
        reach.Add(cell.Coords());
    }
}

void BuildGrid3D::ShowPresetModuleView(const Ref<BuildArea>& area) {
    if (!preSetModuleBuildViewPool) return;
    const Ref<PreSetModuleBuildView> view = preSetModuleBuildViewPool->GetOrCreateObject<PreSetModuleBuildView>();
    if (!view) return;
    view->GetTransform()->SetParent(GetTransform());
    view->SetPositionAndScaleAs(area);
    preSetModuleBuildViews.Add(view);
}

void BuildGrid3D::ShowBuffAreas() {
    if (!buffAreaPool) return;
    for (const auto& [holder, reach] : buffAreaData) {
        Vector3 center;
        Vector2 size;
        const Ref<Texture> reachTexture = reach.CreateTexture(center, size);
        const Ref<BuffArea> view = buffAreaPool->GetOrCreateObject<BuffArea>();
        if (!view) continue;
        view->GetTransform()->SetParent(GetTransform());
        view->Draw(reachTexture, center, size);
        activeBuffAreas.Add(view);
    }
}

void BuildGrid3D::EnsureMaterialInstance() {
    const Ref<MeshRenderer> renderer = meshRenderer;
    if (!renderer) return;
    // The copy is made once and then reused, so assigning another material after that doesn't
    // change what is drawn.
    if (!materialInstance && material) materialInstance = material->Copy();
    // The textures are created only when a renderer exists. Without one, Draw still fills the
    // colour buffers but uploads nothing.
    if (!texture) texture = MakeDataTexture(TEXTURE_SIZE);
    if (!selectionTexture) selectionTexture = MakeDataTexture(TEXTURE_SIZE);
    if (materialInstance) renderer->SetSharedMaterial(materialInstance);
}

void BuildGrid3D::UploadTextures() {
    if (!texture || !selectionTexture) return;
    Upload(texture, gridColorData, TEXTURE_SIZE);
    Upload(selectionTexture, selectionColorData, TEXTURE_SIZE);
    const Ref<MeshRenderer> renderer = meshRenderer;
    if (!renderer) return;
    const Vector3 scale = GetTransform()->WorldScale();
    ShaderValues& values = renderer->PropertyBlock();
    values.SetTexture(DATA_TEX, texture);
    values.SetTexture(SELECTION_TEX, selectionTexture);
    values.SetFloat(BUILD_MODE, static_cast<float>(buildMode));
    values.SetVector(OBJECT_SCALE, {scale.x, scale.y, scale.z, 0});
}

// Passing null for both grids leaves the picture as it is. Passing null for just one clears that
// grid's mark from all cells, because red is computed anew from both.
void BuildGrid3D::UpdateSelection(const BuildCellGrid<BuildCellSelectionData>* selectionData,
                                  const BuildCellGrid<BuildCellBuffUsageData>* buffUsageData) {
    if (!selectionData && !buffUsageData) return;
    if (selectionColorData.empty()) return;
    for (int x = 0; x < GRID_SIDE; ++x) {
        for (int z = 0; z < GRID_SIDE; ++z) {
            // The bits tested match the states that BuildGridData writes: 1 for selected, 2 for
            // buff usage. A cell with both gets red 3, as in SelectionPixel.
            const bool selected = selectionData && selectionData->SameSizeAs(GRID_SIDE, GRID_SIDE) &&
                                  (selectionData->At(x, z).state & 1) != 0;
            const bool usesBuff = buffUsageData && buffUsageData->SameSizeAs(GRID_SIDE, GRID_SIDE) &&
                                  (buffUsageData->At(x, z).state & 2) != 0;
            Color32& pixel = selectionColorData[PixelIndexOfCell(x, z)];
            // Green holds the covering mark set by the last Draw and is carried over, since the
            // cells aren't at hand here to work it out again.
            pixel = {Tenths((selected ? 1 : 0) + (usesBuff ? 2 : 0)), pixel.g, 0, 255};
        }
    }
    if (selectionTexture) Upload(selectionTexture, selectionColorData, TEXTURE_SIZE);
}

void BuildGrid3D::Clear() {
    ReleasePresetModuleViews();
    ReleaseBuffAreas();
    buffAreaData.Clear();
    // Quads are hidden but stay in the list. The list holds weak references, so a quad destroyed
    // elsewhere comes out as null.
    for (const Ref<ElevationGridQuad> quad : elevationQuads) {
        if (quad) quad->Hide();
    }
}

void BuildGrid3D::ReleaseBuffAreas() {
    for (const Ref<BuffArea> view : activeBuffAreas) {
        if (view && buffAreaPool) buffAreaPool->ReleaseObject(view);
    }
    activeBuffAreas.Clear();
}

void BuildGrid3D::ReleasePresetModuleViews() {
    for (const Ref<PreSetModuleBuildView> view : preSetModuleBuildViews) {
        if (view && preSetModuleBuildViewPool) preSetModuleBuildViewPool->ReleaseObject(view);
    }
    preSetModuleBuildViews.Clear();
}

void BuildGrid3D::SetAllowedExtensionWgoIds(const std::optional<OrderedSet<std::string>>& ids) {
    allowedExtensionWgoIds = ids;
}

void BuildGrid3D::SetElevationAreas(List<BuildElevationArea> areas) { elevationAreas = std::move(areas); }

// Before the first Draw there is no buffer, and a default colour is returned. The indices aren't
// checked, so they must lie between 0 and GRID_SIDE - 1.
Color32 BuildGrid3D::DataPixelOfCell(int x, int z) const {
    return gridColorData.empty() ? Color32() : gridColorData[PixelIndexOfCell(x, z)];
}

Color32 BuildGrid3D::SelectionPixelOfCell(int x, int z) const {
    return selectionColorData.empty() ? Color32() : selectionColorData[PixelIndexOfCell(x, z)];
}

// Buff reach

void BuildGrid3D::BuffAreaData::Add(Vector3 cellCenter) {
    cellCoords.Add(cellCenter);
    // The bounds start inverted, at the largest and smallest floats, so the first cell sets both
    // of them.
    min = Vector3::Min(min, cellCenter);
    max = Vector3::Max(max, cellCenter);
}

Ref<Texture> BuildGrid3D::BuffAreaData::CreateTexture(Vector3& center, Vector2& size) const {
    const Vector2 cell = BuildConsts::CELL_SIZE;
    // The bounds join cell centres, so the count is one more than the steps between them: centres
    // 2 cells apart span 3 cells. Rounding absorbs float error in the positions. At least one cell
    // must have been added, or the bounds are still inverted.
    const int width = Math::ToInt(Math::Round((max.x - min.x) / cell.x)) + 1;
    const int depth = Math::ToInt(Math::Round((max.z - min.z) / cell.y)) + 1;
    Log::Message("base size: {0}x{1}, expanded: {2}x{3}", width, depth, width + 2, depth + 2);

    const Ref<Texture> reach = MakeDataTexture(width + 2);
    // Replaces the square picture with one of the true proportions, including an empty border of
    // one texel on each side.
    reach->SetPicture(Picture(width + 2, depth + 2, Color32(0, 0, 0, 0)));
    for (const Vector3& coords : cellCoords) {
        // The added 1 skips the border: with a width of 3, cells fill columns 1 to 3 of 5.
        const int x = Math::ToInt(Math::Round((coords.x - min.x) / cell.x)) + 1;
        const int z = Math::ToInt(Math::Round((coords.z - min.z) / cell.y)) + 1;
        reach->SetPixel(x, z, Color32(26, 0, 0, 255));
    }
    center = (min + max) / 2;
    // The size counts the border as well, so that one texel still covers exactly one cell when the
    // view is stretched to it.
    size = {cell.x * static_cast<float>(width + 2), cell.y * static_cast<float>(depth + 2)};
    return reach;
}

// The marker of a full-cover area

void PreSetModuleBuildView::SetPositionAndScaleAs(const Ref<BuildArea>& buildArea) {
    const Ref<Collider> collider = buildArea ? buildArea->GetCollider() : nullptr;
    // Without a collider the view keeps its former position and size.
    if (!collider) return;
    const Bounds bounds = collider->GetBounds();
    GetTransform()->SetPosition(bounds.center);
    size = bounds.Size();
    // The plane mesh is 10 units wide, so an area 6 units wide needs a scale of 0.6.
    if (const Ref<Transform> plane = planeTransform) plane->SetLocalScale(size * 0.1f);
}

Bounds PreSetModuleBuildView::GetBounds() const { return Bounds(GetTransform()->Position(), size); }

bool PreSetModuleBuildView::IsFullyInsideIn(const Bounds& otherBounds) const {
    return BuildController::FullyContainsXZ(otherBounds, GetBounds(), 0.001f);
}

}  // namespace hollowmere
