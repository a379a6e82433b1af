#pragma once

#include "game/expressions/MireExpressionEvaluationScope.h"
#include "game/expressions/evaluator/FunctionContext.h"

namespace hollowmere {

class PlayerData;
class WorldData;
class GameSave;

// What the game's functions share: the subjects of the evaluation in progress and the game they act on.
namespace expression_functions {

inline Ref<WgoData>& ScopeWgo() { return MireExpressionEvaluationScope::context.wgoData; }
inline Ref<Item>& ScopeItem() { return MireExpressionEvaluationScope::context.item; }

Ref<PlayerData> Player();
Ref<WorldData> World();
Ref<GameSave> Save();

// The factor that divides by the argument. A zero divisor fails the rule, so that no infinity is stored.
float ReciprocalOf(float divisor);

// The zone of that id; none for an empty or unknown id, which is logged.
Ref<WorldZoneData> ZoneById(const std::string& zoneId);

// Queues one craft of that id on the world object, as a common craft with no mastery lock.
void QueueCraft(std::string craftId, const Ref<WgoData>& target);

// Whether the item's definition lists the group.
bool ItemHasGroup(const Ref<Item>& item, std::string_view groupId);

// Reads the optional text argument at `index`, empty when it was not written.
std::string OptionalText(const Arguments& args, int index);

// Looks a record up by custom tag, and makes it the scope's world object whether or not one was found.
Ref<WgoData> ScopeWgoByTag(std::string_view customTag);
// The same by definition id.
Ref<WgoData> ScopeWgoById(std::string_view wgoId);

}  // namespace expression_functions
}  // namespace hollowmere
