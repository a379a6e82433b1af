#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/player/work/ToolComponent.h"

namespace hollowmere {

class DockPoint;
class PlayerController;
class PlayerLocalAreaMovement;
class ToolComponent;
class Wgo;
class WgoData;

// Works the object in front of the player while the work key is held: picks the object and one of its dock points,
// walks the player there, makes the player the object's worker and runs the tool every physics step.
class PlayerWorkComponent : public Behaviour {
public:
    static constexpr float DockSnapTolerance = 0.5f;             // taken off a dock point's straight distance
    static constexpr float WORKING_SPOT_HORIZONTAL_SQR = 0.01f;  // squared distance that counts as on the spot
    static constexpr float WORKING_SPOT_VERTICAL = 0.75f;
    static constexpr float MAGNETISM_DELAY = 0.25f;  // seconds before another target may be found
    static constexpr float MAX_DOCK_PATH_LENGTH = 2.2f;

    Event<> OnInteractionUpdate;

    void Init(const Ref<PlayerController>& controller, const Ref<ToolComponent>& tool,
              const Ref<PlayerLocalAreaMovement>& localAreaMovement);

    // With objects in the list, those are searched first, whatever the player faces.
    void FindWgoToWork(const List<Ref<Wgo>>& onlyWgoInList);
    Ref<Wgo> FindWgoToWorkNoAssign(const List<Ref<Wgo>>& onlyWgoInList);
    bool TryStartInteraction();
    void UpdateInteraction(float deltaTime);
    void StopInteraction();
    void UpdateMagnetismDelay(float deltaTime);
    void SetMagnetismDelayState(bool isDelayed);

    bool CanWorkOn(const Ref<WgoData>& record);
    static bool CanWorkOnReadOnly(const Ref<WgoData>& record);

    bool WorkIsTookControl() const;
    bool WorkInProgress() const { return workInProgress; }
    bool IsMoving() const;
    bool IsActive() const { return isActive; }
    Ref<ToolComponent> GetToolComponent() const { return toolComponent; }
    Ref<Wgo> GetWgo() const { return currentWgo; }
    bool CanUpdateMagnetismDelayTimer() const { return canUpdateMagnetismDelayTimer; }

private:
    REFLECTED(PlayerWorkComponent);

    Ref<Wgo> FindWgoToWorkWith(bool ignorePlayerDirection, const List<Ref<Wgo>>& onlyWgoInList);
    Ref<DockPoint> FindNearestDockPoint(Vector3 position, Vector2 facing, bool ignorePlayerDirection,
                                        const List<Ref<Wgo>>& onlyWgoInList);
    List<Ref<DockPoint>> CollectDockCandidates(Vector3 position, const List<Ref<Wgo>>& onlyWgoInList) const;
    bool IsUsableDockPoint(const Ref<DockPoint>& dockPoint);
    float PathCost(Vector3 from, const Ref<DockPoint>& dockPoint, Vector2 facing, bool ignorePlayerDirection) const;
    static void ReleaseStaleWorker(const Ref<WgoData>& record);
    bool IsOnWorkingSpot() const;
    void HoldBody();
    void ReleaseBody();
    void HoldAtDock();
    void TurnToDock();
    Ref<WgoData> StartActivity();
    Vector3 DockPosition() const;
    Routine ReactivateAfterPhysicsStep();

    Weak<PlayerLocalAreaMovement> playerLocalAreaMovement;
    Weak<PlayerController> playerController;
    Ref<ToolComponent> toolComponent;
    Weak<Wgo> currentWgo;
    Ref<WgoData> currentWgoData;
    Weak<DockPoint> currentDockPoint;
    bool workInProgress = false;
    bool isActive = true;  // false for one physics step after the work broke off
    bool isMagnetismDelayed = false;
    bool canUpdateMagnetismDelayTimer = false;
    float magnetismDelayTimer = 0;
};

}  // namespace hollowmere
