#pragma once

#include "game/Prelude.h"

namespace engine {
class Template;
}

namespace hollowmere {

class WgoPartBakedData;

// Measures part templates when the game loads, where an editor would have baked them: the dock points and the
// ground rectangle of every state, and the bounds for streaming.
namespace WgoPartBaker {

// The label of every part template.
inline constexpr std::string_view PART_TEMPLATES_LABEL = "WgoPartTemplates";

// None when the template has no part at its root.
Ref<WgoPartBakedData> Bake(std::string partId, const Ref<Template>& partTemplate);
// Adds what a stored record lacks: the states that it has no entries for, and the bounds. False without a part.
bool Complete(const Ref<WgoPartBakedData>& baked, const Ref<Template>& partTemplate);
// Records of the part templates that the list does not hold yet; those that it holds are completed.
List<Ref<WgoPartBakedData>> BakeMissing(const OrderedMap<std::string, Ref<WgoPartBakedData>>& known);

}  // namespace WgoPartBaker

}  // namespace hollowmere
