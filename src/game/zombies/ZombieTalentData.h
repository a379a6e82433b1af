#pragma once

#include "game/foundation/ObjectLinkedToDefinition.h"

namespace hollowmere {

class TalentDef;

// One talent branch of a zombie: how far it has grown and which level-ups the zombie studied in it.
class ZombieTalentData : public ObjectLinkedToDefinition<TalentDef> {
public:
    int curTalentValue = 0;  // the branch's mastery
    List<std::string> studiedLevelUps;
};

}  // namespace hollowmere
