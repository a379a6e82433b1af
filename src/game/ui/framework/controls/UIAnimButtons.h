#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
class TextLabel;
class Toggle;
}  // namespace engine

namespace hollowmere {

// The controls of the developers' window for trying animations.

// Cycles through ids; its optional toggle says whether the id is in use.
class UIAnimSwitchButton : public Behaviour {
public:
    void Init(List<std::string> ids, Callback<void(std::string id, bool enabled)> onClick);
    void OverrideValue(const std::string& id);
    void Clear();

private:
    REFLECTED(UIAnimSwitchButton);
    void OnFirstFrame() override;

    void Step(int delta);
    void Show(int index);
    void Fire();
    void ShowEnabled(bool isOn);

    Weak<Button> prevButton;
    Weak<Button> nextButton;
    Weak<TextLabel> label;
    Weak<Toggle> toggle;
    Weak<Image> labelBg;
    List<std::string> idList;
    int currentIdIndex = 0;
    Callback<void(std::string, bool)> clickCallback;
};

class UIAnimSimpleButton : public Behaviour {
public:
    void Activate(std::string name, const Callback<>& callback);
    void Deactivate();
    void Select();
    void Deselect();

    Weak<TextLabel> label;
    Weak<Button> button;
};

// A list of ids that pops up, and closes when one is clicked.
class UIAnimScrollButtons : public Behaviour {
public:
    void Activate(const List<std::string>& idsList, Callback<void(std::string)> clickedCallback);
    void Deactivate();
    void ResetToPool();
    Ref<UIAnimSimpleButton> GetButton();

private:
    REFLECTED(UIAnimScrollButtons);

    Weak<UIAnimSimpleButton> buttonTemplate;
    List<Weak<UIAnimSimpleButton>> activeBtnsList;
    List<Weak<UIAnimSimpleButton>> btnsPool;
};

}  // namespace hollowmere
