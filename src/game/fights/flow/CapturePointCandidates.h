#pragma once

#include "game/Prelude.h"
#include "game/definitions/MireConsts.h"

namespace hollowmere {

class ICombatEntity;

// The combatants of one side that may stand on a capture point, with their positions, gathered once a frame for all
// points together: each point then compares positions only, and weighs in full just those that stand near it.
namespace CapturePointCandidates {

struct Candidate {
    Weak<ICombatEntity> entity;
    Vector3 position;
};

// Gathered anew in a later frame, or when the fight's targets have changed.
const List<Candidate>& Of(MireConsts::Fighting::TeamType team);

}  // namespace CapturePointCandidates

}  // namespace hollowmere
