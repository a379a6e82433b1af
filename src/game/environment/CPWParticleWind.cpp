/*
 * Shifts the values of a particle system by the strength of the wind. DoWindAffection checks that
 * the system exists and passes it to the subclass, which scales its own factor by the wind and
 * applies the result through the shared helpers. Size, emission rate and alpha use the absolute
 * wind, while rotation, force and velocity follow its sign.
 */
#include "game/environment/CPWParticleWind.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/particles/ParticleSystem.h"

namespace hollowmere {

REFLECT(CPWParticle, Object) { FIELD(particleSystem); }

REFLECT(CPWParticleWind, CPWParticle) {}

REFLECT(CPWParticleWindAlpha, CPWParticleWind) { FIELD(alphaAffectedByWind); }

REFLECT(CPWParticleWindForce, CPWParticleWind) { FIELD(forceAffectedByWind); }

REFLECT(CPWParticleWindRateOverTime, CPWParticleWind) { FIELD(rateOverTimeAffectedByWind); }

REFLECT(CPWParticleWindSize, CPWParticleWind) {
    FIELD(xWindMultiplication);
    FIELD(yWindMultiplication);
    FIELD(zWindMultiplication);
}

REFLECT(CPWParticleWindStartRotation, CPWParticleWind) { FIELD(rotationAffectedByWind); }

REFLECT(CPWParticleWindVelocity, CPWParticleWind) { FIELD(velocityAffectedByWind); }

namespace {

// Constants move by the amount; curves keep their shape.
void AddTo(ParticleCurve& curve, float amount) {
    if (curve.mode == ParticleCurveMode::Constant || curve.mode == ParticleCurveMode::TwoConstants) {
        // Both ends move together, so a range of 2 to 4 raised by 1 becomes 3 to 5 and keeps its
        // width.
        curve.constant += amount;
        curve.constantMin += amount;
    }
}

// Each axis is judged by its own mode: a curve on y stays put while constants on x and z still
// move.
void AddTo(ParticleVector& vector, Vector3 amount) {
    AddTo(vector.x, amount.x);
    AddTo(vector.y, amount.y);
    AddTo(vector.z, amount.z);
}

void MultiplyAlphas(Gradient& gradient, float factor) {
    for (int index = 0; index < gradient.alphaKeys.Count(); index++) {
        float& alpha = gradient.alphaKeys[index].alpha;
        // Clamped key by key, so a large factor flattens the gradient: alphas of 0.4 and 0.8 times
        // 2 become 0.8 and 1.
        alpha = Math::Clamp01(alpha * factor);
    }
}

Color WithAlphaTimes(Color color, float factor) { return color.WithAlpha(Math::Clamp01(color.a * factor)); }

void MultiplyAlpha(ParticleColor& color, float factor) {
    switch (color.mode) {
        case ParticleColorMode::Color: color.color = WithAlphaTimes(color.color, factor); break;
        case ParticleColorMode::TwoColors:
            color.color = WithAlphaTimes(color.color, factor);
            color.colorMin = WithAlphaTimes(color.colorMin, factor);
            break;
        case ParticleColorMode::Gradient: MultiplyAlphas(color.gradient, factor); break;
        case ParticleColorMode::TwoGradients:
            MultiplyAlphas(color.gradient, factor);
            MultiplyAlphas(color.gradientMin, factor);
            break;
        // Left as it is, so the wind does not fade particles in this mode.
        case ParticleColorMode::RandomColor: break;
    }
}

}  // namespace

bool CPWParticleWind::DoWindAffection(float windValue) {
    const Ref<ParticleSystem> particles = particleSystem;
    if (!particles) {
        Log::Error("CPWParticleWind null particle system");
        return false;
    }
    DoWindAffection_Internal(*particles, windValue);
    return true;
}

void CPWParticleWindAlpha::DoWindAffection_Internal(ParticleSystem& particles, float windValue) {
    const float a = alphaAffectedByWind;
    // Without this return a factor of 0 would take the 1 - a branch below and still multiply the
    // alpha by the wind.
    if (Math::Abs(a) <= 0.001f) return;
    // Still air gives 0 and makes the start colour fully transparent. At a wind of 0.5, a factor
    // of 1.5 multiplies the alpha by 0.75, and one of -1 by 0.5 * (1 + 1) = 1.
    MultiplyAlpha(particles.startColor, Math::Abs(windValue) * (a > 0 ? a : 1 - a));
}

void CPWParticleWindRateOverTime::DoWindAffection_Internal(ParticleSystem& particles, float windValue) {
    // The rate rises whatever the signs: a constant rate of 10 with a factor of -4 and a wind of
    // 0.5 becomes 12.
    AddTo(particles.rateOverTime, Math::Abs(rateOverTimeAffectedByWind * windValue));
}

void CPWParticleWindSize::DoWindAffection_Internal(ParticleSystem& particles, float windValue) {
    if (!particles.startSize3D) {
        // With a single size for all axes, the x factor alone counts and those of y and z are
        // ignored.
        AddTo(particles.startSize, Math::Abs(xWindMultiplication * windValue));
        return;
    }
    AddTo(*particles.startSize3D,
          Vector3(Math::Abs(xWindMultiplication * windValue), Math::Abs(yWindMultiplication * windValue),
                  Math::Abs(zWindMultiplication * windValue)));
}

// The particles turn about the view axis only.
void CPWParticleWindStartRotation::DoWindAffection_Internal(ParticleSystem& particles, float windValue) {
    AddTo(particles.startRotation, rotationAffectedByWind.z * windValue);
}

void CPWParticleWindForce::DoWindAffection_Internal(ParticleSystem& particles, float windValue) {
    // A system without a force over lifetime is left without one.
    if (particles.forceOverLifetime) AddTo(*particles.forceOverLifetime, forceAffectedByWind * windValue);
}

void CPWParticleWindVelocity::DoWindAffection_Internal(ParticleSystem& particles, float windValue) {
    if (particles.velocityOverLifetime) AddTo(*particles.velocityOverLifetime, velocityAffectedByWind * windValue);
}

}  // namespace hollowmere
