#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class FightingLevel;

// What the fight timeline is drawn from.
class UIFightingTimelineRendererData : public MireWidgetDataBase {
public:
    Ref<FightingLevel> CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(Ref<FightingLevel> level) { currentLevel = std::move(level); }

private:
    Ref<FightingLevel> currentLevel;
};

// The phases and waves of a fight, along the top of the screen.
class UIFightingTimelineRendererWidget : public MireWidget<UIFightingTimelineRendererData> {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(UIFightingTimelineRendererWidget);
};

class UIFightingSquadHudGroupWidgetData : public MireWidgetDataBase {
public:
    void Construct(const Ref<FightingLevel>& level) { currentLevel = level; }
    Ref<FightingLevel> CurrentLevel() const { return currentLevel; }

private:
    Ref<FightingLevel> currentLevel;
};

// The player's squads in a fight.
class UIFightingSquadHudGroupWidget : public MireWidget<UIFightingSquadHudGroupWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(UIFightingSquadHudGroupWidget);
};

class UIFightingControlsWidgetData : public MireWidgetDataBase {};

// The attack and command keys of a fight.
class UIFightingControlsWidget : public MireWidget<UIFightingControlsWidgetData> {
public:
    void Redraw() override;
    void CustomUpdate() override;
    void DrawGamepadTips(bool isGamepad);
    void TestDraw() override;

private:
    REFLECTED(UIFightingControlsWidget);
};

}  // namespace hollowmere
