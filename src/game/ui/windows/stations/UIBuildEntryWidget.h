#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class NeedItemData;
class UICraftItemCell;
class UICraftItemCellData;

// What an entry of the build desk, one of the town building window and a boost of the alchemy table have in common: an
// icon, a name and a description, cost cells taken from the pool, a frame shown while the pointer is over the entry,
// and a button that asks to build it with the items chosen in the cells.
class UIBuildEntryWidget : public MireWidgetBase {
public:
    void Init() override;
    void DeInit() override;
    void Hide() override;

    // Folded cost cells take no pad focus.
    void Fold();
    void Unfold();
    void OnOver();
    void OnOut();
    virtual void OnPress() {}

    const List<Ref<UICraftItemCell>>& DisplayedIngredients() const { return displayedIngredients; }
    Ref<MireButton> WidgetButton() const { return widgetButton; }
    Ref<TextLabel> NameLabel() const { return nameLabel; }
    Ref<TextLabel> DescriptionLabel() const { return descriptionLabel; }

protected:
    // Each cell builds on a press, as the entry does. The cells drawn before go back to the pool first.
    void DrawIngredients(const List<Ref<UICraftItemCellData>>& cellsData);
    void ReleaseIngredients();

    Callback<void(List<Ref<NeedItemData>>)> onPress;
    Callback<> onOver;
    Callback<> onOut;
    Weak<Image> resultIcon;
    Weak<Transform> ingredientsContainer;
    Weak<SceneObject> selectionFrame;
    Weak<TextLabel> nameLabel;
    Weak<TextLabel> descriptionLabel;
    Ref<TextStyle> canBuildStyle;
    Weak<MireButton> widgetButton;
    List<Ref<UICraftItemCell>> displayedIngredients;

private:
    REFLECTED(UIBuildEntryWidget);

    void SetIngredientsActive(bool active);
};

}  // namespace hollowmere
