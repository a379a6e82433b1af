#pragma once

#include "engine/reflect/Reflected.h"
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

// Changes one value of its particle system by the wind. The particle controller puts the authored values back first, so
// each change adds to those.
class CPWParticleWind : public CPWParticle {
public:
    // False, with an error, without a particle system.
    bool DoWindAffection(float windValue);

protected:
    virtual void DoWindAffection_Internal(ParticleSystem& particles, float windValue) {}

private:
    REFLECTED(CPWParticleWind);
};

class CPWParticleWindAlpha : public CPWParticleWind {
public:
    float alphaAffectedByWind = 0;

private:
    REFLECTED(CPWParticleWindAlpha);
    void DoWindAffection_Internal(ParticleSystem& particles, float windValue) override;
};

// Adds to the force over lifetime.
class CPWParticleWindForce : public CPWParticleWind {
public:
    Vector3 forceAffectedByWind;

private:
    REFLECTED(CPWParticleWindForce);
    void DoWindAffection_Internal(ParticleSystem& particles, float windValue) override;
};

class CPWParticleWindRateOverTime : public CPWParticleWind {
public:
    float rateOverTimeAffectedByWind = 0;

private:
    REFLECTED(CPWParticleWindRateOverTime);
    void DoWindAffection_Internal(ParticleSystem& particles, float windValue) override;
};

class CPWParticleWindSize : public CPWParticleWind {
public:
    float xWindMultiplication = 0;
    float yWindMultiplication = 0;
    float zWindMultiplication = 0;

private:
    REFLECTED(CPWParticleWindSize);
    void DoWindAffection_Internal(ParticleSystem& particles, float windValue) override;
};

class CPWParticleWindStartRotation : public CPWParticleWind {
public:
    Vector3 rotationAffectedByWind;

private:
    REFLECTED(CPWParticleWindStartRotation);
    void DoWindAffection_Internal(ParticleSystem& particles, float windValue) override;
};

class CPWParticleWindVelocity : public CPWParticleWind {
public:
    Vector3 velocityAffectedByWind;

private:
    REFLECTED(CPWParticleWindVelocity);
    void DoWindAffection_Internal(ParticleSystem& particles, float windValue) override;
};

}  // namespace hollowmere
