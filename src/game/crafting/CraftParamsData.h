#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class IWorker;
class WgoData;

// How one run of a craft is set up.
class CraftParamsData : public Object {
public:
    enum class CraftParamsType { Common, GardenGrowing, GardenPlanting };

    CraftParamsType craftParamsType = CraftParamsType::Common;

    // For a craft of `craftId` on `craftable`; a quality of -1 leaves it to the craft.
    void Construct(std::string craftId, Ref<WgoData> craftable, CraftParamsType type, int quality);

    Ref<IWorker> WorkerForParams() const;
    // Whether the worker holds the tool that the craft needs.
    bool HasRequiredTool() const;
    // The worker's mastery for the craft, and the mastery that it demands.
    int MasteryValue() const;
    int MasteryLock() const;
};

}  // namespace hollowmere
