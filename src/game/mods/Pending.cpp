#include "engine/reflect/Reflect.h"
#include "game/mods/ModsBootstrap.h"
#include "game/mods/SteamWorkshopCreatorConfig.h"
#include "game/mods/SteamWorkshopInstalledItems.h"
#include "game/mods/UICodeModsWindow.h"
#include "game/mods/UIModsAttentionBadge.h"

namespace hollowmere {

void ModsBootstrap::EnsureOnStartup() { PENDING(); }

void ModsBootstrap::Tick() { PENDING(); }

void SteamWorkshopCreatorConfig::Tick() { PENDING(); }

// Until the mods window exists, the caller's window comes straight back.
void UICodeModsWindow::OpenWindow(Callback<> closed) {
    PENDING();
    closed();
}

REFLECT(UIModsAttentionBadge, Behaviour) {}

void UIModsAttentionBadge::Attach(const Ref<MireButton>&, const Ref<Sprite>&) { PENDING(); }

}  // namespace hollowmere

namespace MirelightTechnology {

List<std::string> SteamWorkshopInstalledItems::GetInstalledFolders() {
    PENDING();
    return {};
}

}  // namespace MirelightTechnology
