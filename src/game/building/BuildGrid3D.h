#pragma once

#include "engine/scene/Behaviour.h"
#include "game/building/BuildElevationArea.h"
#include "game/building/BuildGridData.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

class BuffArea;
class BuildArea;
class ElevationGridQuad;

// The marker of a build area that a module has to cover whole.
class PreSetModuleBuildView : public Behaviour {
public:
    Weak<Transform> planeTransform;  // a plane mesh of 10 by 10 units

    void SetPositionAndScaleAs(const Ref<BuildArea>& buildArea);
    bool IsFullyInsideIn(const Bounds& otherBounds) const;
    Bounds GetBounds() const;

private:
    REFLECTED(PreSetModuleBuildView);

    Vector3 size;
};

// Draws the build grid: one flat mesh whose shader reads the cell states and the selection from two data textures,
// quads at the height of the zone's raised areas, and the reach of buffs.
class BuildGrid3D : public Behaviour {
public:
    static constexpr int TEXTURE_SIZE = 512;
    static constexpr int HALF_TEXTURE_SIZE = 256;

    // One object's buff reach over the grid.
    struct BuffAreaData {
        SGuid holderId;
        List<Vector3> cellCoords;
        Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
        Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                    -std::numeric_limits<float>::max()};

        void Add(Vector3 cellCenter);
        Ref<Texture> CreateTexture(Vector3& center, Vector2& size) const;
    };

    Weak<MeshRenderer> meshRenderer;
    Ref<Material> material;
    Weak<PreSetModuleBuildView> preSetModuleBuildViewTemplate;
    Weak<BuffArea> buffAreaTemplate;

    void Init();
    void Draw(const BuildCellGrid<BuildCellData>& gridData, const BuildCellGrid<BuildCellSelectionData>& selectionData,
              const BuildCellGrid<BuildCellBuffUsageData>& buffUsageData, BuildCellData::BuildMode buildMode,
              bool drawExtensions);
    void UpdateSelection(const BuildCellGrid<BuildCellSelectionData>* selectionData,
                         const BuildCellGrid<BuildCellBuffUsageData>* buffUsageData);
    void Clear();
    // None for no restriction.
    void SetAllowedExtensionWgoIds(const std::optional<OrderedSet<std::string>>& ids);
    void SetElevationAreas(List<BuildElevationArea> areas);
    void ReleasePresetModuleViews();

    const List<Weak<PreSetModuleBuildView>>& PreSetModuleBuildViews() const { return preSetModuleBuildViews; }
    Color32 DataPixelOfCell(int x, int z) const;
    Color32 SelectionPixelOfCell(int x, int z) const;

private:
    REFLECTED(BuildGrid3D);

    static int PixelIndexOfCell(int x, int z);
    static Color32 DataPixel(const BuildCellData& cell);
    Color32 SelectionPixel(int x, int z, const BuildCellData& cell,
                           const BuildCellGrid<BuildCellSelectionData>& selection,
                           const BuildCellGrid<BuildCellBuffUsageData>& buffUsage) const;
    void CollectBuffReach(const BuildCellData& cell);
    void ShowPresetModuleView(const Ref<BuildArea>& area);
    void ShowBuffAreas();
    void ReleaseBuffAreas();
    void EnsureMaterialInstance();
    void UploadTextures();
    void DrawElevationQuads(const BuildCellGrid<BuildCellData>& gridData);
    Ref<ElevationGridQuad> GetOrCreateElevationQuad(int index);

    List<Weak<PreSetModuleBuildView>> preSetModuleBuildViews;
    Ref<Pool> preSetModuleBuildViewPool;
    List<Weak<BuffArea>> activeBuffAreas;
    Ref<Pool> buffAreaPool;
    List<Weak<ElevationGridQuad>> elevationQuads;
    List<BuildElevationArea> elevationAreas;
    std::vector<Color32> gridColorData;
    std::vector<Color32> selectionColorData;
    BuildCellData::BuildMode buildMode = BuildCellData::BuildMode::Place;
    Ref<Texture> texture;
    Ref<Texture> selectionTexture;
    Ref<Material> materialInstance;
    OrderedMap<SGuid, BuffAreaData> buffAreaData;
    std::optional<OrderedSet<std::string>> allowedExtensionWgoIds;
    BuildCellGrid<BuildCellSelectionData> lastSelection;
    BuildCellData::BuildMode lastBuildMode = BuildCellData::BuildMode::Place;
};

// A quad that draws the grid over one raised area of the zone, at its height.
class ElevationGridQuad : public Behaviour {
public:
    static Ref<Mesh> GetSharedMesh();

    void Setup(const Ref<Material>& gridMaterial);
    void Draw(const std::vector<Color32>& data, const std::vector<Color32>& selection, int size, Vector3 worldCenter,
              Vector3 worldSize, BuildCellData::BuildMode buildMode);
    void Hide();

protected:
    void OnDestroy() override;

private:
    REFLECTED(ElevationGridQuad);

    Weak<MeshRenderer> meshRenderer;
    Ref<Material> materialInstance;
    Ref<Texture> dataTexture;
    Ref<Texture> selectionTexture;
    int textureSize = 0;
};

// An authoring helper that snaps boxes to the grid; in play it takes itself away at once.
class BoxColliderGridSnapper : public Behaviour {
protected:
    void OnCreate() override;

private:
    REFLECTED(BoxColliderGridSnapper);
};

}  // namespace hollowmere
