#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// The workshop items the player subscribed to, and where each installed one lives on disk.
class SteamWorkshopInstalledItems {
public:
    // The per-frame pump of subscriptions and downloads.
    static void Tick();
    static bool IsSteamReady();
    // Set when installed items changed, so that the mods are scanned again.
    static bool PendingRescan();
    static void SetPendingRescan(bool value);
    // The install folders of the subscribed items, in the store's order, each existing folder once.
    static List<std::string> GetInstalledFolders();
};

}  // namespace MirelightTechnology
