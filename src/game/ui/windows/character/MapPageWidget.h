#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class GameSave;
class PlayerData;

// What the map page shows: the player's world, and whether its milestones can be travelled to from here.
class MapPageWidgetData : public MireWidgetDataBase {
public:
    // The milestone is the definition id of the one the map was opened at; empty for none.
    void Construct(const Ref<GameSave>& save, bool milestonesInteractable, std::string currentMilestone);

    Ref<PlayerData> playerData;
    bool milestonesInteractable = false;
    std::string currentMilestone;

private:
    REFLECTED(MapPageWidgetData);
};

// The map page of the character window and of the map window.
class MapPageWidget : public MireWidget<MapPageWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;
    void UpdateGamepadDependentStuff();

private:
    REFLECTED(MapPageWidget);
};

}  // namespace hollowmere
