#pragma once

#include "game/foundation/SGuid.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

// A script event of a world object that fires by itself.
class DelayedEvent : public Object {
public:
    std::string eventName;
    float delayTime = 0;  // seconds of game time left

    void Construct(std::string eventName, float delayTime);
};

class WgoDelayedEventSystemData : public Object {
public:
    List<SGuid> wgoUniqueIds;  // the objects that have delayed events, each once
};

// Counts the delayed events of world objects down, every frame.
class WgoDelayedEventsSystem : public Object, public ICustomUpdatable {
public:
    // None without a running game.
    static Ref<WgoDelayedEventSystemData> GetWgoDelayedEventSystemData();

    void CustomUpdate(float deltaTime) override;
};

}  // namespace hollowmere
