/*
 * Blends the enabled secondary fogs into one global controller and publishes the result as shader
 * globals. Secondary fogs join a shared static list in OnEnable and leave it in OnDisable; the
 * controller's GlobalFogUpdate walks that list, writes a cross-fade or a weighted average into its
 * own fields, and then publishes them. The controller's colour, level and similar fields are
 * therefore results, which the next blend overwrites. Publishing also scales the intensity by how
 * deep the player is in a disable zone, which the zones track through trigger events and one
 * static slot.
 */
#include "game/environment/VerticalFog.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/DrawStateWarmUp.h"
#include "engine/render/Shader.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/WeatherComponent.h"
#include "game/environment/lights/HBAOColorManager.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"

namespace hollowmere {

REFLECT(VerticalFog, Behaviour) {
    FIELD(isGlobalController);
    FIELD(fogEnabled);
    FIELD(priorityFog);
    FIELD(colorIsGradient);
    FIELD(color);
    FIELD(colorGradient);
    FIELD(level);
    FIELD(height);
    FIELD(power);
    FIELD(intensity);
    FIELD(ambientInfluence);
    FIELD(additionalColorIsGradient);
    FIELD(additionalFogColor);
    FIELD(additionalColorGradient);
    FIELD(scale);
    FIELD(xscale);
    FIELD(noiseIntensity);
    FIELD(noiseAnimSpeed);
    FIELD(weatherComponent);
}

REFLECT(VerticalFogDisableZone, Behaviour) {
    FIELD(gradientRange);
    FIELD(boxCollider);
}

namespace {

const ShaderProperty PropVertFog = "_VertFog";
const ShaderProperty PropFogColor = "_FogColor";
const ShaderProperty PropFogLevel = "_FogLevel";
const ShaderProperty PropFogHeight = "_FogHeight";
const ShaderProperty PropFogPower = "_FogPower";
const ShaderProperty PropFogIntensity = "_FogIntensity";
const ShaderProperty PropFogScale = "_FogScale";
const ShaderProperty PropFogXScale = "_FogXScale";
const ShaderProperty PropFogPosition = "_FogPosition";
const ShaderProperty PropFogNoiseIntensity = "_FogNoiseIntensity";
const ShaderProperty PropFogAmbientIntensity = "_FogAmbientIntensity";
const ShaderProperty PropFogAdditionalLight = "_FogAdditionalLight";
const ShaderProperty VERT_FOG_KEYWORD = VerticalFog::KEYWORD;

// Gradients are read at this time, or at 0 while there is no environment engine.
float ClockTime() {
    const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance();
    return clock ? clock->timeOfDay : 0;
}

// A fog that comes shows once the world's states with it are drawn in, a few frames into its fade from nothing, so
// that no frame has to build them all at once.
bool MayShow() {
    // Once the keyword is on, readiness is not asked again, so a fog already drawn does not go out
    // if the warm-up later reports that it is not ready.
    if (Shader::Globals().IsKeywordEnabled(VERT_FOG_KEYWORD)) return true;
    return DrawStateWarmUp::IsReadyForKeyword(VERT_FOG_KEYWORD);
}

bool IsPlayer(const Ref<Collider>& collider) {
    return collider && collider->GetSceneObject()->GetComponent<PlayerController>();
}

}  // namespace

// The values of a fog that blend.
struct VerticalFog::Blend {
    Color color;
    float level = 0, height = 0, power = 0, scale = 0, xscale = 0, noiseIntensity = 0, noiseAnimSpeed = 0;
    float ambientInfluence = 0;
    Color additionalColor;

    // Colours come through the getters, so a gradient fog adds its colour for the current time of
    // day. The list is positional and must follow the order of the members above; two swapped
    // floats would still compile.
    static Blend Of(const VerticalFog& fog) {
        return {fog.GetColor(),
                fog.level,
                fog.height,
                fog.power,
                fog.scale,
                fog.xscale,
                fog.noiseIntensity,
                fog.noiseAnimSpeed,
                fog.ambientInfluence,
                fog.GetAdditionalColor()};
    }

    void AddWeighted(const Blend& other, float weight) {
        color += other.color * weight;
        level += other.level * weight;
        height += other.height * weight;
        power += other.power * weight;
        scale += other.scale * weight;
        xscale += other.xscale * weight;
        noiseIntensity += other.noiseIntensity * weight;
        noiseAnimSpeed += other.noiseAnimSpeed * weight;
        ambientInfluence += other.ambientInfluence * weight;
        additionalColor += other.additionalColor * weight;
    }

    // Intensity is not part of the blend, so both callers set it themselves. The gradient flags
    // stay as they are, and the controller's colorIsGradient must be off for GetColor to return
    // the blended colour.
    void ApplyTo(VerticalFog& fog) const {
        fog.color = color;
        fog.level = level;
        fog.height = height;
        fog.power = power;
        fog.scale = scale;
        fog.xscale = xscale;
        fog.noiseIntensity = noiseIntensity;
        fog.noiseAnimSpeed = noiseAnimSpeed;
        fog.ambientInfluence = ambientInfluence;
        fog.additionalFogColor = additionalColor;
    }
};

void VerticalFog::OnCreate() {
    if (!weatherComponent) weatherComponent = GetComponent<WeatherComponent>();
    // The first controller created holds the slot; a later one does not replace it while it lives.
    if (isGlobalController && !globalInstance) globalInstance = this;
}

void VerticalFog::OnEnable() {
    Log::Message("#dbg# Enabling {0}", Name());
    if (isGlobalController) return;
    // A fog listed twice would count with double weight in the average.
    if (secondaryFogs.Any([this](const Weak<VerticalFog>& fog) { return fog == this; })) return;
    secondaryFogs.Add(this);
    Log::Message("#dbg# Added {0} to GlobalInstance.secondaryFogs", Name());
}

void VerticalFog::OnDisable() {
    if (!isGlobalController) secondaryFogs.RemoveAll([this](const Weak<VerticalFog>& fog) { return fog == this; });
}

void VerticalFog::OnDestroy() {
    Log::Message("#dbg# Destroying {0}", Name());
    if (globalInstance == this) globalInstance = nullptr;
}

Color VerticalFog::GetColor() const { return colorIsGradient ? colorGradient.Evaluate(ClockTime()) : color; }

Color VerticalFog::GetAdditionalColor() const {
    return additionalColorIsGradient ? additionalColorGradient.Evaluate(ClockTime()) : additionalFogColor;
}

// A fog of intensity 0.5 on a weather at 0.4 weighs 0.2; without a weather its own intensity
// counts in full.
float VerticalFog::Weight() const {
    const Ref<WeatherComponent> weather = weatherComponent;
    return weather ? intensity * weather->Intensity() : intensity;
}

void VerticalFog::GlobalFogUpdate() {
    if (!isGlobalController) {
        Log::Error("Calling GlobalFogUpdate() for a non-global controller.");
        return;
    }
    // Cleared on each update and set again only by the blends below, so when no fog contributes
    // any more, the fog is published as off.
    fogEnabled = false;
    Ref<VerticalFog> priority;
    Ref<VerticalFog> fadingIn;
    Ref<VerticalFog> fadingOut;
    for (const Ref<VerticalFog> fog : secondaryFogs) {
        if (!fog || !fog->fogEnabled) continue;
        // Serves only as a flag that some priority fog has intensity; the values of the priority
        // fogs come in through the average.
        if (!priority && fog->priorityFog && fog->intensity > 0) priority = fog;
        const Ref<WeatherComponent> weather = fog->weatherComponent;
        if (!weather) continue;
        // The last match in the list wins, so of two fogs fading in, the later one takes part in
        // the cross-fade.
        if (weather->Animating() == WeatherComponent::AnimationType::FadeIn) fadingIn = fog;
        if (weather->Animating() == WeatherComponent::AnimationType::FadeOut) fadingOut = fog;
    }
    // A cross-fade needs one fog coming and one going. A lone fading fog goes through the average,
    // where its weather's intensity already scales its weight, and a priority fog rules the
    // cross-fade out.
    if (fadingIn && fadingOut && !priority) {
        CrossFade(fadingOut, fadingIn);
    } else {
        AverageSecondaryFogs(static_cast<bool>(priority));
    }
    ApplyFogParametersWithIntensity(1);
}

bool VerticalFog::CrossFade(const Ref<VerticalFog>& from, const Ref<VerticalFog>& to) {
    fogEnabled = true;
    // `to` must have a living weather, which the caller has checked before choosing it. That
    // weather alone drives the fade; the intensity of the outgoing one is not read.
    const float t = Math::Clamp01(Ref<WeatherComponent>(to->weatherComponent)->Intensity());
    // Works out as from - from * t + to * t, a linear blend: levels 2 and 6 at t = 0.25 give 2 -
    // 0.5 + 1.5 = 3.
    Blend blend = Blend::Of(*from);
    blend.AddWeighted(Blend::Of(*from), -t);
    blend.AddWeighted(Blend::Of(*to), t);
    blend.ApplyTo(*this);
    intensity = Math::Lerp(from->intensity, to->intensity, t);
    return true;
}

bool VerticalFog::AverageSecondaryFogs(bool priorityOnly) {
    Blend sum;
    float totalWeight = 0;
    for (const Ref<VerticalFog> fog : secondaryFogs) {
        if (!fog || !fog->fogEnabled || (priorityOnly && !fog->priorityFog)) continue;
        const float weight = fog->Weight();
        // Skipped before fogEnabled is set, so fogs without weight or on inactive objects cannot
        // switch the global fog on.
        if (weight == 0 || !fog->GetSceneObject()->IsActiveInHierarchy()) continue;
        fogEnabled = true;
        totalWeight += weight;
        sum.AddWeighted(Blend::Of(*fog), weight);
    }
    if (!fogEnabled || totalWeight <= 0) return false;
    Blend average;
    // Levels 1 and 3 with weights 0.2 and 0.6 sum to 2, and divided by 0.8 give 2.5. The total of
    // 0.8 then becomes the intensity, capped at 1 when many fogs overlap.
    average.AddWeighted(sum, 1 / totalWeight);
    average.ApplyTo(*this);
    intensity = Math::Min(totalWeight, 1.0f);
    return true;
}

void VerticalFog::ApplyFogParametersWithIntensity(float presetIntensity) {
    if (!isGlobalController) return;
    if (colorIsGradient) Log::Error("Global vertical fog can't use a color gradient!");
    ShaderValues& globals = Shader::Globals();
    // Its waves go on while it waits to show, so the settled fog looks as though it had shown at once.
    if (fogEnabled) fogPosition += Time::DeltaTime() * noiseAnimSpeed;
    const bool shows = fogEnabled && MayShow();
    globals.SetFloat(PropVertFog, shows ? 1 : 0);
    globals.SetKeyword(VERT_FOG_KEYWORD, shows);
    // Only the switch, the keyword and the intensity are reset; colour, level and the other
    // globals keep what was last published.
    if (!shows) {
        globals.SetFloat(PropFogIntensity, 0);
        HBAOColorManager::UpdateColorFromFog(*this, 0);
        return;
    }
    globals.SetColor(PropFogColor, GetColor());
    globals.SetFloat(PropFogLevel, level);
    globals.SetFloat(PropFogHeight, height);
    // A blended intensity of 0.8, a preset intensity of 1 and a zone coefficient of 0.5 give 0.4.
    const float totalIntensity = intensity * presetIntensity * VerticalFogGlobalK::GlobalFogCoefficient();
    globals.SetFloat(PropFogIntensity, totalIntensity);
    globals.SetFloat(PropFogPower, power);
    globals.SetFloat(PropFogScale, scale);
    globals.SetFloat(PropFogXScale, xscale);
    globals.SetFloat(PropFogNoiseIntensity, noiseIntensity);
    globals.SetFloat(PropFogPosition, fogPosition);
    globals.SetFloat(PropFogAmbientIntensity, ambientInfluence);
    globals.SetColor(PropFogAdditionalLight, additionalFogColor);
    HBAOColorManager::UpdateColorFromFog(*this, totalIntensity);
}

void VerticalFogDisableZone::OnCreate() {
    if (!boxCollider) boxCollider = GetComponent<BoxCollider>();
    const Ref<BoxCollider> box = boxCollider;
    if (!box) return;
    const Bounds bounds = box->GetBounds();
    // Takes in a player who already stands in the box when the zone is created, without waiting
    // for a trigger event.
    for (const Ref<Collider>& other : Physics::OverlapBox(bounds.center, bounds.extents)) {
        if (IsPlayer(other)) OnTriggerEnter(other);
    }
}

void VerticalFogDisableZone::OnTriggerEnter(const Ref<Collider>& other) {
    if (!IsPlayer(other)) return;
    // One zone counts at a time: the last one entered takes the shared slot.
    playerZone = this;
    isPlayerInZone = true;
}

void VerticalFogDisableZone::OnTriggerExit(const Ref<Collider>& other) {
    if (IsPlayer(other)) Leave();
}

void VerticalFogDisableZone::OnDisable() { Leave(); }

// Another zone that still holds the player keeps its hold.
void VerticalFogDisableZone::Leave() {
    isPlayerInZone = false;
    // After a walk from zone A into an overlapping zone B the slot holds B, so A's later exit must
    // not clear it.
    if (playerZone == this) playerZone = nullptr;
}

// Distance to the nearest of the four side faces, with height ignored: in a box from 0 to 10 in x
// and 0 to 20 in z, a point at x 3, z 9 gives 3. Points outside get a positive distance too, so
// the caller checks first that the player is in the zone.
float VerticalFogDisableZone::DistanceInside(Vector3 point) const {
    const Ref<BoxCollider> box = boxCollider;
    if (!box || !IsActiveAndEnabled()) return std::numeric_limits<float>::infinity();
    const Bounds bounds = box->GetBounds();
    const Vector3 half = bounds.extents;
    return Math::Min(
        Math::Min(Math::Abs(bounds.center.x + half.x - point.x), Math::Abs(point.x - (bounds.center.x - half.x))),
        Math::Min(Math::Abs(bounds.center.z + half.z - point.z), Math::Abs(point.z - (bounds.center.z - half.z))));
}

float VerticalFogDisableZone::GetFogDisableAmount() {
    const Ref<VerticalFogDisableZone> zone = playerZone;
    const Ref<PlayerData> player = MainGame::Instance() ? MainGame::GetPlayerData() : nullptr;
    if (!zone || !zone->isPlayerInZone || !player) return 0;
    // With the default range of 5, a player 2 units inside gets 0.4, which leaves 0.6 of the fog;
    // from 5 units inward none is left.
    normalizedDistance = Math::Clamp01(zone->DistanceInside(player->Position()) / zone->gradientRange);
    return normalizedDistance;
}

float VerticalFogGlobalK::GlobalFogCoefficient() { return 1 - VerticalFogDisableZone::GetFogDisableAmount(); }

}  // namespace hollowmere
