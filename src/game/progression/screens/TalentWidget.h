#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class TalentWidgetData : public MireWidgetDataBase {
public:
    void Construct(std::string talentId, int masteryValue);

    std::string TalentId;
    int MasteryValue = 0;

private:
    REFLECTED(TalentWidgetData);
};

// How one talent branch's badge looks.
struct TalentWidgetViewData {
    Ref<Sprite> backSprite;
    Ref<TextStyle> textStyle;
    std::string talentId;
};

// A talent's icon with a number: the player's mastery of it, or a count of points.
class TalentWidget : public MireWidget<TalentWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override {}
    void DisableGamepadNavigation();
    void EnableGamepadNavigation();

private:
    REFLECTED(TalentWidget);

    void SetGamepadNavigationActive(bool active);

    Weak<Image> backgroundImage;
    Weak<TextLabel> iconLabel;
    Weak<TextLabel> valueLabel;
    List<TalentWidgetViewData> viewDataList;
};

}  // namespace hollowmere
