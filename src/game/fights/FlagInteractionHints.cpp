/*
 * Builds a two-row prompt: the interaction key's icon id joined directly to the localised text,
 * then a row whose text is empty and which carries only the given icon.
 */
#include "game/fights/FlagInteractionHints.h"

#include "game/localization/MireLoc.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"

namespace hollowmere {

InteractionInfos FlagInteractionHints::WithIcon(std::string_view hintId, std::string_view iconId) {
    InteractionInfos infos(
        InteractionInfo(ControllerIconLibrary::GetIconId(GameKey::Interaction) + MireLoc::L(hintId)));
    infos.Add(InteractionInfo({}, std::string(iconId)));
    return infos;
}

}  // namespace hollowmere
