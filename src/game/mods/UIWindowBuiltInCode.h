#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Geometry.h"
#include "game/Prelude.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class TextLabel;
}  // namespace engine

namespace hollowmere {
class UIDialogWindowButton;
class UIGameSettingsWindow;
}  // namespace hollowmere

namespace MirelightTechnology {

class AutoScroll;
class GamepadNavigationItem;
class MireButtonTipsStr;

// A window without a template of its own. It copies the frame of the settings window, draws its buttons with the
// settings window's dialog button and its labels in the styles of the settings window's language row; without those
// it falls back to a plain frame, plain buttons and default font sizes.
class UIWindowBuiltInCode : public MireWindow<MireWidgetDataBase> {
public:
    using MireWindow::Open;

    static constexpr float ContentWidth = 340;
    static constexpr float ListHeight = 196;
    static constexpr float LineHeight = 16;
    static constexpr int DefaultFontSize = 16;
    static constexpr float EdgeFadeHeight = 10;
    static constexpr const char* EdgeFadeGuid = "ui_mods_edge_fade";

    void Init() override;
    void TestDraw() override {}

protected:
    // A stretched object under the interface's root (kept across scenes without one) with its own canvas, drawn at
    // `sortingOrder`, and a navigation controller.
    static Ref<SceneObject> CreateWindowObject(std::string name, int sortingOrder);
    template <class T>
    static Ref<T> CreateWindow(std::string name, int sortingOrder) {
        const Ref<T> window = CreateWindowObject(std::move(name), sortingOrder)->template AddComponent<T>();
        window->BuildWindow();
        window->Init();
        return window;
    }

    // The text of the plain frame's header.
    virtual std::string DefaultTitle() const = 0;
    virtual void BuildBody(const Ref<RectTransform>& content) = 0;
    void OnDestroy() override;

    void BuildWindow();
    void ResolveTemplates();
    Ref<RectTransform> CloneCommonLayout();
    Ref<RectTransform> BuildPlainLayout();
    // A scrolling list with fades at its edges, kept in view of the pad's focus.
    void CreateScroll(const Ref<RectTransform>& parent, Vector2 size);
    Ref<TextLabel> CreateLabel(const Ref<RectTransform>& parent, const std::string& name, const std::string& text,
                               Alignment alignment, const Ref<TextLabel>& labelTemplate);
    Ref<GamepadNavigationItem> CreateButton(const Ref<RectTransform>& parent, const std::string& name,
                                            const std::string& text, Callback<> onPressed);
    // A button's caption, for a window that outlives a change of language.
    static void Relabel(const Ref<GamepadNavigationItem>& button, const std::string& text);
    // A list row's background: the borrowed cell sprite, else a plain dark colour.
    Ref<Image> AddCellImage(const Ref<SceneObject>& object) const;
    // Takes every row out of the list.
    void ClearList();
    // Lays the frame out again now, after its body changed.
    void RefitFrame();
    static void SetFixedSize(const Ref<RectTransform>& rect, Vector2 size);
    static Ref<MireButtonTipsStr> FindKeyTips(const Ref<MireWidgetBase>& window);

    // Borrowed from the settings window.
    Weak<SceneObject> layoutTemplate;
    Weak<hollowmere::UIDialogWindowButton> buttonTemplate;
    Ref<Sprite> cellSprite;
    Ref<Sprite> cellFocusSprite;
    Weak<TextLabel> titleTemplate;
    Weak<TextLabel> bodyTemplate;
    Weak<TextLabel> sectionTemplate;
    Weak<MireButtonTipsStr> tipsTemplate;

    Weak<RectTransform> windowFrame;
    Weak<TextLabel> windowTitle;
    Weak<ScrollRect> listScroll;
    Weak<RectTransform> listContent;
    Weak<AutoScroll> listAutoScroll;

private:
    REFLECTED(UIWindowBuiltInCode);

    static Ref<hollowmere::UIGameSettingsWindow> FindSettingsWindow();
    void SetUpContent(const Ref<RectTransform>& content);
    void FitFrameAround(const Ref<RectTransform>& frame, const Ref<RectTransform>& content,
                        const Ref<Transform>& header);
    void AddBodyLayout(const Ref<RectTransform>& content);
    void CreateEdgeFades(const Ref<RectTransform>& list);
    void OnEdgeFadeLoaded(AssetHandle handle);
    Ref<GamepadNavigationItem> CreatePlainButton(const Ref<RectTransform>& parent, const std::string& name,
                                                 const std::string& text, Callback<> onPressed);

    Weak<Image> fadeTop;
    Weak<Image> fadeBottom;
    AssetHandle edgeFadeHandle;  // the fade sprite's load
};

}  // namespace MirelightTechnology
