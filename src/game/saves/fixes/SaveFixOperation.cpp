/*
 * Gives fix steps their shared defaults: the log line built from Info and SummaryBody, and a
 * target check that subclasses refine.
 */
#include "game/saves/fixes/SaveFixOperation.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(SaveFixOperation, Object) { FIELD(isEnabled); }

REFLECT(SaveFixWgoOperation, SaveFixOperation) {}

std::string SaveFixOperation::Summary() const {
    const std::string body = SummaryBody();
    if (body.empty()) return "[" + Info() + "]";
    return "[" + Info() + "]  " + body;
}

bool SaveFixWgoOperation::TryGetTargetUniqueId(SGuid& uniqueId) const {
    uniqueId = {};
    return false;
}

// False for a step without a target, since TryGetTargetUniqueId then fails.
bool SaveFixWgoOperation::ContainsUniqueId(SGuid uniqueId) const {
    SGuid target;
    return TryGetTargetUniqueId(target) && target == uniqueId;
}

}  // namespace hollowmere
