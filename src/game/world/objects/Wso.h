#pragma once

#include "engine/scene/Behaviour.h"
#include "game/streaming/IChunkableObject.h"

namespace hollowmere {

class WsoData;

// The view of a static structure.
class Wso : public Behaviour, public IChunkableObject {
public:
    static Ref<Wso> Spawn(const Ref<WsoData>& wsoData, const Ref<Transform>& parentTransform);
    bool RegisteredInChunker() const;
    void SetRegisteredInChunker(bool value);
    void UpdateChunkVisibility(bool isVisible) override;
};

}  // namespace hollowmere
