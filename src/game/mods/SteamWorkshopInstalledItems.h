#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// The workshop items the player subscribed to, and where each installed one lives on disk.
class SteamWorkshopInstalledItems {
public:
    struct InstalledItem {
        uint64_t id = 0;     // the published file's id
        std::string folder;  // full path of the item's content folder
        std::string title;   // may be empty
    };

    // The per-frame pump of subscriptions and downloads.
    static void Tick();
    static bool IsSteamReady();
    // Set when installed items changed, so that the mods are scanned again.
    static bool PendingRescan();
    static void SetPendingRescan(bool value);
    // The subscribed items that are installed, in the store's order.
    static List<InstalledItem> GetInstalledItems();
    // The install folders of the subscribed items, in the store's order, each existing folder once.
    static List<std::string> GetInstalledFolders();
    // Shows the item's workshop page; nothing for 0.
    static void OpenItemPage(uint64_t id);
};

}  // namespace MirelightTechnology
