#pragma once

#include "engine/scene/Behaviour.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace hollowmere {

// One tile of a terrain.
class MireTerrainMeshData : public Object, public IChunkableObject {
public:
    BurstableBounds GetChunkableData() override;
    void UpdateChunkVisibility(bool isVisible) override;
};

class MireTerrain : public Behaviour {
public:
    List<Ref<MireTerrainMeshData>> meshesData;
};

}  // namespace hollowmere
