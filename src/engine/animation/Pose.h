#pragma once

#include <vector>

#include "engine/animation/AnimatedProperty.h"

namespace engine {

class AnimationClip;
struct ClipData;

// Lays clips over each other and writes the result into one tree of objects.
class Pose : public Object {
public:
    // A clip whose properties have been looked up. Good for as long as the pose.
    struct Binding {
        const ClipData* clip = nullptr;
        int firstSlotIndex = 0;
    };

    Binding Bind(const Ref<AnimationClip>& clip, const SceneObject& root);

    // Covers what was added before it, as far as its weight goes.
    void Add(Binding binding, double passes, float direction, float weight);
    // Writes what was added. A property that dropped out since the last time gets its first value back.
    void Commit();
    void WriteDefaults();
    // Asks memory for what `Add` and `Commit` read: stage 0 its slots, stage 1 (once those have arrived) the objects
    // they write.
    void Prefetch(int stage) const;

private:
    struct Slot {
        bool isAdded = false;
        bool isShown = false;
        AnimatedValue value;
        BoundProperty target;
        const AnimatedProperty* property;
        AnimatedValue initial;
        Ref<Object> initialAsset;
    };

    int SlotFor(const AnimatedProperty& property, const SceneObject& root);

    std::vector<Slot> slots;
    std::vector<int> slotIndices;  // for each bound clip, the slot of each of its properties
    std::vector<std::pair<Ref<AnimationClip>, Binding>> bindings;
};

}  // namespace engine
