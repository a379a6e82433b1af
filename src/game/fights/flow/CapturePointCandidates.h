#pragma once

#include <optional>

#include "game/Prelude.h"
#include "game/definitions/MireConstsFighting.h"

namespace hollowmere {

class ICombatEntity;

// The combatants of one side that may stand on a capture point, gathered once a frame for all points together: each
// point then compares positions, and what it asks of a combatant itself is asked once a frame, however many points
// there are.
class CapturePointCandidates {
public:
    using TeamType = MireConsts::Fighting::TeamType;

    // One of the fight's targets, where it stood when the points began their work in this frame.
    struct Candidate {
        Candidate(Weak<ICombatEntity> entity, Vector3 position) : entity(std::move(entity)), position(position) {}

        Weak<ICombatEntity> entity;
        Vector3 position;

        // Living, an active combatant and not struck down.
        bool IsStanding() const;
        int Quality() const;

    private:
        mutable std::optional<bool> standing;
        mutable std::optional<int> quality;
    };

    // Gathered anew in a later frame, or when the fight's targets have changed.
    static const CapturePointCandidates& Of(TeamType team);

    const List<Candidate>& All() const { return candidates; }
    // None for a combatant that is not among the fight's targets.
    const Candidate* Find(const Ref<ICombatEntity>& entity) const;

private:
    void Gather(TeamType team);

    List<Candidate> candidates;
    OrderedMap<Weak<ICombatEntity>, int> indexByEntity;
    int frame = -1;
    Weak<Object> database;
    int revision = -1;
};

}  // namespace hollowmere
