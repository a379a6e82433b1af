#pragma once

#include "engine/core/math/Color.h"
#include "game/ui/windows/character/TreeElementBaseWidgetData.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class LinkedEntityWidget;
enum class TechState;

// A node of the tech tree: its tech, and what the page does when it is clicked.
class TechTreeElementBaseWidgetData : public TreeElementBaseWidgetData {
public:
    void Construct(Ref<TechDef> tech, Callback<void(Ref<TechTreeElementBaseWidgetData>)> onClicked);

    TechState VisualTechState() const;

    Callback<void(Ref<TechTreeElementBaseWidgetData>)> onTechClicked;

private:
    REFLECTED(TechTreeElementBaseWidgetData);
};

// A tech bought with knowledge points.
class TechTreeElementWidgetData : public TechTreeElementBaseWidgetData {
private:
    REFLECTED(TechTreeElementWidgetData);
};

// A tech that unlocks itself at a reputation with a character or a district.
class TechTreeCharReputationWidgetData : public TechTreeElementBaseWidgetData {
private:
    REFLECTED(TechTreeCharReputationWidgetData);
};

// What both kinds of node share: a button, a highlight while hovered or focused, and one marker per state.
class TechTreeElementBaseWidget : public MireWidget<TechTreeElementBaseWidgetData> {
public:
    void Init() override;
    void Redraw() override;

    Ref<MireButton> Button() const { return button; }
    bool IsSelected() const;
    // The navigation's light: the node looks hovered, and while the keys light it, it explains itself as it does
    // under the pointer.
    void OnLit();
    void OnLightLeft();

protected:
    void BindButton(Callback<> onClicked);
    void NameAfterTech(TechState state);
    void ShowLinkNubs();
    void HideStateMarkers();
    void ShowStateMarker(TechState state);
    void Select();
    void Deselect();
    virtual void ShowTooltip() {}

    Weak<Image> selection;
    Weak<SceneObject> hiddenObj;
    Weak<SceneObject> visibleObj;
    Weak<SceneObject> availableObj;
    Weak<SceneObject> unlockedObj;
    Weak<MireButton> button;

private:
    REFLECTED(TechTreeElementBaseWidget);
};

// A common tech: its name, its price in the three kinds of knowledge and a row of what it unlocks.
class TechTreeElementWidget : public TechTreeElementBaseWidget {
public:
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;

    void OnClicked();
    void ShowHowToLearnTooltip();
    Ref<Image> Background() const { return background; }

protected:
    void ShowTooltip() override { ShowHowToLearnTooltip(); }

private:
    REFLECTED(TechTreeElementWidget);

    void OnDisable() override;
    void ReleaseUnlocks();
    void DrawPrice(TechState state);
    void DrawRevealHint(TechState state);
    void DrawUnlocks();
    void ShowByState(TechState state);

    Weak<RectTransform> content;
    Weak<Image> background;
    Ref<TextStyle> priceNormalStyle;
    Ref<TextStyle> priceNotEnoughStyle;
    Ref<TextStyle> priceDisabledStyle;
    Weak<TextLabel> priceLabel;
    Weak<TextLabel> revealLabel;  // on a hidden tech, what brings it to light
    List<Weak<TextLabel>> headers;
    List<Ref<LinkedEntityWidget>> shownUnlocks;
};

// A reputation tech: the character's portrait or the district's icon, and the reputation it needs.
class TechTreeCharReputationWidget : public TechTreeElementBaseWidget {
public:
    void Init() override;
    void Redraw() override;
    void TestDraw() override;

protected:
    void ShowTooltip() override { ShowReputationLockTooltip(); }

private:
    REFLECTED(TechTreeCharReputationWidget);

    void DrawIcon();
    void DrawReputation();
    void ShowByState(TechState state);
    // The node shows only a name and a number: the hover says whose reputation it is and what it brings.
    void ShowReputationLockTooltip();

    Weak<Image> icon;
    Weak<TextLabel> idLabel;
    Weak<TextLabel> repLabel;
    Ref<TextStyle> repEnough;
    Ref<TextStyle> repNotEnough;
    Color toReplace{1, 1, 1, 0};
};

// Marks a district reputation node in a template; it does nothing.
class TechTreeDisRepurationWidget : public Behaviour {
private:
    REFLECTED(TechTreeDisRepurationWidget);
};

}  // namespace hollowmere
