/*
 * Holds the player's data and the worked object for the activities derived from it; both stay
 * unset until Construct stores them.
 */
#pragma once

#include "game/crafting/IWorkActivity.h"

namespace hollowmere {

class PlayerData;
class WgoData;

// The player's work on one world object.
class PlayerActivity : public Object, public IWorkActivity {
public:
    void Construct(const Ref<PlayerData>& player, const Ref<WgoData>& workedObject) {
        playerData = player;
        wgoData = workedObject;
    }

    Ref<WgoData> GetWgoData() const { return wgoData; }

protected:
    Ref<PlayerData> playerData;
    Ref<WgoData> wgoData;
};

}  // namespace hollowmere
