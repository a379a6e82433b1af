#pragma once

#include "engine/core/math/Vector2.h"
#include "game/ui/windows/character/PerkWidgetData.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class PerksWidgetSeparator;

// A perk's icon with its remaining time; hovering it shows the perk's tooltip.
class PerkWidget : public MireWidget<PerkWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;

    void OnPress();
    void OnOver();
    void OnOut();
    void ClearCallbacks();

    Ref<TextLabel> DurationLabel() const { return durationLabel; }
    Ref<PerkWidgetData> Data() const { return data; }

protected:
    void OnCreate() override;
    void OnDisable() override;

    Weak<TextLabel> durationLabel;

private:
    REFLECTED(PerkWidget);

    void DrawIcon();
    void DrawDuration();

    Weak<MireButton> button;
    Weak<Image> icon;
    Weak<SceneObject> blackout;
    Weak<SceneObject> selectionFrame;
    Weak<TextLabel> dbgImageText;
    PerkWidgetData::Action onPress;
    PerkWidgetData::Action onOver;
    PerkWidgetData::Action onOut;
    Weak<GamepadNavigationItem> gamepadNavigationItem;
};

// The perk with its name and description, as the character window lists it.
class PerkWidgetFull : public PerkWidget {
public:
    void Redraw() override;

    Weak<PerksWidgetSeparator> nextItemSeparator;  // the separator after this entry in a list, or none

private:
    REFLECTED(PerkWidgetFull);

    Weak<TextLabel> perkName;
    Weak<TextLabel> perkDescription;
    Vector2 durationPosWhenBuff;
    Vector2 durationPosWhenDefault;
};

}  // namespace hollowmere
