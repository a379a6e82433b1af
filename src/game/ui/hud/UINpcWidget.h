#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class Slider;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class WGODef;

class UINpcWidgetData : public MireWidgetDataBase {
public:
    std::string NpcId;  // of the character's world object definition

    // Looked up each time.
    Ref<WGODef> WgoDef() const;
};

// The portrait, name and reputation of the character that the player deals with.
class UINpcWidget : public MireWidget<UINpcWidgetData> {
public:
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;

private:
    REFLECTED(UINpcWidget);

    Weak<Image> portrait;
    Weak<TextLabel> npcNameLabel;
    Weak<TextLabel> repLabel;
    Weak<TextLabel> repIcon;
    Weak<Slider> progressBar;
    Color toReplace{1, 1, 1, 0};
};

}  // namespace hollowmere
