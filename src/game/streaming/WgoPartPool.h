#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"

namespace hollowmere {

class WgoData;

// The parts of world object views.
class WgoPartPool : public MireSingleton<WgoPartPool> {
public:
    static void CollectAddressableKeysForWgoData(const Ref<WgoData>& wgoData, OrderedSet<std::string>& paths);
    Task<> InitAsync();
    float LocalProgress() const;
};

}  // namespace hollowmere
