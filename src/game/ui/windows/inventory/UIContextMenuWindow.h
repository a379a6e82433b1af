#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class Pool;
}  // namespace MirelightTechnology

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

// One line of the menu, lit while the pointer is over it.
class UIContextMenuWindowWidget : public MireWidget<UIContextMenuWindowWidgetData>,
                                  public IPointerEnterHandler,
                                  public IPointerExitHandler {
public:
    void OnCreate() override;
    void OnDisable() override;
    void Redraw() override;
    void TestDraw() override {}
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    REFLECTED(UIContextMenuWindowWidget);

    void OnClick();
    void SetSelectorShown(bool shown);

    Weak<MireButton> button;
    Weak<TextLabel> label;
    Weak<SceneObject> selector;
};

// A small list of actions shown at a place of the screen. A press beside it closes it.
class UIContextMenuWindow : public MireWindow<UIContextMenuWindowData> {
public:
    using MireWindow::Open;

    void Init() override;
    void Open(Ref<UIContextMenuWindowData> record) override;
    void Redraw() override;
    void TestDraw() override;
    void Close() override;
    bool OnPressedBack() override;
    void PrintTips() override;

    const List<Ref<UIContextMenuWindowWidget>>& Entries() const { return widgets; }

private:
    REFLECTED(UIContextMenuWindow);

    void PlaceContent();

    Weak<RectTransform> content;
    Weak<MireButton> backgroundBtn;
    Weak<UIContextMenuWindowWidget> entryTemplate;
    Ref<Pool> pool;
    List<Ref<UIContextMenuWindowWidget>> widgets;
};

}  // namespace hollowmere
