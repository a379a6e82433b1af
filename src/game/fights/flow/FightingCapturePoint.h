#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/definitions/MireConsts.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class FightingSector;
class ICombatEntity;

enum class CaptureProgress { None = 0, State = 1, InProgressIncr = 2, InProgressDecr = 3 };

// A point of a fighting line that the teams take from each other.
class FightingCapturePoint : public Behaviour {
public:
    using TeamType = MireConsts::Fighting::TeamType;

    static constexpr float CAPTURE_DURATION = 10;
    static constexpr float CAPTURE_COMPLEXITY = 20;
    static constexpr float MIN_SLOT_DISTANCE = 0.8f;

    // Raised after every change of owner.
    Event<Ref<FightingCapturePoint>> OnCapturedByTeam;

    Weak<Transform> flagTr;  // moved from the lower marker to the upper one with the hold
    Weak<Transform> upPosTr;
    Weak<Transform> downPosTr;
    bool isBasePoint = false;  // the level's own point, next to the player's base; it belongs to no line
    bool hasStartValue = false;
    float startValue = 1;
    float captureDuration = CAPTURE_DURATION;      // seconds of a full change of hold at unit rate
    float captureComplexity = CAPTURE_COMPLEXITY;  // quality surplus that gives unit rate
    TeamType ownedByTeam = TeamType::WildZombie;   // as placed in the level
    TeamType ownedByTeamInGame = TeamType::WildZombie;
    bool isActivated = false;
    bool isCapturedByAllies = false;    // the last change of owner took the point from the enemies
    Weak<FightingSector> sector;        // none for the base point
    List<Weak<ICombatEntity>> allies;   // the player's combat entities standing on the point
    List<Weak<ICombatEntity>> enemies;  // the enemy combat entities standing on the point
    float currentProgress = 0;          // 0 to 1: the current owner's hold
    float radius = 1;
    bool lockedForCapture = false;
    CaptureProgress captureProgress = CaptureProgress::None;

    float CurrentProgress() const { return currentProgress; }
    TeamType OwnedByTeam() const { return ownedByTeamInGame; }
    bool IsCapturedByAllies() const { return isCapturedByAllies; }

    void Init(const Ref<FightingSector>& ownSector);
    void DeInit();
    void SetOwnedByTeam(TeamType team);
    void SetProgress(float progress);
    // One capture step over the frame's time.
    void CustomUpdate();
    void CustomUpdate(float dt);
    // Within the radius of the centre, seen from above.
    bool ContainsPosition(Vector3 worldPosition) const;
    bool CountsAsOccupyingCapturePoint(const Ref<ICombatEntity>& entity) const;
    void ExecuteCaptureEvents(TeamType whoCaptured);
    void ExecuteLostEvents(TeamType whoLost);

    // The position lies in the capture volume: nearer than the radius to the centre, on the ground.
    bool IsOnCapturePoint(Vector3 position) const;
    // A place on the point for the agent: the one it holds, else a free one inside, else, when allowed, one in the
    // ring just outside to wait at.
    bool TryReserveSlot(SGuid agentId, Vector3& position, bool& isWaitingSlot, bool allowWaitingSlot);
    void ReleaseSlot(SGuid agentId);

protected:
    void OnFrame() override;

private:
    REFLECTED(FightingCapturePoint);

    void RefreshOccupants();
    void DropLeavers(List<Weak<ICombatEntity>>& occupants);
    void AddArrivals(List<Weak<ICombatEntity>>& occupants, TeamType team);
    void ChangeOwner();
    bool TryFindAvailablePosition(float maxRadius, float minRadius, const OrderedMap<SGuid, Vector3>& existingSlots,
                                  Vector3& position) const;

    OrderedMap<SGuid, Vector3> reservedStandardSlots;
    OrderedMap<SGuid, Vector3> reservedWaitingSlots;
};

}  // namespace hollowmere
