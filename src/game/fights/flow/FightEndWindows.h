#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class FightDef;

// What a result window shows: the balance row of the fight that has just ended.
class FightEndWindowData : public MireWidgetDataBase {
public:
    void Construct(Ref<FightDef> definition) { fightDefinition = std::move(definition); }
    Ref<FightDef> FightDefinition() const { return fightDefinition; }

private:
    Ref<FightDef> fightDefinition;
};

class FightEndWindow : public MireWindow<FightEndWindowData> {
private:
    REFLECTED(FightEndWindow);
};

class FightWinWindow : public FightEndWindow {
private:
    REFLECTED(FightWinWindow);
};

class FightLoseWindow : public FightEndWindow {
private:
    REFLECTED(FightLoseWindow);
};

class FightDeadWindow : public FightEndWindow {
private:
    REFLECTED(FightDeadWindow);
};

}  // namespace hollowmere
