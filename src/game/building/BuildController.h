#pragma once

#include <array>

#include "engine/physics/Physics.h"
#include "engine/tasks/Routine.h"
#include "game/foundation/MireSingleton.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

class BuildArea;
class MultiInventory;
class BuildData;
class BuildLayout;
class BuildModeCameraController;
class BuildMoveData;
class BuildPointer;
class ConveyorConnectorHint;
class DockPointHint;
class NeedItemData;
class Wgo;
class WorldZone;
class WorldZoneData;

// Runs build mode in one zone: every frame it turns the cursor into a snapped spot on the zone's grid, moves the
// build pointer there and hands it the cancel, rotate and build keys. While it runs, the main HUD is hidden, the build
// camera replaces the main one and the zone's objects stay shown whatever streaming decides.
class BuildController : public MireSingleton<BuildController> {
public:
    Event<bool> OnBuildModeStateChanged;  // whether build mode is on now

    // Every snapped position floats this far above the ground.
    static constexpr Vector3 BuildCursorGroundLift{0, 0.006f, 0};

    // Logs and gives none when the scene has no controller.
    static Ref<BuildController> Instance();
    static void SetInstance(const Ref<BuildController>& controller) { SetReference(controller); }
    // The zone that the open build mode builds in; none while it is closed.
    static Ref<WorldZoneData> ActiveWorldZoneData();

    bool IsBuildModeActive() const { return isBuildModeActive; }
    void SetIsBuildModeActive(bool value);
    Ref<WorldZone> CurrentWorldZone() const { return currentWorldZone; }
    Ref<BuildLayout> GetBuildLayout() const { return buildLayout; }
    Ref<BuildPointer> GetBuildPointer() const { return buildPointer; }
    Ref<BuildArea> CurrentFullCoverSoftHintArea() const { return currentFullCoverSoftHintArea; }
    Vector3 LastCursorScreenPosition() const { return lastCursorPos; }
    Vector3 CurrentVisualCenterPosition() const { return curPosVisualCenter; }
    bool IsRemoveMode() const;
    bool IsMoveSelection() const;
    bool IsMovePlacement() const;
    bool IsFreeCursorMode() const { return IsRemoveMode() || IsMoveSelection(); }
    float GetGamepadCursorMinSpeed() const;
    Vector2Int GridStep() const { return gridStep; }

    void EnableBuildMode(Ref<BuildData> buildData, Ref<WorldZone> worldZone, List<Ref<NeedItemData>> itemNeeds,
                         Ref<MultiInventory> multiInventory);
    void DisableBuildMode();
    void SwitchToMoveSelection();
    void SwitchToMovePlacement(const Ref<BuildMoveData>& moveData);
    void ReturnFromMovePlacement();
    void UpdatePointerAtPos(Vector3 screenPosition, bool forceUpdate);

    // Snapping (BuildControllerCursor.cpp)

    // The visual centre on the grid for a point of the ground.
    Vector3 VisualCenterFromGroundHit(Vector3 groundPoint) const;
    // Where a lifted group's pointer starts, from the world position of what was lifted.
    Vector3 AlignPlacedPosition(Vector3 worldPosition) const;
    Vector3 SnapToGrid(Vector3 position) const;
    // The z of a ground hit rounded to whole pixels, halves away from zero.
    static float SnapGroundHitZ(float z);
    static bool IsIgnoredBuildRayCollider(const Ref<Collider>& collider);

    // Hints around the preview and ghosts on free full-cover areas (BuildControllerHints.cpp)

    void UpdateDockPointsHints(bool force);
    void ShowDockPointsHints();
    void ShowConveyorConnectorHints();
    void ClearDockPointsHints();
    void ClearConveyorConnectorHints();
    void UpdateFullCoverSoftBuildAreaHints();
    void ClearFullCoverSoftBuildAreaHints();
    bool IsFullCoverSoftMode() const;
    void EnsureFullCoverSoftBuildAreasCacheBuilt();
    Ref<Wgo> GetOrCreateFullCoverSoftHint(const Ref<BuildArea>& buildArea);
    bool IsFullCoverSoftBuildAreaFree(const Ref<BuildArea>& buildArea);

    static Ref<Collider> GetBuildAreaCollider(const Ref<BuildArea>& area);
    static Vector3 GetColliderCenterWorld(const Ref<Collider>& collider);
    static bool TryGetWgoBuildAreaBounds(const Ref<Wgo>& wgo, Bounds& bounds);
    static bool ContainsXZ(const Bounds& bounds, Vector3 point);
    static bool FullyContainsXZ(const Bounds& container, const Bounds& inner, float eps);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(BuildController);

    // BuildControllerCursor.cpp
    Vector3 GetCursorPosition(float deltaTime);
    Vector3 MoveCursorContinuously(Vector2 direction, float deltaTime, bool isStick);
    Vector3 ClampToScreen(Vector3 cursor) const;
    Vector3 ScreenPointOfWorld(Vector3 worldPoint) const;
    void MovePointerObject(Vector3 visualCenter);

    // BuildController.cpp
    void HandleKeys();
    bool HandleCancelKey();
    void HandleRotateKey();
    void HandleBuildKey();
    void RecomputeGridStep();
    void EnableGridLayout();
    void DrawBuildingHUD();
    void HideBuildingHUD();
    void SwitchBuildPointer(Ref<BuildData> buildData, Vector3 startPosition, bool alignToPlacedPosition);
    void SetZoneChunkFlags(bool ignoreChunking);
    void UpdateTransparencyOccluders();
    Routine CenterPointerAfterCameraUpdate();
    Routine RunLockedDelayedAction(bool withLimitsWidget);
    void RefreshAfterAction(bool withLimitsWidget);

    Weak<BuildPointer> buildPointer;
    Weak<BuildLayout> buildLayout;
    Weak<BuildModeCameraController> cameraController;
    Weak<DockPointHint> dockPointHintTemplate;
    Weak<ConveyorConnectorHint> conveyorConnectorHintTemplate;
    Weak<Transform> dockPointHintPoolParent;  // the controller's own transform when unset
    float gamepadCursorMinSpeed = 2;
    float gamepadCursorMaxSpeed = 8;
    float gamepadCursorAcceleration = 6;
    float gamepadCursorMaxAcceleration = 12;
    float gamepadRemoveCursorMinSpeed = 250;
    float gamepadRemoveCursorMaxSpeed = 400;
    float gamepadRemoveCursorAcceleration = 75;
    float gamepadCursorScreenOffsetX = 50;  // screen pixels kept from each edge
    float gamepadCursorScreenOffsetY = 50;
    Vector3 curPosVisualCenter;
    Vector3 curPosActual;  // the visual centre minus the pointer's shift to it
    bool isBuildModeActive = false;
    Vector3 lastCursorPos;         // screen pixels, z = 0
    Vector3 lastSnappedCursorPos;  // world units
    float gamepadCursorSpeed = 0;
    bool dpadPressedOnce = false;  // the pad moved one cell since it was last released
    Vector2Int gridStep;           // graphical pixels
    std::array<RaycastHit, 32> groundRayHits;
    bool isBuildModeInputLocked = false;
    Weak<WorldZone> currentWorldZone;
    Ref<BuildData> currentBuildData;
    List<Weak<DockPointHint>> displayedDockPointHints;
    List<Weak<ConveyorConnectorHint>> displayedConveyorConnectorHints;
    Ref<Pool> dockPointHintsPool;
    Ref<Pool> conveyorConnectorHintsPool;
    List<Weak<BuildArea>> fullCoverSoftBuildAreasCache;
    OrderedMap<Weak<BuildArea>, Weak<Wgo>> fullCoverSoftHintWgos;
    OrderedMap<Weak<BuildArea>, Bounds> fullCoverSoftHintBounds;  // spawned at the world origin
    bool fullCoverSoftCacheBuilt = false;
    Weak<BuildArea> currentFullCoverSoftHintArea;
};

}  // namespace hollowmere
