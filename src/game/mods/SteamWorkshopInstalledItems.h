#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// The workshop items the player subscribed to, and where each installed one lives on disk.
class SteamWorkshopInstalledItems {
public:
    // The install folders of the subscribed items, in the store's order, each existing folder once.
    static List<std::string> GetInstalledFolders();
};

}  // namespace MirelightTechnology
