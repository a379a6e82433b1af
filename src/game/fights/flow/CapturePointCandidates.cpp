/*
 * Gathers the combatants of a side once and shares the list between callers, so repeated questions
 * within a frame do not walk the targets database again. Of refreshes a side when the frame, the
 * database or its revision has changed. Whether a candidate stands and its quality are worked out
 * on first request and then remembered in the candidate.
 */
#include "game/fights/flow/CapturePointCandidates.h"

#include <array>

#include "engine/platform/Application.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ICombatEntity.h"

namespace hollowmere {

namespace {

// Slot 0 holds the player's side, slot 1 is used for any other team.
std::array<CapturePointCandidates, 2> candidatesBySide;

// A run that stops lets go of the fighters it gathered.
void Forget() {
    Application::OnStopped.Remove(Unowned, &Forget);
    candidatesBySide = {};
}

Ref<FightingTargetsDatabase> FightTargets() {
    const Ref<FightingGameController> controller = FightingGameController::Registered();
    return controller ? controller->TargetsDatabase() : nullptr;
}

}  // namespace

bool CapturePointCandidates::Candidate::IsStanding() const {
    if (standing) return *standing;
    const Ref<ICombatEntity> combatant = entity;
    standing = FightingTargetsDatabase::IsCombatEntityAlive(combatant) && combatant->IsActiveCombatant();
    // Health counts only after a first hit: an entity with 0 Hp that was never damaged still
    // stands, while a damaged one needs more than 0. One without a health component stands as
    // well.
    if (*standing) {
        const Ref<HPComponent> hp = combatant->CombatEntityHpComponent();
        standing = !hp || !hp->WasDamagedAtLeastOnce() || hp->Hp() > 0;
    }
    return *standing;
}

int CapturePointCandidates::Candidate::Quality() const {
    if (!quality) {
        const Ref<ICombatEntity> combatant = entity;
        quality = combatant ? combatant->CombatEntityQuality() : 0;
    }
    return *quality;
}

const CapturePointCandidates& CapturePointCandidates::Of(TeamType team) {
    CapturePointCandidates& side = candidatesBySide[team == TeamType::Player ? 0 : 1];
    if (side.frame < 0) {
        // Removing before adding leaves a single subscription, even though both sides come through
        // here.
        Application::OnStopped.Remove(Unowned, &Forget);
        Application::OnStopped.Add(Unowned, &Forget);
    }
    const Ref<FightingTargetsDatabase> targets = FightTargets();
    if (!targets) {
        side = {};
        return side;
    }
    const int frame = Time::FrameCount();
    const int revision = targets->Revision();
    // A revision that changes within the same frame still leads to a new gathering.
    if (side.frame == frame && side.database == Ref<Object>(targets) && side.revision == revision) return side;
    side.frame = frame;
    side.database = Ref<Object>(targets);
    side.revision = revision;
    side.Gather(team);
    return side;
}

void CapturePointCandidates::Gather(TeamType team) {
    candidates.Clear();
    indexByEntity.Clear();
    for (const Ref<ICombatEntity>& entity : FightTargets()->GetTargetsByTeam(team).Items()) {
        // Nulls and repeats are skipped. The count before the addition is the new candidate's
        // index, so the map and the list must be filled together.
        if (!entity || indexByEntity.Contains(entity)) continue;
        indexByEntity.Set(entity, candidates.Count());
        candidates.Add({entity, entity->CombatEntityPosition()});
    }
}

const CapturePointCandidates::Candidate* CapturePointCandidates::Find(const Ref<ICombatEntity>& entity) const {
    const int* index = indexByEntity.Find(entity);
    // The pointer leads into the candidates list, so it must not be kept past the next gathering.
    return index ? &candidates[*index] : nullptr;
}

}  // namespace hollowmere
