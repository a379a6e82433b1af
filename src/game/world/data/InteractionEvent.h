#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Something that waits on a world object until the player interacts with it.
class InteractionEvent : public Object {
public:
    enum class Type { None, Talk, Pray, Reward, Fishing, Work };

    Type type = Type::None;
    std::string str;      // the name of the script event
    bool isFake = false;  // reports a plain interaction in place of the script event

    // The last word of the name gives the type: "sermon_reward" is a Reward.
    void Construct(std::string eventId, bool isFake = false);

    // The icon of the object's interaction hint.
    std::string CustomIcon() const;
    // The text beside the key in that hint, or none where the icon says it all.
    std::string HintId() const;
};

}  // namespace hollowmere
