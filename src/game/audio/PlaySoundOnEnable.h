/*
 * A component that plays its configured sound whenever it is enabled and keeps the handle, so that
 * disabling or destroying it can stop that sound.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/audio/SoundHandler.h"

namespace MirelightTechnology {

class PlaySoundOnEnable : public Behaviour {
public:
    const std::string& SoundId() const { return soundId; }
    SpatialType Spatial() const { return spatial; }

    // For events; neither can be stopped.
    void Play();
    void PlayAtGameObject();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::string soundId;
    bool stopOnDisable = true;
    bool stopOnDestroy = false;
    SpatialType spatial = SpatialType::sound1D;
    // Holds one handle at a time: a later enable replaces it, so a stop reaches only the latest
    // play.
    Ref<SoundHandler> soundHandler;

private:
    REFLECTED(PlaySoundOnEnable);
};

}  // namespace MirelightTechnology
