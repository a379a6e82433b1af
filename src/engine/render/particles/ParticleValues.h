#pragma once

namespace engine {

class Document;
class ReadContext;

enum class ParticleCurveMode { Constant, Curve, TwoCurves, TwoConstants };

// A number that is fixed, rolled for each particle, or follows a curve. Content writes `2`, `[1, 3]` or curve keys.
struct ParticleCurve {
    ParticleCurveMode mode = ParticleCurveMode::Constant;
    float constant = 0;  // also the upper of two constants
    float constantMin = 0;
    Curve curve;  // also the upper of two curves
    Curve curveMin;

    ParticleCurve(float value = 0) : constant(value) {}
    ParticleCurve(float min, float max) : mode(ParticleCurveMode::TwoConstants), constant(max), constantMin(min) {}
    ParticleCurve(Curve value) : mode(ParticleCurveMode::Curve), curve(std::move(value)) {}

    // Both run from 0 to 1; the roll chooses between two constants or curves.
    float Evaluate(float time, float roll) const;

    bool ReadShortForm(const Document& node, ReadContext& context);
};

struct ParticleVector {
    ParticleCurve x;
    ParticleCurve y;
    ParticleCurve z;

    Vector3 Evaluate(float time, Vector3 rolls) const;
};

enum class ParticleColorMode { Color, Gradient, TwoColors, TwoGradients, RandomColor };

// The same for colours. Content writes a colour, a list of two colour texts, or gradient stops.
struct ParticleColor {
    ParticleColorMode mode = ParticleColorMode::Color;
    Color color = Color::WHITE;
    Color colorMin = Color::WHITE;
    Gradient gradient;
    Gradient gradientMin;

    ParticleColor(Color value = Color::WHITE) : color(value) {}
    ParticleColor(Gradient value) : mode(ParticleColorMode::Gradient), gradient(std::move(value)) {}

    Color Evaluate(float time, float roll) const;

    bool ReadShortForm(const Document& node, ReadContext& context);
};

}  // namespace engine
