#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Puts a stand-in where the game finds one of its configurations or singletons, for as long as it lives. Afterwards
// the next use loads or finds the game's own again, as at the start of a run.
//
//     StandIn<GlobalResources> resources{New<GlobalResources>()};
template <class T>
class StandIn {
public:
    explicit StandIn(const Ref<T>& standIn) : standIn(standIn) { T::SetReference(standIn); }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn() { T::SetReference(nullptr); }

    T* operator->() const { return standIn.Get(); }
    const Ref<T>& Get() const { return standIn; }

private:
    Ref<T> standIn;
};

}  // namespace hollowmere
