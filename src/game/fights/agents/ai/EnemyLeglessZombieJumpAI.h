#pragma once

#include "game/fights/agents/ai/EnemyWithDoorAI.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

// A legless zombie: before each decision it tries to leap over a moving target nearby and land just behind it; its
// walks are cut short as soon as such a leap is possible. On the point it is taking it only minds the targets there.
class EnemyLeglessZombieJumpAI : public EnemyWithDoorAI {
public:
    struct LandingReservation {
        Vector3 Position;
        float ExpiresAt = 0;  // game time
    };

    int maxJumpCount = 1;
    float minJumpDistance = -1;  // below 0: no minimum
    float lookingForJumpSearchRadius = 2.5f;
    float jumpCooldown = 3;  // seconds between two searches of one agent
    float jumpDuration = 0.35f;
    float jumpArcHeight = 0.8f;
    float landingOffsetFromTarget = 1;
    float landingLookDistance = 1.5f;
    float landingCapsuleRadius = 0.35f;
    float landingCapsuleHeight = 1.4f;
    float reservedLandingRadius = 0.6f;
    float reservedLandingLifetime = 1.2f;  // seconds, at least 0.1
    List<Curve> jumpHeightCurves;

    static constexpr int LANDING_BLOCKERS_MASK = 16843009;  // layers 0, 8, 16 and 24

    Ref<MobCommand> GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets) override;
    EnemyDecisionContext BuildContext(const Ref<FightingAgent>& agent, const PotentialTargets& targets) override;

    bool TryCreateJumpCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets,
                              Ref<MobCommand>& command);
    bool ShouldInterruptGoToForJump(const Ref<FightingAgent>& agent, const PotentialTargets& targets);
    bool TryGetNearestLandableJumpTarget(const Ref<FightingAgent>& agent, const PotentialTargets& targets,
                                         Ref<ICombatEntity>& nearestTarget, Vector3& landingPosition);
    bool TryFindLandingPosition(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& target,
                                Vector3& landingPosition);
    bool IsValidLandingPosition(const Ref<FightingAgent>& agent, Vector3 searchCenter, Vector3 candidate) const;
    static bool HasNonZeroMovementSpeed(const Ref<ICombatEntity>& target);
    bool IsJumpOnCooldown(const Ref<FightingAgent>& agent);
    void StartJumpCooldown(const Ref<FightingAgent>& agent);
    void ReserveLandingPosition(const Ref<FightingAgent>& agent, Vector3 position);
    bool IsLandingReservedByAnotherAgent(const Ref<FightingAgent>& agent, Vector3 candidate) const;
    void CleanupExpiredLandingReservations();
    std::optional<Curve> GetRandomHeightCurve();
    int JumpCountOf(const Ref<FightingAgent>& agent) const;

private:
    REFLECTED(EnemyLeglessZombieJumpAI);

    // Shared by every agent of the asset, by the agent's world object id.
    OrderedMap<SGuid, float> jumpCooldownByAgent;
    OrderedMap<SGuid, int> jumpCountByAgent;
    OrderedMap<SGuid, LandingReservation> landingReservationsByAgent;
    List<SGuid> reservationKeysToRemove;
};

}  // namespace hollowmere
