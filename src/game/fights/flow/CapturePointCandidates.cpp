#include "game/fights/flow/CapturePointCandidates.h"

#include <array>

#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/ICombatEntity.h"

namespace hollowmere {

namespace {

using TeamType = MireConsts::Fighting::TeamType;

struct Gathered {
    List<CapturePointCandidates::Candidate> candidates;
    int frame = -1;
    Weak<FightingTargetsDatabase> database;
    int revision = -1;
};

std::array<Gathered, 2> gatheredBySide;

void Gather(Gathered& gathered, const Ref<FightingTargetsDatabase>& targets, TeamType team) {
    gathered.candidates.Clear();
    for (const Ref<ICombatEntity>& entity : targets->GetTargetsByTeam(team).Items()) {
        if (!FightingTargetsDatabase::IsCombatEntityAlive(entity) || !entity->IsActiveCombatant()) continue;
        gathered.candidates.Add({entity, entity->CombatEntityPosition()});
    }
}

}  // namespace

const List<CapturePointCandidates::Candidate>& CapturePointCandidates::Of(TeamType team) {
    Gathered& gathered = gatheredBySide[team == TeamType::Player ? 0 : 1];
    const Ref<FightingGameController> controller = FightingGameController::Registered();
    const Ref<FightingTargetsDatabase> targets = controller ? controller->TargetsDatabase() : nullptr;
    if (!targets) {
        gathered = {};
        return gathered.candidates;
    }
    const int frame = Time::FrameCount();
    const int revision = targets->Revision();
    if (gathered.frame == frame && gathered.database == targets && gathered.revision == revision)
        return gathered.candidates;
    gathered.frame = frame;
    gathered.database = targets;
    gathered.revision = revision;
    Gather(gathered, targets, team);
    return gathered.candidates;
}

}  // namespace hollowmere
