#pragma once

#include "game/streaming/chunks/ChunkBoundsPair.h"
#include "game/world/data/WsoData.h"

namespace hollowmere {

// The bounds of a structure worked out when its content was made, so that streaming needs no renderers to place it.
class WsoSerializedBoundsData : public WsoComponentDataBase {
public:
    WsoSerializedBoundsData() : WsoComponentDataBase("WsoSerializedBoundsData") {}

    const ChunkBoundsPair& Bounds() const { return bounds; }
    void SetBounds(const ChunkBoundsPair& value) { bounds = value; }

private:
    REFLECTED(WsoSerializedBoundsData);

    ChunkBoundsPair bounds;
};

}  // namespace hollowmere
