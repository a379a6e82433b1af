#pragma once

#include "engine/core/List.h"
#include "engine/core/Log.h"

namespace engine {

// The enabled behaviours of one type, for a step of the frame. `T` has a flag `listed` that only this list touches,
// and may say by `IsUpdatedEveryFrame` that an enabled one is left alone for a while.
template <class T>
class UpdateList {
public:
    static void Join(T& behaviour) {
        if (!std::exchange(behaviour.listed, true)) Members().Add(&behaviour);
    }

    // One that is enabled meanwhile is updated too, so it is never seen without its pose.
    template <class Update>
    static void ForEach(Update update) {
        ForEach(update, [](const T&, int) {}, 0);
    }

    // The same, calling `prefetch(member, stage)` on the members ahead of the one being updated, for stages 0 up to
    // `stageCount - 1`: stage 0 the furthest ahead and each later stage nearer, so that a member's memory can arrive
    // in steps while the others are updated.
    template <class Update, class Prefetch>
    static void ForEach(Update update, Prefetch prefetch, int stageCount) {
        List<Ref<T>>& members = Members();
        bool anyLeft = false;
        for (int i = 0; i < members.Count(); ++i) {
            for (int stage = 0; stage < stageCount; ++stage) {
                const int ahead = i + (stageCount - stage) * PREFETCH_SPACING;
                if (ahead < members.Count()) prefetch(*members[ahead], stage);
            }
            T& behaviour = *members[i];
            if (IsUpdated(behaviour)) {
                Guarded([&] { update(behaviour); });
            } else {
                anyLeft = true;
            }
        }
        if (anyLeft) members.RemoveAll(Leaves);
    }

private:
    static constexpr int PREFETCH_SPACING = 2;

    static List<Ref<T>>& Members() {
        static auto& members = *new List<Ref<T>>;
        return members;
    }

    static bool IsUpdated(const T& behaviour) {
        if constexpr (requires { behaviour.IsUpdatedEveryFrame(); }) {
            return behaviour.IsUpdatedEveryFrame();
        } else {
            return behaviour.IsActiveAndEnabled();
        }
    }

    static bool Leaves(const Ref<T>& behaviour) {
        behaviour->listed = IsUpdated(*behaviour);
        return !behaviour->listed;
    }
};

}  // namespace engine
