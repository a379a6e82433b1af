#pragma once

#include "game/world/interactions/InteractionInfo.h"

namespace hollowmere {

// The hints shared by the stands and barricades that take a squad's flag.
namespace FlagInteractionHints {

constexpr std::string_view TAKE_ICON = "icon-arrow_flag-take";
constexpr std::string_view INSERT_ICON = "icon-arrow_flag-insert";

// The localised hint on the interaction key, followed by a row with the icon alone.
InteractionInfos WithIcon(std::string_view hintId, std::string_view iconId);

}  // namespace FlagInteractionHints

}  // namespace hollowmere
