#pragma once

#include "game/ui/hud/bubbles/IBubbleDrawable.h"
#include "game/ui/hud/bubbles/ObjectStatusWidgetData.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace hollowmere {

// A conveyor cell whose line has no power.
class UIConveyorNoPowerIconWidget : public MireWidget<UIConveyorNoPowerIconWidgetData>,
                                    public IUIObjectBubbleWidgetWithoutRebuildingLayout {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(UIConveyorNoPowerIconWidget);

    // Under the pointer: how much power the belts lack, and where it comes from.
    void ShowWhyNoPower();

    Weak<TextLabel> iconLabel;
};

// A zombie that cannot put its items away; the template shows the picture.
class UIZombieNoStorageIconWidget : public MireWidget<UIZombieNoStorageIconWidgetData>,
                                    public IUIObjectBubbleWidgetWithoutRebuildingLayout {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(UIZombieNoStorageIconWidget);

    // Under the pointer: where the zombie's load should go.
    void ShowWhyItWaits();
};

// Over a workbench or an extension: its picture, crossed out while out of range.
class UIWorkbenchAdditionWorldIconWidget : public MireWidget<UIWorkbenchAdditionWorldIconWidgetData>,
                                           public IUIObjectBubbleWidgetWithoutRebuildingLayout {
public:
    static constexpr char FallbackIconId[] = "i_b_blueprint_placeholder";
    static constexpr char BackgroundChildName[] = "Background";

    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(UIWorkbenchAdditionWorldIconWidget);

    void DrawStrikethrough();
    // Under the pointer, for a station's sign: what the station waits for.
    void ShowWhyCrossed();

    Weak<Image> icon;
    Weak<SceneObject> strikethrough;
    Weak<SceneObject> background;
    Weak<Image> strikethroughImage;
    Ref<Sprite> defaultStrikethroughSprite;
    Vector2 defaultStrikethroughSize;
    bool strikethroughDefaultsCached = false;
    bool backgroundSearched = false;
};

}  // namespace hollowmere
