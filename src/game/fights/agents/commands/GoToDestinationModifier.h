#pragma once

#include <optional>

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class DockPoint;
class DockPointData;
class FightingAgent;
class FightingCapturePoint;
class ICombatEntity;
class Wgo;
class WgoData;

// What a destination modifier is doing, for the developers' inspector.
struct GoToDestinationModifierDebugInfo {
    std::string ModifierType;
    bool IsValid = false;
    bool IsStucked = false;
    bool ShouldAnchorOnArrival = false;
    Vector3 CurrentTargetPosition;
    std::string TargetWgoId;
    std::string TargetUniqueId;
    Ref<Wgo> TargetWgo;
    Ref<DockPointData> ActiveDockPoint;
    Ref<DockPoint> ActiveDockPointView;
    Ref<DockPointData> CustomDockPoint;
    Ref<DockPoint> CustomDockPointView;
    bool WasDockPointValid = false;
    std::string CapturePointName;
    Vector3 ReservedSlotPosition;
    bool SpearPositionSelected = false;
    Vector3 SpearAttackOffsetLocal;
    Vector3 SpearTargetPositionWhenSelected;

    bool IsCombatEntityModifier() const { return ModifierType == "CombatEntityDestinationModifier"; }
    bool IsControlPointModifier() const { return ModifierType == "ControlPointDestinationModifier"; }
    bool IsSpearModifier() const { return ModifierType == "SpearDestinationModifier"; }
    bool HasTargetWgoView() const { return TargetWgo != nullptr; }
    bool HasActiveDockPoint() const { return ActiveDockPoint != nullptr; }
    bool HasCustomDockPoint() const { return CustomDockPoint != nullptr; }
    bool HasActiveDockPointView() const { return ActiveDockPointView != nullptr; }
    bool HasCustomDockPointView() const { return CustomDockPointView != nullptr; }

    static Ref<Wgo> ResolveTargetWgoView(const Ref<ICombatEntity>& targetEntity, const Ref<WgoData>& wgoData);
    static Ref<DockPoint> ResolveDockPointView(const Ref<Wgo>& targetWgo, const Ref<DockPointData>& data);
};

// Where a walk really ends and what happens on the way: a dock point beside a target, a slot on a capture point, a
// side of the target for a pike. It belongs to one go-to command and reads the target through the agent's command.
class GoToDestinationModifier : public Object {
public:
    Weak<FightingAgent> Agent;

    Ref<Wgo> GetWgo() const;
    // The target of the agent's running command, or none.
    Ref<ICombatEntity> CommandTarget() const;

    virtual bool IsValid() const { return true; }
    // Below 0 for none; an AI that reads a positive value walks to within it.
    virtual float CustomDestinationOffset() const { return -1; }
    virtual bool StopWhenCrowded() const { return false; }
    virtual bool IsStucked() const { return false; }
    virtual bool ShouldAnchorOnArrival() const { return false; }
    virtual void Init(const Ref<FightingAgent>& agent);
    virtual void OnStart() {}
    virtual void OnUpdate(float) {}
    virtual bool TryGetTargetPositionForPathfinding(Ref<ICombatEntity>& combatEntity, Vector3& position) = 0;
    virtual Vector3 GetCurrentTargetPosition() = 0;
    virtual void OnReachedDestination() {}
    virtual void OnFinish() {}
    virtual GoToDestinationModifierDebugInfo GetDebugInfo();

private:
    REFLECTED(GoToDestinationModifier);
};

// Walks to a combat entity, or to the dock point beside it that the agent has been given.
class CombatEntityDestinationModifier : public GoToDestinationModifier {
public:
    CombatEntityDestinationModifier() = default;
    explicit CombatEntityDestinationModifier(const Ref<DockPointData>& dockPoint)
        : customDockPoint(dockPoint), wasDockPointValid(dockPoint != nullptr) {}

    Ref<DockPointData> TargetDockPoint() const { return targetDockPoint; }
    Ref<WgoData> TargeObj() const { return targetObj; }
    Ref<DockPointData> CustomDockPoint() const { return customDockPoint; }

    bool IsValid() const override;
    bool ShouldAnchorOnArrival() const override;
    void Init(const Ref<FightingAgent>& agent) override;
    bool TryGetTargetPositionForPathfinding(Ref<ICombatEntity>& combatEntity, Vector3& position) override;
    Vector3 GetCurrentTargetPosition() override;
    void OnReachedDestination() override;
    GoToDestinationModifierDebugInfo GetDebugInfo() override;

private:
    REFLECTED(CombatEntityDestinationModifier);

    Weak<DockPointData> targetDockPoint;
    Weak<WgoData> targetObj;
    Weak<DockPointData> customDockPoint;
    bool wasDockPointValid = false;
};

// Walks onto a capture point, to a slot that the point hands out.
class ControlPointDestinationModifier : public GoToDestinationModifier {
public:
    static constexpr float DISTANCE_TO_STOP_AS_STUCKED = 0.05f;

    ControlPointDestinationModifier() = default;
    explicit ControlPointDestinationModifier(const Ref<FightingCapturePoint>& point) : targetControlPoint(point) {}

    Ref<FightingCapturePoint> TargetControlPoint() const { return targetControlPoint; }

    bool IsStucked() const override;
    bool ShouldAnchorOnArrival() const override { return true; }
    bool TryGetTargetPositionForPathfinding(Ref<ICombatEntity>& combatEntity, Vector3& position) override;
    Vector3 GetCurrentTargetPosition() override;
    void OnFinish() override;
    GoToDestinationModifierDebugInfo GetDebugInfo() override;
    // Whether the point may hand out a place outside it to wait at.
    virtual bool AcceptWaitingSlot() const { return true; }

protected:
    Weak<FightingCapturePoint> targetControlPoint;

private:
    REFLECTED(ControlPointDestinationModifier);

    static constexpr int FREE_SPOT_ATTEMPTS = 24;

    void ResolvePositionIfNeeded();
    Vector3 FindFreeSpotOnNavmesh() const;

    Vector3 targetPosition;
    bool hasResolvedPosition = false;
};

// Puts a pike fighter on a side of its target at the pike's reach, preferring sides that no other pike fighter has
// taken and that it can walk to, so that several of them spread round one target.
class SpearDestinationModifier : public GoToDestinationModifier {
public:
    static constexpr float POSITION_DWELL = 0.3f;  // seconds before a moving target is looked at again

    // A claimed side of a target; an empty owner for a free one.
    struct SideWithOwner {
        Direction direction = Direction::None;
        SGuid owner;
    };

    // Forgets every side taken, as a fight starts and stops.
    static void ClearAttachedEntities();
    // The sides of the target in the order right, up, left, down; none when no pike fighter has claimed one.
    static const List<SideWithOwner>* SidesOf(SGuid target);

    float PikeAttackOffset() const;
    float CustomDestinationOffset() const override { return 0.1f; }
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    bool TryGetTargetPositionForPathfinding(Ref<ICombatEntity>& combatEntity, Vector3& position) override;
    Vector3 GetCurrentTargetPosition() override;
    void OnReachedDestination() override;
    void OnFinish() override;
    GoToDestinationModifierDebugInfo GetDebugInfo() override;

private:
    REFLECTED(SpearDestinationModifier);

    struct Pick {
        Vector3 position;
        int index = -1;
    };

    static OrderedMap<SGuid, List<SideWithOwner>>& AttachedEntities();
    Vector3 TargetPosition() const;
    void SelectBestAttackPosition();
    std::optional<Pick> TryPickSlot(const List<Vector3>& candidates, const List<SideWithOwner>* sides, bool freeOnly,
                                    bool requireReachable) const;
    bool TryGetReachableSlotPosition(Vector3 candidate) const;
    void TryFreeOwnedSide();

    Vector3 selectedAttackPositionLocal;  // the spot, from the target
    Vector3 targetPositionWhenSelected;
    bool positionSelected = false;
    float positionDwellElapsed = 0;  // seconds since the spot was chosen
};

}  // namespace hollowmere
