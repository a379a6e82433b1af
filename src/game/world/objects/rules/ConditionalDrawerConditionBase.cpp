#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(ComparisonOperator);

REFLECT(ConditionalDrawerConditionBase, Object) {}

}  // namespace hollowmere
