#pragma once

#include "engine/core/math/Vector2.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

// One entry of a context menu: a text already in the player's language, its action and whether it can be chosen.
class UIContextMenuWindowWidgetData : public MireWidgetDataBase {
public:
    void Construct(std::string entryName, Callback<> action, bool isEnabled);

    std::string name;
    Callback<> callback;
    bool enabled = true;

private:
    REFLECTED(UIContextMenuWindowWidgetData);
};

class UIContextMenuWindowData : public MireWidgetDataBase {
public:
    List<Ref<UIContextMenuWindowWidgetData>> options;
    Vector2 position;  // on the screen

private:
    REFLECTED(UIContextMenuWindowData);
};

// A small list of actions shown at a place of the screen.
class UIContextMenuWindow : public MireWindow<UIContextMenuWindowData> {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(UIContextMenuWindow);
};

}  // namespace hollowmere
