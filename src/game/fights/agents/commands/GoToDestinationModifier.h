#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class DockPointData;
class FightingAgent;
class FightingCapturePoint;
class ICombatEntity;
class Wgo;
class WgoData;

// Where a walk really ends and what happens on the way: a dock point beside a target, a slot on a capture point, a
// side of the target for a pike. It belongs to one go-to command and reads the target through the agent's command.
class GoToDestinationModifier : public Object {
public:
    Weak<FightingAgent> Agent;

    Ref<Wgo> GetWgo() const;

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

    bool TryGetTargetPositionForPathfinding(Ref<ICombatEntity>& combatEntity, Vector3& position) override;
    Vector3 GetCurrentTargetPosition() override;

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
    // Whether the point may hand out a place outside it to wait at.
    virtual bool AcceptWaitingSlot() const { return true; }

protected:
    Weak<FightingCapturePoint> targetControlPoint;

private:
    REFLECTED(ControlPointDestinationModifier);

    Vector3 targetPosition;
    bool hasResolvedPosition = false;
};

// Puts a pike fighter on a free side of its target, at the pike's reach.
class SpearDestinationModifier : public GoToDestinationModifier {
public:
    // Forgets every side taken, as a fight starts and stops.
    static void ClearAttachedEntities();

    float CustomDestinationOffset() const override;
    bool TryGetTargetPositionForPathfinding(Ref<ICombatEntity>& combatEntity, Vector3& position) override;
    Vector3 GetCurrentTargetPosition() override;
    void OnFinish() override;

private:
    REFLECTED(SpearDestinationModifier);
};

}  // namespace hollowmere
