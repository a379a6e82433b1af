#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class Wgo;

// The river end where floating bodies are taken out.
class RiverBodyReceiver : public Behaviour {
public:
    void Init(const Ref<Wgo>& wgo);
    void DeInit();
    bool UseDynamicBubble() const { return useDynamicBubble; }
    // Above the player, by the height of a bubble.
    Vector3 GetDynamicBubblePos(Vector3 playerPosition) const;

private:
    REFLECTED(RiverBodyReceiver);
    bool useDynamicBubble = false;
};

}  // namespace hollowmere
