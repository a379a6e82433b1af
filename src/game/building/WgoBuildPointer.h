/*
 * Declares the pointer that carries a world object's preview over the build grid, together with
 * the state its methods share. SetupSelectionCells turns the preview's colliders into a footprint,
 * an offset and cells; UpdateSelectionStuff then uses the buff cells to find hosts, outline them
 * and place icons above them. The target, the scene and the hosts are held weakly, so a method
 * takes a strong reference first and tests it. Several caches sit beside the key they were built
 * for, and cache and key must change together.
 */
#pragma once

#include "engine/physics/Contacts.h"
#include "game/building/BuildPointerObject.h"
#include "game/ui/framework/input/CursorController.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace hollowmere {

class BuffCell;
class BuildArea;
class BuildingDef;
class GameScene;
class ModuleSlotArea;
class MultiInventory;
class NeedItemData;
class WGODef;
class Wgo;
class WgoData;

// The pointer object that places a world object: it carries a preview, lays cells under its footprint, decides on
// every move whether the object may stand there and, on the build key, pays and builds. Conveyors, upgrades, fight
// buildings and carried move groups are placed by its subclasses.
class WgoBuildPointer : public BuildPointerObject, public ICursorChanger, public ITriggerListener {
public:
    // What the preview is to the workbenches that take extensions.
    enum class BuildPointerRole { None = 0, Extension = 1, ExtensionParent = 2 };

    void SetTarget(Ref<Wgo> target, Ref<GameScene> gameScene, Ref<BuildingDef> buildingDef,
                   std::optional<List<Ref<NeedItemData>>> itemNeeds, Ref<MultiInventory> multiInventory,
                   bool ignoreBuildCost);
    Ref<Wgo> Target() const { return target; }
    Ref<GameScene> GetGameScene() const { return gameScene; }
    Ref<BuildingDef> GetBuildingDef() const { return buildingDef; }
    Vector3 PreviewOffset() const { return offset; }
    bool DrawBuffAreas() const { return drawBuffAreas; }
    bool CanTakeResources() const;
    void TakeResources();

    bool HasRotation() const override;
    void Rotate() override;
    bool TryDoBuildAction() override;
    void SetupSelectionCells(const List<Ref<BuildSelectionCell>>& templates, const Ref<Transform>& parent) override;
    void ApplySelectionCellsVisuals() override;
    void UpdateSelectionCellsState() override;
    void ShowHints() override;
    void UpdatePosition(Vector3 position) override;
    void ClearSelectionCells() override;
    Vector3 GetCellsCenterLocal() const override;
    void OnPointerDisable() override;
    void UpdateCollider() override;
    // Whether a force-shown area of the preview counts as part of its footprint.
    virtual bool IncludeForceShownAreaInPlacement(const Ref<BuildArea>& area) const;

    bool IsFullCoverSoftPlacementAllowed();
    void InvalidateFullCoverSoftQueryCache();
    // Hands a real (not temporary) target back to its scene, keeping where it stands.
    void ReleaseTargetToScene();
    void TrySetCustomRotation(const Ref<Wgo>& builtWgo);

    // Extension hints (WgoBuildPointerExtensions.cpp)

    void UpdateSelectionStuff();
    void UpdateUnbuffableObjectsTint();
    void ClearSelectionTint();
    void DoBuffDrawingLogic();
    // The id can differ from the building's own, because a custom preview or a logic definition
    // may replace it. The definition is null when there is no id, no GameBalance or no logic
    // definition for the id.
    std::pair<std::string, Ref<WGODef>> GetPlacingWgo() const;
    std::pair<BuildPointerRole, OrderedSet<Ref<WGODef>>> GetPointerRoleAndEligibleDefs(
        const std::string& placingId, const Ref<WGODef>& placingDefinition);
    static Rect GetBuildAreaRect(const Ref<Wgo>& wgo);
    static Vector3 GetBuffAreaOverlapHalfExtents(const Ref<Collider>& collider);
    bool IsEligibleWorldIconHost(const Ref<Wgo>& wgo) const;
    static std::string GetAdditionWorldIconId(const std::string& wgoId);
    // Drops the published state and the lookup caches, so the next update looks everything up and
    // publishes again. It does not remove icons already on show; its callers in the refresh do
    // that through the presenter.
    void ResetAdditionWorldIconPublishState();

protected:
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

    // Needs a preview with a record and a scene.
    Ref<WgoData> NewRecordLikePreview() const;

    // Cell setup (WgoBuildPointerCells.cpp)
    void ScanFootprint(List<Ref<Collider>>& forceShown, Bounds& footprint);
    void MakeCells(const List<Ref<BuildSelectionCell>>& templates, const Ref<Transform>& parent, const Bounds& grid,
                   const List<Ref<Collider>>& forceShown);
    void PlaceCellCopy(const Ref<BuildSelectionCell>& copy, int column, int row, bool isBuff);
    bool IsCellClear(const Ref<BuildSelectionCell>& cell) const;
    bool EnsureFullCoverSoftQueryCache();
    bool IsFullCoverSlotFree(const Ref<BuildArea>& area);
    int CountPreSetModulesInside() const;
    void RefreshFullCoverSoftParentLink(const Ref<Wgo>& builtWgo);

    Weak<Wgo> target;
    // The preview's own areas. Cell layout keeps physics hits found in this list, while the host
    // search in FillBuffUsageRects drops them.
    List<Ref<Collider>> buildColliders;
    // Areas that get buff cells even when they lie on the build layer. They widen the cell grid
    // but not the footprint, so they do not affect offset or roundedBounds.
    List<Ref<Collider>> forceShownColliders;
    Weak<GameScene> gameScene;
    Ref<BuildingDef> buildingDef;
    Callback<bool()> canTakeResources;
    Callback<> takeResourcesAction;
    int overlapMask = 0;
    bool hasCustomBuildArea = false;
    Vector3 offset;  // y is always 0
    Weak<BoxCollider> triggerCollider;
    // The objects ClearSelectionTint has to turn back. One removed from here without that call
    // would stay grey.
    OrderedSet<Weak<Wgo>> wgosShownAsInactiveWhenExtensionIsPlacing;
    List<Ref<BuffCell>> buffCells;
    // Rects on the ground plane: x is world x and y is world z. Both rect lists are rebuilt by
    // UpdateSelectionStuff.
    List<Rect> buffUsageRects;
    List<Rect> selectionRects;
    Color unDestroyableSelectionTintColor{0.5f, 0.5f, 0.5f, 1};
    std::string unDestroyableSelectionTintColorHex = "#444e50";
    List<Weak<ModuleSlotArea>> moduleSlotAreas;
    bool fullCoverSoftQueryCached = false;
    bool cachedHasCoveredFullCoverSoftArea = false;
    Weak<BuildArea> cachedFullCoverSoftArea;
    bool cachedFullCoverSoftSlotFree = false;
    bool fullCoverSoftQueryReusableForAvailability = false;
    // Holds the hosts the preview's buff cells reach or, when a workbench is placed, the
    // extensions whose buff areas reach it.
    OrderedSet<Weak<Wgo>> overlappingHostsBuffer;
    // The overlap as it was last published, kept so that a move which changes nothing does not
    // publish the icons again.
    OrderedSet<Weak<Wgo>> lastIconOverlapHosts;
    List<Weak<Wgo>> cachedEligibleIconHosts;
    OrderedSet<Ref<WGODef>> extensionParentDefsBuffer;
    std::string extensionParentDefsBufferForId;
    OrderedSet<std::string> cachedAllowedExtensionIds;
    std::string cachedAllowedExtensionIdsForParentId;
    bool hasPublishedIconState = false;
    BuildPointerRole cachedIconRole = BuildPointerRole::None;
    std::string cachedIconPlacingWgoId;
    // This field and the two after it are the key of cachedEligibleIconHosts. None cannot match a
    // refresh, because UpdateAdditionWorldIcons leaves early for that role, so the first refresh
    // rebuilds the list.
    BuildPointerRole cachedEligibleHostsRole = BuildPointerRole::None;
    std::string cachedEligibleHostsPlacingWgoId;
    int cachedEligibleHostsZoneWgosVersion = std::numeric_limits<int>::min();
    bool drawBuffAreas = true;

private:
    REFLECTED(WgoBuildPointer);

    void FillBuffUsageRects(const OrderedSet<Ref<WGODef>>& eligible);
    void AddFullCoverSlotHost(const OrderedSet<Ref<WGODef>>& eligible);
    void AddOverlappingExtensions();
    void AddConnectedParents(const std::string& placingId, const OrderedSet<Ref<WGODef>>& eligible);
    void UpdateAdditionWorldIcons(BuildPointerRole role, const std::string& placingId);
    bool RefreshEligibleIconHosts(BuildPointerRole role, const std::string& placingId);
    void AddRectOnce(const Rect& rect);
};

}  // namespace hollowmere
