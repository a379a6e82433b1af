#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class TalentDef;

// A talent's picture with the mastery level that an action needs.
class UITalentIcon : public UIBehaviour {
public:
    void Draw(const Ref<TalentDef>& talent, int masteryLock, bool isEnoughMastery);
    void Hide();

private:
    REFLECTED(UITalentIcon);
};

}  // namespace hollowmere
