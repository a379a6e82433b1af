#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class IWorker;

// How one run of a craft is set up.
class CraftParamsData : public Object {
public:
    enum class CraftParamsType { Common, GardenGrowing, GardenPlanting };

    CraftParamsType craftParamsType = CraftParamsType::Common;

    Ref<IWorker> WorkerForParams() const;
};

}  // namespace hollowmere
