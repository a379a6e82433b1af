#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class GameSave;

class HUDData : public MireWidgetDataBase {
public:
    void Construct(const Ref<GameSave>& gameSave);
};

enum class HudStateType { MainMenu, Cinematic, BuildController, AnimationTestingManager, CinematicsScene };

class HUD : public MireWidget<HUDData> {
public:
    void SnapTechPointsPanelToCurrentState();
    void TestDraw() override;

    void SetDisableState(HudStateType type, bool isEnabled, const Ref<HUDData>& dataToDraw = {});
    void ReleaseTransientDisableStates();
};

}  // namespace hollowmere
