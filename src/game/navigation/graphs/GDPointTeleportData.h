#pragma once

#include "game/navigation/graphs/TeleportDataBase.h"

namespace hollowmere {

class GDPointData;

// A teleport to a GD point.
class GDPointTeleportData : public TeleportDataBase {
public:
    void Construct(Ref<GDPointData> point, std::string environmentPreset = "outdoor", std::string soundOnTeleport = {},
                   Callback<void()> onGameSceneLoaded = {}, bool donNotFade = false, float delayInFade = 0.3f);
    // By a point id, or by a custom tag.
    void Construct(std::string pointStr, bool isTag, std::string environmentPreset = "outdoor",
                   std::string soundOnTeleport = {}, Callback<void()> onGameSceneLoaded = {}, bool donNotFade = false,
                   float delayInFade = 0.3f);

    // The point given, else the registry's; warns when it cannot be found.
    Ref<GDPointData> GetGDPointData();

    std::string GetDestinationId() override;
    Ref<GameSceneData> GetDestinationSceneData() override;
    Vector3 GetPosition() override;
    // Refuses a point that does not exist.
    bool CanTeleport(std::string& error) override;

private:
    Ref<GDPointData> gdPoint;
    std::string gdPointStr;
    bool isTag = false;
};

}  // namespace hollowmere
