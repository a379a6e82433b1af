#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;

// Draws the particle system of its object on the canvas, in place of the cameras. The system's units are canvas units.
class UIParticles : public Graphic {
public:
    UIParticles() { SetRaycastTarget(false); }

protected:
    void BuildMesh(UIMesh& target) override;
    bool IsMeshOutdated() const override;
    void OnEnable() override;

private:
    REFLECTED(UIParticles);

    Weak<ParticleSystem> system;
    bool showsParticles = false;
};

}  // namespace engine
