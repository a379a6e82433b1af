#pragma once

#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace hollowmere {

// A particle system that the weather changes.
class CPWParticle : public Object {
public:
    Weak<ParticleSystem> particleSystem;

private:
    REFLECTED(CPWParticle);
};

// Changes one value of its particle system by the wind.
class CPWParticleWind : public CPWParticle {
public:
    // False, with an error, without a particle system.
    virtual bool DoWindAffection(float windValue);

private:
    REFLECTED(CPWParticleWind);
};

class CPWParticleWindAlpha : public CPWParticleWind {
    REFLECTED(CPWParticleWindAlpha);
};

// Adds to the force over lifetime.
class CPWParticleWindForce : public CPWParticleWind {
    REFLECTED(CPWParticleWindForce);
};

class CPWParticleWindRateOverTime : public CPWParticleWind {
    REFLECTED(CPWParticleWindRateOverTime);
};

class CPWParticleWindSize : public CPWParticleWind {
    REFLECTED(CPWParticleWindSize);
};

class CPWParticleWindStartRotation : public CPWParticleWind {
    REFLECTED(CPWParticleWindStartRotation);
};

class CPWParticleWindVelocity : public CPWParticleWind {
    REFLECTED(CPWParticleWindVelocity);
};

}  // namespace hollowmere
