#include "game/mods/ModsBootstrap.h"
#include "game/mods/SteamWorkshopCreatorConfig.h"
#include "game/mods/VoiceOverModLoader.h"

namespace hollowmere {

void ModsBootstrap::EnsureOnStartup() { PENDING(); }

void ModsBootstrap::Tick() { PENDING(); }

void SteamWorkshopCreatorConfig::Tick() { PENDING(); }

void VoiceOverModLoader::Refresh(std::string) { PENDING(); }

bool VoiceOverModLoader::IsActive() {
    PENDING();
    return {};
}

std::string VoiceOverModLoader::ActiveLanguage() {
    PENDING();
    return {};
}

}  // namespace hollowmere
