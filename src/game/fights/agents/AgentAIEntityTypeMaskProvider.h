#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/definitions/MireConstsFighting.h"

namespace hollowmere {

class AgentAI;

struct AgentAIEntityTypeMaskEntry {
    MireConsts::Fighting::EntityType entityTypeMask = MireConsts::Fighting::EntityType::None;
    Ref<AgentAI> agentAI;
};

// AIs that a group gives its agents instead of their own, by the kind of entity each agent is.
struct AgentAIEntityTypeMaskProvider {
    List<AgentAIEntityTypeMaskEntry> entries;

    // The first entry whose every mask bit the type has; a mask of two bits fits no entity, as types are single bits.
    bool TryGetAgentAI(MireConsts::Fighting::EntityType type, Ref<AgentAI>& ai) const;
};

}  // namespace hollowmere
