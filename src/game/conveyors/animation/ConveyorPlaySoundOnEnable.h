#pragma once

#include "game/audio/PlaySoundOnEnable.h"

namespace hollowmere {

// The sound of one conveyor piece. It plays nothing itself: the conveyor sound system mixes the pieces near each other
// into one voice.
class ConveyorPlaySoundOnEnable : public PlaySoundOnEnable {
public:
    float MassMultiplier() const { return massMultiplier; }
    void SetMassMultiplier(float value) { massMultiplier = value; }
    void SetSoundId(std::string id) { soundId = std::move(id); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECTED(ConveyorPlaySoundOnEnable);

    float massMultiplier = 1;  // this piece's weight in its cluster
};

}  // namespace hollowmere
