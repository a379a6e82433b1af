#pragma once

#include "engine/animation/Timeline.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"
#include "game/rendering/animation/AnimationState.h"

namespace hollowmere {

class TimelineAnimator;

// Holds a character's state, facing and one animator float while the clip plays. In play nothing is put back: the
// character keeps what the last clip gave it.
class AnimationControlBehaviour : public ClipBehaviour {
public:
    AnimationState animationState = AnimationState::Idle;
    bool overrideDirection = false;
    Direction direction = Direction::None;
    std::string floatParameterName;  // none when empty
    float floatParameterValue = 0;

    void ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) override;

private:
    REFLECTED(AnimationControlBehaviour);

    void SaveInitialState(const Ref<TimelineAnimator>& animator);

    Weak<TimelineAnimator> savedTrackBinding;
    bool isInitialStateSaved = false;
    AnimationState initialAnimationState = AnimationState::Idle;
    float initialDirectionAngle = 0;
    float initialFloatValue = 0;
    bool hasInitialFloatValue = false;
};

class AnimationControlClip : public ClipAsset {
public:
    Ref<ClipBehaviour> CreatePlayable(const Ref<TimelineDirector>& director) override;

private:
    REFLECTED(AnimationControlClip);

    Ref<AnimationControlBehaviour> behaviour;
};

// Plays a world effect at the bound transform once, when the clip first has weight.
class WorldFXSpawnBehaviour : public ClipBehaviour {
public:
    std::string id;               // of the effect
    bool attachToTarget = false;  // carried; the effect does not follow the target

    void ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) override;
    void OnPlayableDestroy() override { hasSpawned = false; }

private:
    REFLECTED(WorldFXSpawnBehaviour);

    bool hasSpawned = false;
};

class WorldFXSpawnClip : public ClipAsset {
public:
    Ref<ClipBehaviour> CreatePlayable(const Ref<TimelineDirector>& director) override;
    float NaturalDuration() const override { return 0; }

private:
    REFLECTED(WorldFXSpawnClip);

    Ref<WorldFXSpawnBehaviour> behaviour;
};

// Binds its clips to a character's TimelineAnimator.
class AnimationControlTrack : public TimelineTrack {
public:
    const TypeInfo* BindingType() const override;

private:
    REFLECTED(AnimationControlTrack);
};

// The tracks below bind their clips to a transform, or to nothing.
class WorldFXSpawnTrack : public TimelineTrack {
public:
    const TypeInfo* BindingType() const override;

private:
    REFLECTED(WorldFXSpawnTrack);
};

class AddWgoDataTrack : public TimelineTrack {
public:
    const TypeInfo* BindingType() const override;

private:
    REFLECTED(AddWgoDataTrack);
};

class EnvironmentControlTrack : public TimelineTrack {
    REFLECTED(EnvironmentControlTrack);
};

}  // namespace hollowmere
