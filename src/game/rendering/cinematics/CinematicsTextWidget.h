#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class ContentSizeFitter;
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace hollowmere {

// A caption of a cinematic, laid out in the world. The caption track writes the layout and colour every frame and
// raises the events when the text, the visibility or the colour change.
class CinematicsTextWidgetData : public MireWidgetDataBase {
public:
    Event<std::string> OnTextChanged;
    Event<bool> OnVisibleChanged;
    Event<Color> OnColorChanged;

    Vector2 Position;            // world x and y of the pivot, on the plane z = 0
    Vector2 Size;                // world units
    Color Color = Color::WHITE;  // its alpha also fades the background
    Vector2 Pivot{0.5f, 0.5f};
    // With a background plate the caption sizes itself to its text.
    bool ShowBackground = false;

    void Construct(Vector2 position, Vector2 size);
};

// Shows a caption over the place where its world text would be drawn.
class CinematicsTextWidget : public MireWidget<CinematicsTextWidgetData> {
public:
    void Init() override;
    void SetData(Ref<CinematicsTextWidgetData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    // The screen size of the caption's world rectangle, in interface units.
    Vector2 MappedWorldSize() const;

protected:
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(CinematicsTextWidget);

    void StopListening();
    void LayOut();
    void ApplyBackground();
    void ApplyColor(Color color);
    void OnTextChanged(std::string text);
    void OnVisibleChanged(bool visible);

    Weak<TextLabel> label;
    Weak<RectTransform> rectTransform;
    Weak<Image> backgroundImage;
    Weak<ContentSizeFitter> contentSizeFitter;
};

}  // namespace hollowmere
