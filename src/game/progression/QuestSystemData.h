#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The saved state of every quest.
class QuestSystemData : public Object {
public:
    void AwaitQuest(std::string id, float delayTime = 0);
    bool WgoHasReadyToFinishQuest(std::string_view wgoId) const;
};

}  // namespace hollowmere
