#pragma once

#include "engine/scene/Behaviour.h"
#include "game/audio/SoundHandler.h"

namespace hollowmere {

class DayNightLight;

// A sound that is as loud as its day-night light is bright, such as a lamp's hum or a hearth's crackle.
class DayNightDependentSound : public Behaviour {
public:
    std::string soundId;
    SpatialType spatial = SpatialType::sound1D;
    Weak<DayNightLight> dayNightLight;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECTED(DayNightDependentSound);

    void OnLightIntensityChanged(float ratio);

    Ref<SoundHandler> soundHandler;
};

}  // namespace hollowmere
