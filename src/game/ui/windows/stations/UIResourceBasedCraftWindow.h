#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class CraftElementBase;
class CraftElementSurvey;
class Item;
class NeedItemData;
class SurveyDef;
class UIInfoWidget;
class UIItemCell;
class WgoData;

// A study at the survey table: the items that may be studied, the one picked, its survey's other needs with the
// counts the player has, and the survey craft made ready for it.
class UIResourceBasedCraftWindowData : public MireWidgetDataBase {
public:
    Ref<hollowmere::WgoData> WgoData;
    OrderedSet<std::string> allowedItemIds;
    Ref<Item> SelectedItem;
    Ref<SurveyDef> currentSurveyDef;
    Ref<CraftElementBase> currentCraftElement;
    int MainIngredientCount = 0;
    // The survey's needs after the studied item, then those taken from the table itself.
    List<Ref<NeedItemData>> Ingredients;
    List<int> IngredientsHasCount;
    int CraftNeedItemsCount = 0;  // how many of `Ingredients` are of the first kind
    std::string BtnText;
    std::string LabelText;
    Callback<> OnBtnPressedAction;
    Callback<void(Ref<UIItemCell>)> OnMainIngredientPressedAction;

    void Construct(Ref<hollowmere::WgoData> station);

    void OnStartSurvey();
    void OnResourcePickerPressed(Ref<UIItemCell> cell);
    bool IsItemAllowed(const Ref<Item>& item) const;
    // The text id of why the picker greys the item; none for one it offers.
    std::string WhyNotAllowed(const Ref<Item>& item) const;
    static Ref<CraftElementSurvey> CreateCraftElement(const Ref<Item>& selectedItem, const Ref<SurveyDef>& survey,
                                                      const Ref<hollowmere::WgoData>& station);
    bool CanStartCraft() const;
    // Why the study cannot start, as the player reads it at the button: nothing put in yet, or what the survey lacks.
    // Empty while it can.
    std::string WhyCannotStart() const;
    void Refresh();

private:
    REFLECTED(UIResourceBasedCraftWindowData);

    void CollectAllowedItems();
    void CheckSelection();
    void FillTexts();
    void FillIngredients();
    void OnItemPicked(Ref<UIItemCell> cell);
    void RedrawWindow();

    Callback<> onUpdateDataAction;
};

// The survey window: the player picks an item and studies it.
class UIResourceBasedCraftWindow : public MireWindow<UIResourceBasedCraftWindowData> {
public:
    using MireWindow::Open;

    void Init() override;
    void Open(Ref<UIResourceBasedCraftWindowData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    void UpdateGamepadDependentStuff() override;

    void OnBtnPressed();
    bool OnStartSurveyPressed();
    void ExplainRefusedStart();
    void HideRefusalExplanation();
    void OnMainIngredientPressed(Ref<UIItemCell> cell);

    Ref<UIResourceBasedCraftWindowData> Data() const { return data; }
    Ref<UIItemCell> MainIngredient() const { return mainIngredient; }
    Ref<MireButton> CraftButton() const { return craftBtn; }
    Ref<TextLabel> DescriptionLabel() const { return descLabel; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIResourceBasedCraftWindow);

    void DrawMainIngredient();
    void DrawIngredients();
    void UpdateGamepad();

    Weak<UIInfoWidget> infoWidget;
    Weak<TextLabel> btnLabel;
    Weak<TextLabel> descLabel;
    Weak<UIItemCell> mainIngredient;
    Weak<SceneObject> plusMainIngredientObj;
    List<Weak<UIItemCell>> ingredients;
    Weak<SceneObject> ingredientsParent;
    Weak<MireButton> craftBtn;
    Weak<TextLabel> startTip;
};

}  // namespace hollowmere
