#pragma once

#include "game/Prelude.h"
#include "game/rendering/decals/DecalLayerBand.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

namespace hollowmere {

class FightEffectsManager;

// Switches for weighing the cost of fight visuals. All are on; the game never switches them. A plain assignment
// only stores the value; the applying setters also bring what already stands in the scene into line.
class FightPerfDebug {
public:
    static inline bool GreenFogEnabled = true;    // the zombie fog over fighting levels
    static inline bool SpectatorsEnabled = true;  // stages named as spectators
    static inline bool BloodDecalsEnabled = true;
    static inline bool BonesDecalsEnabled = true;
    static inline bool GutsDecalsEnabled = true;
    static inline bool BloodPuddlesEnabled = true;
    static inline bool CaptureSparksEnabled = true;
    static inline bool HitWorldFxEnabled = true;
    static inline bool DeathWorldFxEnabled = true;
    static inline bool CrowsEnabled = true;
    static inline bool WaterfallParticlesEnabled = true;
    static inline bool FlagClothEnabled = true;  // carried and planted flags flutter

    static void SetGreenFogEnabled(bool enabled);
    static void SetSpectatorsEnabled(bool enabled);
    static void SetBloodDecalsEnabled(bool enabled);
    static void SetBonesDecalsEnabled(bool enabled);
    static void SetGutsDecalsEnabled(bool enabled);
    static void SetBloodPuddlesEnabled(bool enabled);
    static void SetCaptureSparksEnabled(bool enabled);
    static void SetHitWorldFxEnabled(bool enabled) { HitWorldFxEnabled = enabled; }
    static void SetDeathWorldFxEnabled(bool enabled) { DeathWorldFxEnabled = enabled; }
    static void SetCrowsEnabled(bool enabled);
    static void SetWaterfallParticlesEnabled(bool enabled);
    static void SetFlagClothEnabled(bool enabled);

    static bool IsDecalBandEnabled(DecalLayerBand band);
    static bool IsSpectatorStageName(std::string_view name);
    static bool IsCrowGroupName(std::string_view name);
    static bool NameContainsWaterfall(std::string_view name);
    static bool IsUnderWaterfall(const Ref<Transform>& transform);

    static void SuppressCrowsUnder(const Ref<SceneObject>& root);
    static void ApplyCrowsUnder(const Ref<SceneObject>& root, bool enabled);
    static void ApplyWaterfallParticles(const Ref<SceneObject>& root, bool enabled);
    static void SetParticleSystemPlaying(const Ref<ParticleSystem>& system, bool enabled);
    static void ApplyFlagClothOn(const Ref<SceneObject>& root);
    // The effects manager of the first fight controller in the scene; none without one.
    static Ref<FightEffectsManager> EffectsManager();
};

}  // namespace hollowmere
