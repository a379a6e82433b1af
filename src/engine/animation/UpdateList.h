#pragma once

#include "engine/core/List.h"
#include "engine/core/Log.h"

namespace engine {

// The enabled behaviours of one type, for a step of the frame. `T` has a flag `listed` that only this list touches.
template <class T>
class UpdateList {
public:
    static void Join(T& behaviour) {
        if (!std::exchange(behaviour.listed, true)) Members().Add(&behaviour);
    }

    // One that is enabled meanwhile is updated too, so it is never seen without its pose.
    template <class Update>
    static void ForEach(Update update) {
        List<Ref<T>>& members = Members();
        bool anyLeft = false;
        for (int i = 0; i < members.Count(); ++i) {
            T& behaviour = *members[i];
            if (behaviour.IsActiveAndEnabled()) {
                Guarded([&] { update(behaviour); });
            } else {
                anyLeft = true;
            }
        }
        if (anyLeft) members.RemoveAll(Leaves);
    }

private:
    static List<Ref<T>>& Members() {
        static auto& members = *new List<Ref<T>>;
        return members;
    }

    static bool Leaves(const Ref<T>& behaviour) {
        behaviour->listed = behaviour->IsActiveAndEnabled();
        return !behaviour->listed;
    }
};

}  // namespace engine
