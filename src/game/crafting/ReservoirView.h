#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/player/fishing/FishingSettings.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace hollowmere {

class DockPoint;
class FishingDef;
class Wgo;
class WgoData;

// The look of a pond on its main part: the ripples of the fish in front of the fishing spot, busier the more fish
// are left, up to five.
class ReservoirView : public Behaviour {
public:
    void Init(const Ref<Wgo>& wgo);
    // Follows every change of the pond's resources, whichever it was.
    void UpdateFishesInPond(std::string resourceName);
    const ReservoirConfig& Config() const { return config; }

    // The ripples' particles a second for so many fish.
    static float EmissionRateFor(float fishCount);

private:
    REFLECTED(ReservoirView);
    void OnDestroy() override;

    ReservoirConfig config;
    Weak<SceneObject> vfxParent;
    float vfxDepthOffsetY = 0.8f;  // of the ripples below the fish spot
    List<Ref<FishingDef>> fishingDefs;
    Ref<WgoData> wgoData;
    Weak<ParticleSystem> particles;
    Weak<DockPoint> dockPoint;
    Vector3 direction;  // the dock point's facing on the ground
    Vector3 spawnPos;   // the fish spot
    bool isInitialized = false;
};

}  // namespace hollowmere
