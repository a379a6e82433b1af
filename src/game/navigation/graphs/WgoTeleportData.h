#pragma once

#include "game/navigation/graphs/TeleportDataBase.h"

namespace hollowmere {

class WgoData;

// A teleport to a world object, by its definition id: to its teleport point, or to its first dock point.
class WgoTeleportData : public TeleportDataBase {
public:
    void Construct(std::string wgoIdTeleportTo, std::string environmentPreset = "outdoor",
                   std::string soundOnTeleport = {}, bool teleportToDockPoint = false,
                   Callback<void()> onGameSceneLoaded = {}, bool donNotFade = false, float delayInFade = 0.3f);

    Ref<WgoData> GetWgoData();

    std::string GetDestinationId() override;
    Ref<GameSceneData> GetDestinationSceneData() override;
    Vector3 GetPosition() override;
    bool CanTeleport(std::string& error) override;

private:
    bool Resolve();

    std::string wgoIdTeleportTo;
    bool teleportToDockPoint = false;
    Ref<WgoData> wgoData;
    Ref<GameSceneData> gameSceneData;
};

}  // namespace hollowmere
