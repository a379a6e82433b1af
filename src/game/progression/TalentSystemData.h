#pragma once

#include "game/definitions/TalentDef.h"
#include "game/foundation/ObjectLinkedToDefinition.h"

namespace hollowmere {

// The player's progress in one talent.
class TalentData : public ObjectLinkedToDefinition<TalentDef> {
public:
    List<std::string> studiedLevelUps;
};

class TalentSystemData : public Object {
public:
    Ref<TalentData> GetTalentBranch(std::string_view talentId) const;
};

}  // namespace hollowmere
