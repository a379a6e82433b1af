/*
 * Looks the id up through the game's own localization, MireLocBase.
 */
#include "support/game/Localized.h"

#include "game/localization/MireLocBase.h"

namespace hollowmere {

std::string Localized(std::string_view textId) { return MireLocBase::L(textId); }

}  // namespace hollowmere
