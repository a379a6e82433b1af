#pragma once

#include "game/Prelude.h"
#include "game/fights/agents/ICombatEntity.h"

namespace hollowmere {

class AttackComponent;

// What a world object view keeps for its part in fights and for its destruction.
struct WgoCombatState {
    // A fighter's side and kind follow from its definition id; they are worked out again only when the id changes,
    // since the choice of targets asks for them over every candidate.
    struct CombatKind {
        std::string id;
        ICombatEntity::TeamType team = ICombatEntity::TeamType::Player;
        ICombatEntity::EntityType entityType = ICombatEntity::EntityType::None;
    };

    CombatKind combatKind;
    Weak<AttackComponent> attackComponent;  // found in the view's children when first asked for
    bool destructionCompleted = false;      // the completion of a destruction runs once
};

}  // namespace hollowmere
