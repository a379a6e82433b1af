#pragma once

#include "game/foundation/HM2GameResSystem.h"

namespace hollowmere {

// Makes the player's resource "wz_<zone id>" read as that zone's quality of the moment.
class WorldZoneQualitySystemGameResSystem : public HM2GameResSystem {
public:
    void Construct(std::string atomName, GameRes& res);

    void Add(float value, bool silent = false) override;
    float Get() override;

private:
    float CurrentQuality() const;

    std::string worldZoneId;
};

}  // namespace hollowmere
