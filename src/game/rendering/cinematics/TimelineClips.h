#pragma once

#include "engine/animation/Timeline.h"
#include "game/Prelude.h"

namespace hollowmere {

// Adds a world object to the world once each time the playhead enters the clip.
class AddWgoDataBehaviour : public ClipBehaviour {
public:
    std::string wgoId;      // definition id
    std::string customTag;  // of the new record
    bool useBindingPosition = true;
    Vector3 position;         // where it goes when the binding does not say
    std::string gameSceneId;  // empty: the player's scene

    void ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) override;
    void OnBehaviourPause(const ClipFrame& frame) override;

private:
    REFLECTED(AddWgoDataBehaviour);

    std::string TargetSceneId() const;

    bool hasFired = false;
};

class AddWgoDataClip : public ClipAsset {
public:
    Ref<ClipBehaviour> CreatePlayable(const Ref<TimelineDirector>& director) override;

private:
    REFLECTED(AddWgoDataClip);

    Ref<AddWgoDataBehaviour> behaviour;
};

// Holds the clock at a time of day for the length of the clip.
class EnvironmentControlBehaviour : public ClipBehaviour {
public:
    bool setTime = false;
    float timeOfDay = 0;  // a share of the day

    void ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) override;

private:
    REFLECTED(EnvironmentControlBehaviour);

    // Only a preview would put the clock back; in play the last time set stays.
    bool isInitialStateSaved = false;
    float initialTimeOfDay = 0;
};

class EnvironmentControlClip : public ClipAsset {
public:
    Ref<ClipBehaviour> CreatePlayable(const Ref<TimelineDirector>& director) override;

private:
    REFLECTED(EnvironmentControlClip);

    Ref<EnvironmentControlBehaviour> behaviour;
};

}  // namespace hollowmere
