#pragma once

#include "game/audio/PlaySoundOnEnable.h"
#include "game/conveyors/animation/ConveyorSoundSystem.h"

namespace hollowmere {

// The sound of one conveyor piece. It plays nothing itself: the conveyor sound system mixes the pieces near each other
// into one voice.
class ConveyorPlaySoundOnEnable : public PlaySoundOnEnable {
public:
    void SetMassMultiplier(float value);
    void SetSoundId(std::string id) { soundId = std::move(id); }
    // What the sound system hears of this piece, brought up to date with its sound and weight.
    const Ref<ConveyorSoundSystem::SourceEntry>& SoundSource();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECTED(ConveyorPlaySoundOnEnable);

    void LeaveSoundSystem();

    float massMultiplier = 1;  // this piece's weight in its cluster
    Ref<ConveyorSoundSystem::SourceEntry> soundSource;
};

}  // namespace hollowmere
