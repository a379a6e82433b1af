#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class UINpcWidgetData : public MireWidgetDataBase {
public:
    std::string NpcId;  // of the character's world object definition
};

// The portrait, name and reputation of the character that the player deals with.
class UINpcWidget : public MireWidget<UINpcWidgetData> {
public:
    void TestDraw() override;
};

}  // namespace hollowmere
