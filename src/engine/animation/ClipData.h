#pragma once

#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/ClipEvent.h"
#include "engine/animation/Ease.h"

namespace engine {

// The keys of one property.
struct ClipTrack {
    struct Key {
        float time;
        AnimatedValue value;
    };

    AnimatedValue Evaluate(float seconds) const;

    int property = 0;  // index in the clip's properties
    bool steps = true;
    Ease ease = Ease::Linear;
    std::vector<Key> keys;  // by time; never empty
};

// What a clip shows for one facing.
struct ClipVariant {
    float angle = 0;
    std::vector<ClipTrack> tracks;
};

// A clip as it is played. Times called `passes` count lengths of the clip, and go on past its end.
struct ClipData {
    static ClipData Read(const Document& node, ReadContext& context);

    const ClipVariant& VariantFor(float direction) const;
    float SecondsAt(double passes) const;
    // In the order in which they come, forwards or backwards. Moves that follow each other never share an event.
    std::vector<const ClipEvent*> EventsBetween(double fromPasses, double toPasses) const;

    float length = 1;
    bool loop = false;
    std::vector<ClipVariant> variants{1};
    std::vector<AnimatedProperty> properties;
    ClipEvents events;
    std::vector<Ref<Object>> assets;  // those that the keys point at
    Document source;                  // kept where it has `vars`, for override controllers
};

}  // namespace engine
