/*
 * Draws the build grid over raised areas by laying one textured quad over each area that has
 * scanned cells. DrawElevationQuads gathers the cells of an area, writes them as one pixel per
 * cell into two pixel arrays and hands these to a pooled quad, which uploads them as textures and
 * passes them to its shader. The quads are kept in elevationQuads between calls: they are hidden
 * first, and Draw shows again those that are still needed. Setup must run before the first Draw,
 * since it finds the renderer that Draw fills. The quads share one unit mesh, while the textures
 * and the material copy belong to each quad.
 */
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/building/BuildConsts.h"
#include "game/building/BuildGrid3D.h"
#include "game/definitions/VisualConsts.h"

// The grid over the raised areas of a zone, drawn by small quads at their height.

namespace hollowmere {
namespace {

const ShaderProperty DATA_TEX("_DataTex");
const ShaderProperty SELECTION_TEX("_SelectionTex");
const ShaderProperty OBJECT_SCALE("_ObjectScale");
const ShaderProperty BUILD_MODE("_BuildMode");

// Created by the first GetSharedMesh call and used by all quads from then on, so no single quad
// may destroy it.
Ref<Mesh> sharedMesh;
constexpr int ELEVATION_QUAD_SORTING = 2;  // over the ground, as the grid itself

// The cells of one area: their index span and the smallest centre.
struct AreaCells {
    // The limits start inverted, so the first cell that is found replaces them all. They mean
    // something only when indices is not empty.
    int minX = std::numeric_limits<int>::max();
    int maxX = std::numeric_limits<int>::min();
    int minZ = std::numeric_limits<int>::max();
    int maxZ = std::numeric_limits<int>::min();
    float minCenterX = std::numeric_limits<float>::max();
    float minCenterZ = std::numeric_limits<float>::max();
    List<Vector2Int> indices;
};

// The rectangle lies on the ground plane, so its Y range is compared with the point's z. The lower
// edges count as inside and the upper ones do not: with x from 0 to 4, a centre at 0 is in and one
// at 4 is out, so a centre on the border of two adjoining areas falls into one of them.
bool InGroundRect(const Rect& rect, Vector3 point) {
    return point.x >= rect.XMin() && point.x < rect.XMax() && point.z >= rect.YMin() && point.z < rect.YMax();
}

AreaCells FindAreaCells(const BuildCellGrid<BuildCellData>& grid, const BuildElevationArea& area) {
    AreaCells found;
    for (int x = 0; x < grid.width; ++x) {
        for (int z = 0; z < grid.depth; ++z) {
            const BuildCellData& cell = grid.At(x, z);
            // Cells with state 0 are left out even when they lie inside the rectangle, so an area
            // can end up with gaps or with no cells at all.
            if (cell.State() == 0 || !InGroundRect(area.GroundRect, cell.Coords())) continue;
            // The grid's z index is stored as the y of the Vector2Int, and DrawElevationQuads
            // reads it back that way.
            found.indices.Add({x, z});
            found.minX = std::min(found.minX, x);
            found.maxX = std::max(found.maxX, x);
            found.minZ = std::min(found.minZ, z);
            found.maxZ = std::max(found.maxZ, z);
            found.minCenterX = std::min(found.minCenterX, cell.Coords().x);
            found.minCenterZ = std::min(found.minCenterZ, cell.Coords().z);
        }
    }
    return found;
}

// A texture of the right size is returned as it is, and one of another size is destroyed before
// its replacement is made. The caller must therefore store the result over its old reference.
Ref<Texture> RemadeIfNeeded(const Ref<Texture>& texture, int side) {
    if (texture && texture->Width() == side && texture->Height() == side) return texture;
    if (texture) Destroy(texture);
    const Ref<Texture> made = New<Texture>(side, side, Color32(0, 0, 0, 0));
    // One texel stands for one cell, so point filtering keeps neighbours from blending, and
    // clamping keeps the opposite edge from showing at the border.
    made->filterMode = FilterMode::Point;
    made->wrapMode = WrapMode::Clamp;
    return made;
}

void Upload(const Ref<Texture>& texture, const std::vector<Color32>& pixels, int side) {
    Picture picture(side, side);
    picture.pixels = pixels;
    texture->SetPicture(std::move(picture));
}

}  // namespace

REFLECT(ElevationGridQuad, Behaviour) { FIELD(meshRenderer); }

void BuildGrid3D::DrawElevationQuads(const BuildCellGrid<BuildCellData>& gridData) {
    // Hiding comes before the early return, so quads from an earlier call also vanish when there
    // are no areas or no grid left.
    for (const Ref<ElevationGridQuad> quad : elevationQuads) {
        if (quad) quad->Hide();
    }
    if (elevationAreas.IsEmpty() || gridData.IsEmpty()) return;

    // Counts the quads in use, not the areas. A skipped area takes no pool slot, so the index
    // grows by one at a time, as GetOrCreateElevationQuad needs in order to append at the right
    // place.
    int drawn = 0;
    for (int areaIndex = 0; areaIndex < elevationAreas.Count(); ++areaIndex) {
        const BuildElevationArea& area = elevationAreas[areaIndex];
        const AreaCells cells = FindAreaCells(gridData, area);
        if (cells.indices.IsEmpty()) {
            Log::Warning("[ElevationQuad] area#{0} rect={1} -> NO scanned cells inside footprint (quad skipped)",
                         areaIndex, area.GroundRect);
            continue;
        }
        // The texture is square, with the longer span as its side plus one empty texel at both
        // ends. Cells x 4 to 7 and z 2 to 3 give max(4, 2) + 2 = 6.
        const int side = std::max(cells.maxX - cells.minX + 1, cells.maxZ - cells.minZ + 1) + 2;
        std::vector<Color32> data(static_cast<size_t>(side) * side, Color32(0, 0, 0, 0));
        std::vector<Color32> selection(data.size(), Color32(0, 0, 0, 0));
        for (const Vector2Int& index : cells.indices) {
            // Rows run along z and columns along x, both shifted by 1 for the empty border. With
            // side 6 and minimum indices (4, 2), cell (4, 2) goes to 1 * 6 + 1 = 7 and cell (7, 3)
            // to 2 * 6 + 4 = 16.
            const size_t pixel = static_cast<size_t>(1 + index.y - cells.minZ) * side + (1 + index.x - cells.minX);
            data[pixel] = DataPixelOfCell(index.x, index.y);
            selection[pixel] = SelectionPixelOfCell(index.x, index.y);
        }

        const Vector2 cell = BuildConsts::CELL_SIZE;
        // The smallest cell centre lies in the middle of texel 1, which is 1.5 texels from the
        // quad's edge, while the quad's middle is side / 2 from it. For side 6 the middle is 3 -
        // 1.5 = 1.5 cells beyond that centre. The same span serves both axes because the quad has
        // as many cells in z as in x.
        const float halfSpan = static_cast<float>(side) / 2 - 1.5f;
        const Vector3 ground(cells.minCenterX + cell.x * halfSpan, area.GroundY, cells.minCenterZ + cell.y * halfSpan);
        const Vector3 center = VisualConsts::ProjectGroundPointToElevation(ground, area.ElevationY) +
                               VisualConsts::GetLayerOffset(2) + Vector3(0, 0.005f, 0.30f);
        const Vector3 size(cell.x * static_cast<float>(side), 1, cell.y * static_cast<float>(side));
        GetOrCreateElevationQuad(drawn++)->Draw(data, selection, side, center, size, buildMode);
    }
}

Ref<ElevationGridQuad> BuildGrid3D::GetOrCreateElevationQuad(int index) {
    if (index < elevationQuads.Count()) {
        // A slot can hold an empty reference. It is then filled again below instead of appending,
        // which keeps the indices of the other quads.
        if (const Ref<ElevationGridQuad> existing = elevationQuads[index]) return existing;
    }
    const Ref<Transform> parent = GetTransform()->Parent() ? GetTransform()->Parent() : GetTransform();
    const Ref<SceneObject> host = New<SceneObject>("ElevationGridQuad", parent);
    // The filter and the renderer have to be on the object before Setup, which looks both up.
    host->AddComponent<MeshFilter>();
    host->AddComponent<MeshRenderer>();
    const Ref<ElevationGridQuad> quad = host->AddComponent<ElevationGridQuad>();
    quad->Setup(material);
    if (index < elevationQuads.Count()) {
        elevationQuads[index] = quad;
    } else {
        elevationQuads.Add(quad);
    }
    return quad;
}

Ref<Mesh> ElevationGridQuad::GetSharedMesh() {
    if (sharedMesh) return sharedMesh;
    MeshData data;
    // A square of side 1 around the origin, flat on the ground plane, so the object's scale is the
    // quad's size. The texture's u follows x and its v follows z, in line with the pixel layout of
    // DrawElevationQuads.
    data.positions = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
    data.uvs[0] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}};
    // Both triangles wind so that the cross product of their edges points up along y.
    data.subMeshes = {{0, 3, 2, 0, 2, 1}};
    data.RecalculateNormals();
    sharedMesh = New<Mesh>(std::move(data));
    sharedMesh->SetName("ElevationGridQuad");
    return sharedMesh;
}

void ElevationGridQuad::Setup(const Ref<Material>& gridMaterial) {
    GetComponent<MeshFilter>()->mesh = GetSharedMesh();
    meshRenderer = GetComponent<MeshRenderer>();
    // The quad works on its own copy, which OnDestroy can destroy without touching the grid's
    // material. With no grid material the renderer keeps what it has.
    if (gridMaterial) materialInstance = gridMaterial->Copy();
    const Ref<MeshRenderer> renderer = meshRenderer;
    if (materialInstance) renderer->SetSharedMaterial(materialInstance);
    renderer->shadowCasting = ShadowCastingMode::Off;
    renderer->receiveShadows = false;
    renderer->sortingOrder = ELEVATION_QUAD_SORTING;
}

void ElevationGridQuad::Draw(const std::vector<Color32>& data, const std::vector<Color32>& selection, int size,
                             Vector3 worldCenter, Vector3 worldSize, BuildCellData::BuildMode buildMode) {
    // Both arrays must hold size * size pixels. The textures are remade only when the size differs
    // from that of the last draw.
    dataTexture = RemadeIfNeeded(dataTexture, size);
    selectionTexture = RemadeIfNeeded(selectionTexture, size);
    textureSize = size;
    Upload(dataTexture, data, size);
    Upload(selectionTexture, selection, size);

    const Ref<Transform> own = GetTransform();
    const Ref<Transform> parent = own->Parent();
    const Vector3 parentScale = parent ? parent->WorldScale() : Vector3::ONE;
    // Dividing by the parent's scale makes the quad come out at worldSize: a wanted width of 6
    // under a parent scaled by 2 gives a local scale of 3. The parent's scale must not be zero on
    // an axis.
    own->SetLocalScale({worldSize.x / parentScale.x, 1 / parentScale.y, worldSize.z / parentScale.z});
    own->SetPosition(worldCenter);

    const Ref<MeshRenderer> renderer = meshRenderer;
    if (renderer) {
        // Read after the local scale is set, so the shader gets the size of this draw and not that
        // of the last one.
        const Vector3 scale = own->WorldScale();
        ShaderValues& values = renderer->PropertyBlock();
        values.SetTexture(DATA_TEX, dataTexture);
        values.SetTexture(SELECTION_TEX, selectionTexture);
        values.SetFloat(BUILD_MODE, static_cast<float>(buildMode));
        values.SetVector(OBJECT_SCALE, {scale.x, scale.y, scale.z, 0});
    }
    GetSceneObject()->SetActive(true);
}

// The textures stay alive while the quad is hidden, so a later Draw of the same size can fill them
// again.
void ElevationGridQuad::Hide() { GetSceneObject()->SetActive(false); }

void ElevationGridQuad::OnDestroy() {
    // Destroys what this quad made for itself. The shared mesh is left alone, as other quads may
    // still show it.
    if (dataTexture) Destroy(dataTexture);
    if (selectionTexture) Destroy(selectionTexture);
    if (materialInstance) Destroy(materialInstance);
}

}  // namespace hollowmere
