#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class GameSceneData;

// Where a teleport of the player leads, and how it looks on the way.
class TeleportDataBase : public Object {
public:
    std::string environmentPreset = "outdoor";
    std::string soundOnTeleport;  // none when empty
    bool donNotFade = false;
    Callback<void()> onGameSceneLoaded;   // after a teleport into another scene
    Callback<void()> onDestinationReady;  // once the position is set and the views there are loaded
    float delayInFade = 0.3f;             // seconds of black before the player is moved

    virtual std::string GetDestinationId() = 0;
    virtual Ref<GameSceneData> GetDestinationSceneData() = 0;
    virtual Vector3 GetPosition() = 0;
    virtual bool CanTeleport(std::string& error);

protected:
    void SetCommonOptions(std::string environmentPreset, std::string soundOnTeleport,
                          Callback<void()> onGameSceneLoaded, bool donNotFade, float delayInFade);
};

}  // namespace hollowmere
