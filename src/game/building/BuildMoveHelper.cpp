#include "game/building/BuildMoveHelper.h"

namespace hollowmere {

namespace {

// Objects with these tags stay where the story put them.
const OrderedSet<std::string>& NotMovableCustomTags() {
    static const OrderedSet<std::string> tags = {"alchemy_chest"};
    return tags;
}

}  // namespace

bool BuildMoveHelper::IsLifted(const SGuid& uniqueId) { return !uniqueId.IsEmpty() && liftedIds.Contains(uniqueId); }

bool BuildMoveHelper::IsCustomTagNotMovable(std::string_view customTag) {
    return !customTag.empty() && NotMovableCustomTags().Contains(std::string(customTag));
}

}  // namespace hollowmere
