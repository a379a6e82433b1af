#pragma once

#include "game/world/data/content/SceneWgoContentPart.h"

namespace hollowmere {

// A content part that is the stage of a fight.
class FightingLevel : public SceneWgoContentPart {
public:
    std::string id;

    void ForceUnregisterBakingContext();
};

}  // namespace hollowmere
