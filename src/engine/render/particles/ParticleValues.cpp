/*
 * Turns particle settings into numbers and colours, and reads the short forms in which content may
 * write them. Evaluate picks by mode, with time moving along a curve or gradient and the roll
 * choosing between a lower and an upper value. ReadShortForm tells the forms apart by the shape of
 * the node and returns false for a map, having read nothing.
 */
#include "engine/render/particles/ParticleValues.h"

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

// Curve keys and gradient stops are lists of lists, and the first entry decides. The count is
// checked before that entry is read.
bool IsListOfLists(const Document& node) { return node.IsList() && node.Count() > 0 && node.At(0).IsList(); }

}  // namespace

REFLECT_ENUM(ParticleCurveMode);
REFLECT_ENUM(ParticleColorMode);

REFLECT(ParticleCurve) {
    FIELD(mode);
    FIELD(constant);
    FIELD(constantMin);
    FIELD(curve);
    FIELD(curveMin);
    READ_WITH(ReadShortForm);
}

REFLECT(ParticleVector) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
}

REFLECT(ParticleColor) {
    FIELD(mode);
    FIELD(color);
    FIELD(colorMin);
    FIELD(gradient);
    FIELD(gradientMin);
    READ_WITH(ReadShortForm);
}

float ParticleCurve::Evaluate(float time, float roll) const {
    switch (mode) {
        case ParticleCurveMode::Constant: break;
        case ParticleCurveMode::Curve: return curve.Evaluate(time);
        case ParticleCurveMode::TwoCurves: return Math::Lerp(curveMin.Evaluate(time), curve.Evaluate(time), roll);
        // For `[1, 3]` a roll of 0.25 gives 1.5.
        case ParticleCurveMode::TwoConstants: return Math::Lerp(constantMin, constant, roll);
    }
    return constant;
}

bool ParticleCurve::ReadShortForm(const Document& node, ReadContext& context) {
    if (node.IsMap()) return false;
    if (IsListOfLists(node)) {
        *this = Read<Curve>(node, context);
    } else if (node.IsList()) {
        // An empty list ends up here too and fails.
        if (node.Count() != 2) node.Fail("a range has two numbers");
        *this = {node.At(0).AsFloat(), node.At(1).AsFloat()};
    } else {
        *this = node.AsFloat();
    }
    return true;
}

Vector3 ParticleVector::Evaluate(float time, Vector3 rolls) const {
    return {x.Evaluate(time, rolls.x), y.Evaluate(time, rolls.y), z.Evaluate(time, rolls.z)};
}

Color ParticleColor::Evaluate(float time, float roll) const {
    switch (mode) {
        case ParticleColorMode::Color: break;
        case ParticleColorMode::Gradient: return gradient.Evaluate(time);
        case ParticleColorMode::TwoColors: return Color::Lerp(colorMin, color, roll);
        case ParticleColorMode::TwoGradients:
            return Color::Lerp(gradientMin.Evaluate(time), gradient.Evaluate(time), roll);
        // The roll stands in for time, so the colour doesn't change as long as the caller keeps
        // the same roll.
        case ParticleColorMode::RandomColor: return gradient.Evaluate(roll);
    }
    return color;
}

bool ParticleColor::ReadShortForm(const Document& node, ReadContext& context) {
    if (node.IsMap()) return false;
    // Must come before the test for two entries, or a gradient with two stops would be read as two
    // colours.
    if (IsListOfLists(node)) {
        *this = Read<Gradient>(node, context);
    } else if (node.IsList() && node.Count() == 2) {
        // The gradients keep their values here, while the other forms replace the whole object.
        mode = ParticleColorMode::TwoColors;
        colorMin = Read<Color>(node.At(0), context);
        color = Read<Color>(node.At(1), context);
    } else {
        *this = Read<Color>(node, context);
    }
    return true;
}

}  // namespace engine
