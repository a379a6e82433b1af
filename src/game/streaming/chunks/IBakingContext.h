#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class BakedChunkableObjectComponentData;

// Fighting levels and stages, which bring their own baked decoration.
class IBakingContext {
public:
    virtual ~IBakingContext() = default;
    virtual List<Ref<BakedChunkableObjectComponentData>> GetBakedData() const = 0;
};

}  // namespace hollowmere
