/*
 * Switches single visual parts of fights on and off while the game runs. A setter stores its flag
 * first and then brings what is already in the scene into line, while helpers such as
 * SuppressCrowsUnder and ApplyFlagClothOn apply a flag to a given root. Spectators, crows and
 * waterfalls are recognised by object names, so renaming an object can change what a switch
 * reaches. Decals and puddles cleared by switching off do not come back when switched on again.
 */
#include "game/fights/FightPerfDebug.h"

#include <algorithm>
#include <cctype>

#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/environment/ZombieFog.h"
#include "game/fights/FightEffectsManager.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingStage.h"

namespace hollowmere {

namespace {

constexpr std::string_view SPECTATOR_WORD = "hypemen";
constexpr std::string_view CROW_GROUP_NAME = "crows";
constexpr std::string_view WATERFALL_WORD = "waterfall";

std::string Lowered(std::string_view name) {
    std::string lowered(name);
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return lowered;
}

// Inactive objects are included, since a setter could not otherwise find what it had switched off
// earlier.
template <class T>
List<Ref<T>> EveryInScene() {
    return Scenes::FindComponents<T>(Inactive::Include);
}

// Acts only on switching off.
void ClearDecalBandIfOff(bool enabled, DecalLayerBand band) {
    if (enabled) return;
    if (const Ref<FightEffectsManager> effects = FightPerfDebug::EffectsManager()) effects->ClearDecalBand(band);
}

}  // namespace

bool FightPerfDebug::IsDecalBandEnabled(DecalLayerBand band) {
    switch (band) {
        case DecalLayerBand::Blood: return BloodDecalsEnabled;
        case DecalLayerBand::Gore: return BonesDecalsEnabled;
        case DecalLayerBand::Guts: return GutsDecalsEnabled;
    }
    // Reached by a band outside the three above, which no switch controls and which therefore
    // counts as enabled.
    return true;
}

// The word may stand anywhere and in any case, so "Stage_HypeMen_2" matches.
bool FightPerfDebug::IsSpectatorStageName(std::string_view name) {
    return !name.empty() && Lowered(name).find(SPECTATOR_WORD) != std::string::npos;
}

// "Crows", "crows 2" and "Crows(Clone)" are crow groups; "Crowsnest" is not.
bool FightPerfDebug::IsCrowGroupName(std::string_view name) {
    const std::string lowered = Lowered(name);
    if (!lowered.starts_with(CROW_GROUP_NAME)) return false;
    // The bare name has to be settled here, because the character after it is the string's
    // terminator, which the last test would reject. For "crows 2" that character is a space and
    // passes; for "crowsnest" it is "n" and fails.
    if (lowered.size() == CROW_GROUP_NAME.size()) return true;
    const char next = lowered[CROW_GROUP_NAME.size()];
    return next == ' ' || next == '(';
}

bool FightPerfDebug::NameContainsWaterfall(std::string_view name) {
    return !name.empty() && Lowered(name).find(WATERFALL_WORD) != std::string::npos;
}

// Checks the transform itself and then its parents up to the root, so a particle system counts
// however deep it sits below the waterfall.
bool FightPerfDebug::IsUnderWaterfall(const Ref<Transform>& transform) {
    for (Ref<Transform> at = transform; at; at = at->Parent()) {
        if (NameContainsWaterfall(at->GetSceneObject()->Name())) return true;
    }
    return false;
}

// Works in one direction: it hides crows while they are switched off and leaves them alone while
// they are on.
void FightPerfDebug::SuppressCrowsUnder(const Ref<SceneObject>& root) {
    if (!CrowsEnabled && root) ApplyCrowsUnder(root, false);
}

void FightPerfDebug::ApplyCrowsUnder(const Ref<SceneObject>& root, bool enabled) {
    if (!root) return;
    for (const Ref<Transform>& transform : root->GetComponentsInChildren<Transform>(Inactive::Include)) {
        const Ref<SceneObject> object = transform->GetSceneObject();
        // Compares the object's own switch, not whether its parents are active, so crows below a
        // hidden parent are set correctly too.
        if (IsCrowGroupName(object->Name()) && object->IsActiveSelf() != enabled) object->SetActive(enabled);
    }
}

// Checks neither names nor the flag, so the caller must pass a root whose particle systems should
// all be switched.
void FightPerfDebug::ApplyWaterfallParticles(const Ref<SceneObject>& root, bool enabled) {
    if (!root) return;
    for (const Ref<ParticleSystem>& system : root->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        SetParticleSystemPlaying(system, enabled);
    }
}

// Switches the whole scene object, so whatever else sits on or below it goes on or off with the
// particles.
void FightPerfDebug::SetParticleSystemPlaying(const Ref<ParticleSystem>& system, bool enabled) {
    if (system && system->GetSceneObject()->IsActiveSelf() != enabled) system->GetSceneObject()->SetActive(enabled);
}

void FightPerfDebug::ApplyFlagClothOn(const Ref<SceneObject>& root) {
    if (FlagClothEnabled || !root) return;
    for (const Ref<Cloth>& cloth : root->GetComponentsInChildren<Cloth>(Inactive::Include)) cloth->SetEnabled(false);
}

// Takes the first controller found and gives null when the scene has none, so callers must test
// the result.
Ref<FightEffectsManager> FightPerfDebug::EffectsManager() {
    const List<Ref<FightingGameController>> controllers = EveryInScene<FightingGameController>();
    return controllers.IsEmpty() ? nullptr : controllers.First()->GetFightEffectsManager();
}

void FightPerfDebug::SetGreenFogEnabled(bool enabled) {
    GreenFogEnabled = enabled;
    // The sense is reversed: fog that is enabled is fog that is not suppressed.
    for (const Ref<ZombieFog>& fog : EveryInScene<ZombieFog>()) fog->SetPerfSuppressed(!enabled);
}

void FightPerfDebug::SetSpectatorsEnabled(bool enabled) {
    SpectatorsEnabled = enabled;
    for (const Ref<FightingLevel>& level : EveryInScene<FightingLevel>()) {
        for (const Ref<FightingStage>& stage : level->GetComponentsInChildren<FightingStage>(Inactive::Include)) {
            if (!IsSpectatorStageName(stage->GetSceneObject()->Name())) continue;
            // Switching off hides the object outright. Switching on lets a level at stage 2 decide
            // through ApplyStage(2), while a level at stage 0 or below simply shows it.
            if (!enabled) {
                stage->GetSceneObject()->SetActive(false);
            } else if (level->CurrentStageId() > 0) {
                stage->ApplyStage(level->CurrentStageId());
            } else {
                stage->GetSceneObject()->SetActive(true);
            }
        }
    }
}

void FightPerfDebug::SetBloodDecalsEnabled(bool enabled) {
    BloodDecalsEnabled = enabled;
    ClearDecalBandIfOff(enabled, DecalLayerBand::Blood);
}

// The bones switch belongs to the Gore band, the same pairing that FightEffectsManager::OnCreate
// sets up.
void FightPerfDebug::SetBonesDecalsEnabled(bool enabled) {
    BonesDecalsEnabled = enabled;
    ClearDecalBandIfOff(enabled, DecalLayerBand::Gore);
}

void FightPerfDebug::SetGutsDecalsEnabled(bool enabled) {
    GutsDecalsEnabled = enabled;
    ClearDecalBandIfOff(enabled, DecalLayerBand::Guts);
}

void FightPerfDebug::SetBloodPuddlesEnabled(bool enabled) {
    BloodPuddlesEnabled = enabled;
    if (enabled) return;
    // Clears at once instead of waiting for the manager's next frame, which does nothing while the
    // game is paused.
    if (const Ref<FightEffectsManager> effects = EffectsManager()) effects->ClearBloodPuddles();
}

void FightPerfDebug::SetCaptureSparksEnabled(bool enabled) {
    CaptureSparksEnabled = enabled;
    // The new value is not passed along, so the flag must be stored before the points are asked to
    // update.
    for (const Ref<FightingCapturePoint>& point : EveryInScene<FightingCapturePoint>()) point->ApplySparksPerfState();
}

// Searches for crows below fighting levels alone, unlike the waterfall switch, which looks through
// every particle system in the scene.
void FightPerfDebug::SetCrowsEnabled(bool enabled) {
    CrowsEnabled = enabled;
    for (const Ref<FightingLevel>& level : EveryInScene<FightingLevel>())
        ApplyCrowsUnder(level->GetSceneObject(), enabled);
}

void FightPerfDebug::SetWaterfallParticlesEnabled(bool enabled) {
    WaterfallParticlesEnabled = enabled;
    for (const Ref<ParticleSystem>& system : EveryInScene<ParticleSystem>()) {
        if (IsUnderWaterfall(system->GetTransform())) SetParticleSystemPlaying(system, enabled);
    }
}

void FightPerfDebug::SetFlagClothEnabled(bool enabled) {
    FlagClothEnabled = enabled;
    // Reaches all cloth in the scene without checking names, and also turns it back on, which
    // ApplyFlagClothOn does not.
    for (const Ref<Cloth>& cloth : EveryInScene<Cloth>()) cloth->SetEnabled(enabled);
}

}  // namespace hollowmere
