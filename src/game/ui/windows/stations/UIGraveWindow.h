#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class Image;
class Slider;
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class Item;
class UICorpseWidget;
class UICorpseWidgetData;
class UIGraveElementWidget;
class UIGraveElementWidgetData;
class Wgo;
class WgoData;

// What the grave window shows: the buried body, the two decorations and the grave's quality.
class UIGraveWindowData : public MireWidgetDataBase {
public:
    Ref<UICorpseWidgetData> CorpseWidgetData;
    Ref<UIGraveElementWidgetData> TombstoneWidgetData;
    Ref<UIGraveElementWidgetData> FenceWidgetData;
    float Quality = 0;
    Ref<hollowmere::WgoData> WgoData;

    void Construct(Ref<Wgo> grave);

    // A grave with a tombstone or fence on it keeps its body.
    bool CanExhume() const;
    void TryExhumeBody();
    bool HasExhumeCertificate() const;
    void ExhumeBody();
    void ShowExhumeButtonTooltip(Ref<MireButton> button);

private:
    REFLECTED(UIGraveWindowData);

    static Ref<Item> NewCertificate();
};

// A grave: its quality as skulls and wreaths with two sliders and a number, the body in it and its decorations.
class UIGraveWindow : public MireWindow<UIGraveWindowData> {
public:
    static constexpr int MAX_AMOUNT_OF_SKULLS = 11;

    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    void Open(Ref<UIGraveWindowData> record) override;
    using MireWindow::Open;
    void Close() override;
    // The two decorations alone, as after a part was refused.
    void RedrawParts();
    // The quality block drawn from the authoring values below, for working on the template.
    void Editor_RedrawQualityPreview();
    bool OnExhumeButtonPressed();

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIGraveWindow);

    enum class IconKind { RedSkull, WhiteSkull, Wreath, RedWreath };

    void DrawIcons(int redSkulls, int whiteSkulls, int decorationQuality);
    void AddIcon(IconKind kind, const Weak<class RectTransform>& firstRow, const Weak<class RectTransform>& secondRow);
    Ref<TextLabel> TakeIconText();
    void DrawBodyOverflow(int bodySkulls);
    void DrawDecorationOverflow(int decorationQuality);
    void DrawQuality(float quality);
    void DrawTopBackground(float quality);
    void DrawSliders(float quality, int redSkulls);
    void DrawWhiteSlider(float quality, int redSkulls);
    void ShowSliderTrackWhileFilled();
    float AdjustForTopOffset(const Weak<Slider>& slider, float value, float topOffset) const;
    static void ShowCounter(const Weak<TextLabel>& counter, bool isShown, int value);

    Weak<TextLabel> graveStatusIcon;
    Weak<TextLabel> graveQualityValue;
    Weak<TextLabel> sliderValue1;  // the body's skulls beyond a full row
    Weak<TextLabel> sliderValue2;  // the decorations' wreaths beyond a full row
    Ref<TextStyle> redStyle;
    Ref<TextStyle> whiteStyle;
    Weak<RectTransform> skullsCorpseParent;     // white skulls
    Weak<RectTransform> skullsCorpseParent2;    // red skulls
    Weak<RectTransform> skullsElementsParent;   // wreaths
    Weak<RectTransform> skullsElementsParent2;  // red wreaths
    Weak<TextLabel> skullTemplate;
    Weak<Slider> skullsSliderRed;
    Weak<Slider> skullsSliderWhite;
    float skullsSliderRedTopOffset = 0;
    float skullsSliderWhiteBottomOffset = 0;
    float skullsSliderWhiteTopOffset = 0;
    Weak<Image> topBg;  // may be absent
    Ref<Sprite> topBgRed;
    Ref<Sprite> topBgWhite;
    float editorPreviewQuality = 0;
    int editorPreviewRedSkulls = 0;
    int editorPreviewWhiteSkulls = 0;
    Weak<UIGraveElementWidget> tombstoneWidget;
    Weak<UIGraveElementWidget> fenceWidget;
    Weak<UICorpseWidget> corpseWIdget;

    List<Ref<TextLabel>> skullIconsPool;  // free icon texts
    List<Ref<TextLabel>> skullElements;   // the icon texts in use
};

}  // namespace hollowmere
