#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class WgoData;

// Sends the villagers from one point of interest to the next.
class NPCLifeSimulator : public Object, public ICustomUpdatable {
public:
    void CustomUpdate(float deltaTime) override;
    void OnWgoReachedPointOfInterest(const Ref<WgoData>& wgoData);
};

}  // namespace hollowmere
