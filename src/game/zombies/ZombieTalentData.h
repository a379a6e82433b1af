#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// One talent branch of a zombie: how far it has grown and which level-ups the zombie studied in it.
class ZombieTalentData {
public:
    std::string id;  // the talent's id
    int curTalentValue = 0;
    List<std::string> studiedLevelUps;
};

}  // namespace hollowmere
