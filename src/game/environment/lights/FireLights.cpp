/*
 * Animates lights frame by frame: one behaviour wanders and swaps colours at random, one steps
 * through a list of colours with blends, and one keeps two lights in step. The first two write
 * colours to the real light only when the policy allows it, and can hand their state to a
 * LightFaker as well.
 */
#include "game/environment/lights/FireLights.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"
#include "game/environment/lights/LightFaker.h"
#include "game/environment/lights/SwitchLightPolicy.h"

namespace hollowmere {

REFLECT(FireSourceLight, Behaviour) {
    FIELD(posChangePeriod);
    FIELD(posRandomDelta);
    FIELD(lightChangePeriod);
    FIELD(colors);
}

REFLECT(LightFlicker::LightFlickerStep) {
    FIELD(len);
    FIELD(len2);
    FIELD(c);
}

REFLECT(LightFlicker, Behaviour) {
    FIELD(fps);
    FIELD(steps);
    FIELD(transTime);
}

REFLECT(SyncedLight, Behaviour) {
    FIELD(light);
    FIELD(syncRange);
}

REFLECT(Shadowcaster, Behaviour) {}

namespace {

constexpr float FAKE_LIGHT_DEFAULT_RANGE = 8;

}  // namespace

Ref<LightFaker> FireSourceLight::Faker() {
    if (!lightFaker) lightFaker = GetComponentInParent<LightFaker>(Inactive::Include);
    return lightFaker;
}

void FireSourceLight::OnFrame() {
    if (!pointLight) pointLight = GetComponent<Light>();
    if (!pointLight) return;
    const float deltaTime = Time::DeltaTime();
    Jitter(deltaTime);
    ChangeColor(deltaTime);
}

void FireSourceLight::Jitter(float deltaTime) {
    const Ref<Transform> transform = GetTransform();
    curPosPeriod -= deltaTime;
    // When the period runs out, a new random target around the local origin is drawn and turned
    // into a velocity: 0.1 units away with a period of 0.5 gives 0.2 units per second. Movement
    // starts on the next frame.
    if (curPosPeriod < 0) {
        const Vector3 target(Random::Range(-posRandomDelta.x, posRandomDelta.x),
                             Random::Range(-posRandomDelta.y, posRandomDelta.y),
                             Random::Range(-posRandomDelta.z, posRandomDelta.z));
        curPosPeriod = posChangePeriod;
        curPosDirection = (target - transform->LocalPosition()) / posChangePeriod;
    } else {
        transform->SetLocalPosition(transform->LocalPosition() + curPosDirection * deltaTime);
    }
    const Ref<LightFaker> faker = Faker();
    if (faker && SwitchLightPolicy::UseLightRT())
        faker->SetLocalVisualOffset(transform->Position() - faker->GetTransform()->Position());
}

void FireSourceLight::ChangeColor(float deltaTime) {
    curLightPeriod -= deltaTime;
    if (curLightPeriod >= 0) return;
    curLightPeriod = lightChangePeriod;
    // With fewer than two colours the loop below could fail to find a different one and spin
    // forever.
    if (colors.Count() < 2) return;
    int next = prevLightN;
    while (next == prevLightN) next = Random::Range(0, colors.Count());
    const Ref<Light> light = pointLight;
    if (SwitchLightPolicy::AllowRealPointLights()) light->color = colors[next];
    const Ref<LightFaker> faker = Faker();
    if (faker && SwitchLightPolicy::UseLightRT())
        faker->ApplyExternalState(colors[next], light->intensity, light->range);
    prevLightN = next;
}

void LightFlicker::OnCreate() {
    lastTime = Time::RealtimeSinceStartup();
    curFrameCounter = 0;
    curStep = 0;
    dt = 0;
    lightSource = GetComponent<Light>();
    lightFaker = GetComponent<LightFaker>();
    isFirst = true;
    GenerateStep();
}

void LightFlicker::GenerateStep() {
    if (steps.IsEmpty()) return;
    if (curStep >= steps.Count()) curStep = 0;
    const LightFlickerStep& step = steps[curStep];
    // Length in flicker frames, with a len2 of 0 meaning a fixed length. The blend is added on
    // top: len 6, transTime 0.5 and fps 20 give 6 + 10 = 16.
    curStepLen = step.len2 != 0 ? Random::Range(step.len, step.len2) : step.len;
    curStepLen += static_cast<int>(Math::Round(transTime * static_cast<float>(fps)));
    transT0 = 0;
    // The very first colour is set at once, as there is no earlier step to blend from.
    if (isFirst) {
        ApplyColor(step.c);
        isFirst = false;
        return;
    }
    isInTrans = true;
    c1 = step.c;
    const Ref<Light> light = lightSource;
    c0 = light ? light->color : c1;
}

void LightFlicker::OnFrame() {
    if (steps.IsEmpty()) return;
    transT0 += Time::DeltaTime();
    if (isInTrans) {
        const float t = transTime > 0 ? Math::Clamp01(transT0 / transTime) : 1;
        ApplyColor(Color::Lerp(c0, c1, t).WithAlpha(1));
        if (transT0 > transTime) isInTrans = false;
    }
    const float now = Time::RealtimeSinceStartup();
    dt += now - lastTime;
    lastTime = now;
    const float stepFrame = 1.0f / static_cast<float>(fps);
    // At most one flicker frame is counted per call and the rest carries over: at fps 20 a dt of
    // 0.12 counts one and leaves 0.07.
    if (dt <= stepFrame) return;
    curFrameCounter++;
    dt -= stepFrame;
    if (curStep >= steps.Count()) {
        curStep = 0;
    } else if (curFrameCounter >= curStepLen) {
        curFrameCounter = 0;
        // May step past the last entry; GenerateStep wraps it to 0.
        curStep++;
        GenerateStep();
    }
}

void LightFlicker::ApplyColor(Color color) {
    const Ref<Light> light = lightSource;
    if (light && SwitchLightPolicy::AllowRealPointLights()) light->color = color;
    // Without a light the faker still gets the colour, with intensity 1 and the default range.
    if (const Ref<LightFaker> faker = lightFaker)
        faker->ApplyExternalState(color, light ? light->intensity : 1, light ? light->range : FAKE_LIGHT_DEFAULT_RANGE);
}

void SyncedLight::OnFrame() {
    const Ref<Light> source = light;
    if (!source) return;
    if (!thisLight) thisLight = GetComponent<Light>();
    const Ref<Light> target = thisLight;
    if (!target) return;
    target->color = source->color;
    target->intensity = source->intensity;
    // For a directional light the rotation goes the other way, from this one to its source, and
    // the range is not copied.
    if (target->type == LightType::Directional) {
        source->GetTransform()->SetRotation(target->GetTransform()->Rotation());
    } else if (syncRange) {
        target->range = source->range;
    }
}

// Asks for its own destruction as soon as it is created.
void Shadowcaster::OnCreate() { Destroy(Ref<Object>(this)); }

}  // namespace hollowmere
