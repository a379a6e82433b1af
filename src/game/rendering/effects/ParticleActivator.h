#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace hollowmere {

// Plays the particle systems under its object while it is enabled.
class ParticleActivator : public Behaviour {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(ParticleActivator);

    List<Weak<ParticleSystem>> particleSystems;
};

// Helped authors preview particles; the game removes it at once.
class ParticleAnimationActivatorEditor : public Behaviour {
protected:
    void OnCreate() override;

private:
    REFLECTED(ParticleAnimationActivatorEditor);
};

}  // namespace hollowmere
