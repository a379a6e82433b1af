#include "engine/reflect/Reflect.h"
#include "game/mods/SteamWorkshopCreatorConfig.h"
#include "game/mods/SteamWorkshopInstalledItems.h"
#include "game/mods/code/BepInExBridge.h"
#include "game/mods/code/CodeModHost.h"
#include "game/mods/code/CodeModLayout.h"
#include "game/mods/code/CodeModLoader.h"
#include "game/mods/code/CodeModRecord.h"

namespace hollowmere {

void SteamWorkshopCreatorConfig::Tick() { PENDING(); }

void SteamWorkshopCreatorConfig::EnsureAndReload() { PENDING(); }

}  // namespace hollowmere

namespace MirelightTechnology {

// Without code mods no language is hidden.
bool CodeModLoader::IsHiddenLanguage(std::string_view) {
    PENDING();
    return false;
}

void CodeModHost::RunStartup() { PENDING(); }

void CodeModHost::RunWorkshop() { PENDING(); }

List<Ref<CodeModRecord>> CodeModHost::Records() {
    PENDING();
    return {};
}

bool CodeModHost::NeedsAttention() {
    PENDING();
    return false;
}

void CodeModHost::MarkProblemsSeen() { PENDING(); }

void CodeModHost::SetEnabled(std::string, bool) { PENDING(); }

void CodeModHost::OpenWorkshopPage(uint64_t) { PENDING(); }

bool BepInExBridge::IsInstalled() {
    PENDING();
    return false;
}

bool BepInExBridge::IsLoadedInProcess() {
    PENDING();
    return false;
}

std::string BepInExBridge::InstalledVersion() {
    PENDING();
    return {};
}

void SteamWorkshopInstalledItems::Tick() { PENDING(); }

bool SteamWorkshopInstalledItems::IsSteamReady() {
    PENDING();
    return false;
}

bool SteamWorkshopInstalledItems::PendingRescan() {
    PENDING();
    return false;
}

void SteamWorkshopInstalledItems::SetPendingRescan(bool) { PENDING(); }

List<SteamWorkshopInstalledItems::InstalledItem> SteamWorkshopInstalledItems::GetInstalledItems() {
    PENDING();
    return {};
}

List<std::string> SteamWorkshopInstalledItems::GetInstalledFolders() {
    PENDING();
    return {};
}

void SteamWorkshopInstalledItems::OpenItemPage(uint64_t) { PENDING(); }

}  // namespace MirelightTechnology
