/*
 * Bobs an object up and down in its parent's space each frame. The height is a sine whose phase
 * adds simplex noise at the object's world x and z, a random start chosen on creation, and the
 * running time.
 */
#include "game/environment/WaterFloatingObject.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(WaterFloatingObject, Behaviour) {
    FIELD(amplitude);
    FIELD(waveFrequency);
    FIELD(waveSpeed);
}

namespace {

// The simplex noise of the well-known shader formulation, one component at a time.
float Mod289(float x) { return x - Math::Floor(x / 289.0f) * 289.0f; }
// Inputs here are whole and at most 288 + 288 + 1 = 577, and (34 * 577 + 1) * 577 = 11320163 is
// below 2^24, so a float holds the product exactly before it is reduced.
float Permute(float x) { return Mod289((34.0f * x + 1.0f) * x); }
float Frac(float x) { return x - Math::Floor(x); }

}  // namespace

float WaterFloatingObject::Snoise(Vector2 v) {
    constexpr float SKEW = 0.366025403784439f;    // (sqrt(3) - 1) / 2
    constexpr float UNSKEW = 0.211324865405187f;  // (3 - sqrt(3)) / 6
    constexpr float UNSKEW_TWICE_LESS_ONE = -0.577350269189626f;
    constexpr float INVERSE_41 = 0.024390243902439f;

    Vector2 cell(Math::Floor(v.x + (v.x + v.y) * SKEW), Math::Floor(v.y + (v.x + v.y) * SKEW));
    const Vector2 x0 = v - cell + Vector2(cell.x + cell.y, cell.x + cell.y) * UNSKEW;
    // Picks which of the cell's two triangles holds the point, and so its middle corner.
    const Vector2 step = x0.x > x0.y ? Vector2(1, 0) : Vector2(0, 1);
    const Vector2 x1 = x0 + Vector2(UNSKEW, UNSKEW) - step;
    const Vector2 x2 = x0 + Vector2(UNSKEW_TWICE_LESS_ONE, UNSKEW_TWICE_LESS_ONE);

    cell = Vector2(Mod289(cell.x), Mod289(cell.y));
    const float hashes[3] = {Permute(Permute(cell.y) + cell.x), Permute(Permute(cell.y + step.y) + cell.x + step.x),
                             Permute(Permute(cell.y + 1) + cell.x + 1)};
    const Vector2 corners[3] = {x0, x1, x2};

    float sum = 0;
    for (int corner = 0; corner < 3; corner++) {
        // A corner further away than the square root of 0.5 adds nothing; the clamp keeps the
        // squaring below from turning negatives positive.
        float falloff = Math::Max(0.5f - Vector2::Dot(corners[corner], corners[corner]), 0.0f);
        falloff *= falloff;
        falloff *= falloff;
        const float x = 2.0f * Frac(hashes[corner] * INVERSE_41) - 1.0f;
        const float h = Math::Abs(x) - 0.5f;
        const float a0 = x - Math::Floor(x + 0.5f);
        falloff *= 1.79284291400159f - 0.85373472095314f * (a0 * a0 + h * h);
        sum += falloff * (a0 * corners[corner].x + h * corners[corner].y);
    }
    return 130.0f * sum;
}

void WaterFloatingObject::OnCreate() { startPhase = Random::Range(0.0f, amplitude); }

void WaterFloatingObject::OnFrame() {
    const Vector3 position = GetTransform()->Position();
    const float phase = Snoise(Vector2(position.x, position.z) * waveFrequency) + startPhase + Time::Now() * waveSpeed;
    // Replaces the whole local position, x and z included, so the parent has to place the object.
    GetTransform()->SetLocalPosition(Vector3(0, amplitude * Math::Sin(phase), 0));
}

}  // namespace hollowmere
