#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

enum class SurfaceType { None, Grass, Stone, Wood, Dirt };

// Ground that footsteps can hear. Where several overlap, the smallest depth wins.
class IOrderedSurface {
public:
    virtual ~IOrderedSurface() = default;

    virtual int Depth() const = 0;
    virtual SurfaceType GetSurfaceType() const = 0;
};

class SurfaceColliderComponent : public Behaviour, public IOrderedSurface {
public:
    int Depth() const override { return depth; }
    void SetDepth(int value) { depth = value; }
    SurfaceType GetSurfaceType() const override { return surfaceType; }
    void SetSurfaceType(SurfaceType value) { surfaceType = value; }

private:
    REFLECTED(SurfaceColliderComponent);

    int depth = 0;
    SurfaceType surfaceType = SurfaceType::None;
};

struct StepSoundPair {
    SurfaceType surfaceType = SurfaceType::None;
    std::string soundId;
};

class SurfaceStepSoundSettings : public MireSingletonSO<SurfaceStepSoundSettings> {
public:
    // Empty, with an error, for a surface without a sound.
    std::string GetStepSoundIdForSurfaceType(SurfaceType surfaceType) const;

    int delayChance = 50;  // percent of the steps that come a little late
    float maxDelayTime = 0.04f;
    float minDelayTime = 0.01f;
    List<StepSoundPair> soundPairs;
};

}  // namespace hollowmere
