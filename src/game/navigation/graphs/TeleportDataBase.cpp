/*
 * Supplies the shared parts of a teleport: a check that accepts by default and clears any old
 * error text, and one setter for the common options.
 */
#include "game/navigation/graphs/TeleportDataBase.h"

namespace hollowmere {

bool TeleportDataBase::CanTeleport(std::string& error) {
    error.clear();
    return true;
}

// Leaves onDestinationReady alone, so that callback has to be set separately.
void TeleportDataBase::SetCommonOptions(std::string preset, std::string sound, Callback<void()> onLoaded,
                                        bool withoutFade, float fadeDelay) {
    environmentPreset = std::move(preset);
    soundOnTeleport = std::move(sound);
    onGameSceneLoaded = std::move(onLoaded);
    donNotFade = withoutFade;
    delayInFade = fadeDelay;
}

}  // namespace hollowmere
