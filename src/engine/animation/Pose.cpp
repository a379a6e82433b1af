/*
 * Blends animation clips into one value per property and writes the results to the bound objects.
 * `Bind` gives each distinct property one slot, shared by all clips that animate it, and remembers
 * the value it had at that moment. In each round, `Add` layers clips into the slots in call order,
 * touching no object; `Commit` then writes the slots and readies them for the next round.
 */
#include "engine/animation/Pose.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipData.h"

namespace engine {

namespace {

constexpr size_t CACHE_LINE = 64;

void PrefetchLines(const void* start, size_t size) {
    const auto* bytes = static_cast<const char*>(start);
    for (size_t offset = 0; offset < size; offset += CACHE_LINE) __builtin_prefetch(bytes + offset);
}

}  // namespace

Pose::Binding Pose::Bind(const Ref<AnimationClip>& clip, const SceneObject& root) {
    for (const auto& [boundClip, binding] : bindings) {
        if (boundClip == clip) return binding;
    }
    const Binding binding{&clip->Data(), static_cast<int>(slotIndices.size())};
    // Slot indices of one clip lie in a row, so a track's property number plus `firstSlotIndex`
    // finds its slot.
    for (const AnimatedProperty& property : binding.clip->properties) slotIndices.push_back(SlotFor(property, root));
    bindings.emplace_back(clip, binding);
    return binding;
}

int Pose::SlotFor(const AnimatedProperty& property, const SceneObject& root) {
    const int count = static_cast<int>(slots.size());
    for (int i = 0; i < count; ++i) {
        if (slots[i].property->IsSameAs(property)) return i;
    }
    const BoundProperty target(property, root);
    const AnimatedValue initial = target.Get();
    slots.push_back({.target = target, .property = &property, .initial = initial, .initialAsset = initial.reference});
    return count;
}

void Pose::Add(Binding binding, double passes, float direction, float weight) {
    if (!binding.clip) return;
    const float seconds = binding.clip->SecondsAt(passes);
    for (const ClipTrack& track : binding.clip->VariantFor(direction).tracks) {
        Slot& slot = slots[slotIndices[binding.firstSlotIndex + track.property]];
        // From an initial 2, a clip at 10 with weight 0.25 gives 4; a second at 20 with weight 0.5
        // then gives 12. Values that cannot be blended switch over at half weight instead.
        if (weight < 1 && slot.property->isContinuous) {
            const Vector4 below = slot.isAdded ? slot.value.numbers : slot.initial.numbers;
            slot.value = {Vector4::Lerp(below, track.Evaluate(seconds).numbers, weight)};
            slot.isAdded = true;
        } else if (weight >= 0.5f) {
            slot.value = track.Evaluate(seconds);
            slot.isAdded = true;
        }
    }
}

// Both go by index: setting a property may run a hook that binds another clip.
void Pose::Commit() {
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        // Moves `isAdded` into `isShown`, clears it for the next round and keeps the old
        // `isShown`. The flags are settled before `Set`, whose hook may grow `slots`.
        const bool wasShown = std::exchange(slot.isShown, std::exchange(slot.isAdded, false));
        if (slot.isShown || wasShown) slot.target.Set(slot.isShown ? slot.value : slot.initial);
    }
}

void Pose::WriteDefaults() {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (std::exchange(slots[i].isShown, false)) slots[i].target.Set(slots[i].initial);
    }
}

void Pose::Prefetch(int stage) const {
    if (stage == 0) {
        PrefetchLines(slots.data(), slots.size() * sizeof(Slot));
        __builtin_prefetch(slotIndices.data());
        return;
    }
    for (const Slot& slot : slots) slot.target.Prefetch();
}

}  // namespace engine
