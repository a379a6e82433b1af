/*
 * Defines an asset whose item list and two resource sets are plain data, obtained through `Load`.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "game/foundation/GameRes.h"
#include "game/foundation/GameResStr.h"

namespace hollowmere {

// What the player starts a new game with.
class StartReses : public Asset {
public:
    struct StartItemData {
        std::string id;
        // An entry that gives only an id stands for one unequipped item.
        int count = 1;
        bool shouldBeEquipped = false;
    };

    static constexpr char RESOURCE_FOLDER[] = "StartReses";

    List<StartItemData> startItems;
    GameRes startGameRes;
    GameResStr startGameResStr;

    static Ref<StartReses> Load();
};

}  // namespace hollowmere
