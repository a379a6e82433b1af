#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class TextLabel;
}

namespace hollowmere {

// Lets a developer press every button of a screen, or switch them all off at once to see how they look.
class Dev_ButtonsPressTestWindow : public MireWindow<MireWidgetDataBase> {
public:
    void Init() override;
    void TestDraw() override { Open(Ref<MireWidgetDataBase>()); }

    void ToggleAllInteractable();
    bool IsAllInteractable() const { return isAllInteractable; }

private:
    REFLECTED(Dev_ButtonsPressTestWindow);

    Weak<MireButton> makeAllInteractable;
    bool isAllInteractable = true;  // what the next press undoes
};

// The frames of the interface side by side.
class Dev_UIFramesWindow : public MireWindow<MireWidgetDataBase> {
public:
    void TestDraw() override {}

private:
    REFLECTED(Dev_UIFramesWindow);
};

// The place of the fighters' controls in a developer build.
class Dev_UIZombieFightersControllerWindow : public MireWindow<MireWidgetDataBase> {
public:
    void TestDraw() override {}

private:
    REFLECTED(Dev_UIZombieFightersControllerWindow);
};

// A list of the playground's spots, each a UIPlaygroundTeleportBtn.
class UIPlaygroundTeleportWindow : public MireWindow<MireWidgetDataBase> {
public:
    void TestDraw() override {}

private:
    REFLECTED(UIPlaygroundTeleportWindow);
};

// The records of the debug windows, which carry nothing.
class UIDebugOverlayData : public MireWidgetDataBase {
    REFLECTED(UIDebugOverlayData);
};

class UIDebugWindowData : public MireWidgetDataBase {
    REFLECTED(UIDebugWindowData);
};

// One entry of a debug window's history: a button to repeat it, one to remove it, and its text.
class UIDebugHistoryElement : public Behaviour {
    REFLECTED(UIDebugHistoryElement);

    Weak<MireButton> btn;
    Weak<MireButton> cross;
    Weak<TextLabel> label;
};

// Marks an object that a debug tool switches on and off.
class DebugEnableDisableComponent : public Behaviour {
    REFLECTED(DebugEnableDisableComponent);
};

}  // namespace hollowmere
