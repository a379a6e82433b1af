#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// What the player can do at a survey table.
class SurveyInteractionHandler : public WGOInteractionHandlerBase {};

}  // namespace hollowmere
