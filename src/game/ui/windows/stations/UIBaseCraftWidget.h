/*
 * Holds the record behind one recipe entry and the widget that shows it. Construct fills the
 * record from a station and a craft; after that a change of count rebuilds the cost rows and a
 * change in a need cell recalculates the craft parameters. The widget is split in two: a plain
 * base that declares the drawing and input methods, and a thin template that stores the typed
 * record. The base reaches the record through BaseData(), so a record has to be stored before the
 * base works with it.
 */
#pragma once

#include "game/ui/framework/controls/HoldRepeatValueChanger.h"
#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/windows/stations/CraftSetupCallback.h"

namespace engine {
class Image;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class AlchemyMixDef;
class CraftComponent;
class IWorker;
class Item;
class MireExpression;
class PerkData;
class ProgressCell;
class UICraftItemCell;
class UICraftItemCellData;
class UICraftRequirementWidget;
class UICraftRequirementWidgetData;
class UIItemCell;
class UIProgressCellsInfoWidget;
class UITalentIcon;
class WgoData;

// One recipe of one station as an entry of a list: the worker whose values it shows, the need cells, the costs and
// the count the player asks for.
class UIBaseCraftWidgetData : public MireWidgetDataBase {
public:
    // Only records whether a subscription was asked for; the two methods that set it attach no
    // handlers themselves.
    bool subscribedToDataChages = false;
    Callback<> OnPress;
    Callback<> OnOver;
    Callback<> OnOut;
    Callback<> OnPressPlusQueue;
    Callback<> OnPressMinusQueue;
    Ref<CraftComponent> CraftComponent;
    Ref<CraftDef> CraftDefinition;  // an alchemy mix for a mix entry
    int CraftsCount = 1;            // within 1..999
    // One cell for each need item in the craft's order, then one for the durability item when the
    // craft has one. GetCurrentNeedItems reads the chosen items back from here.
    List<Ref<UICraftItemCellData>> CraftItemCellsData;
    List<Ref<UICraftRequirementWidgetData>> CraftRequirementWidgetData;
    Ref<UICraftRequirementWidgetData> FuelRequirementWidgetData;
    // Created on the first UpdateCraftParamsData call that has a craft, then recalculated in
    // place; stays null while there is no craft.
    Ref<CraftParamsData> ParamsData;
    Ref<WgoData> WgoData;
    Ref<IWorker> DisplayableWorker;  // the station's worker, else the player

    // The class keyword is needed because the field WgoData hides the type of the same name inside
    // this class.
    void Construct(Ref<class WgoData> station, Ref<CraftDef> craft, CraftSetupCallback onPress, Callback<> onOver,
                   Callback<> onOut);
    // A mix entry draws the runes of its ingredients.
    void Construct(Ref<class WgoData> station, Ref<AlchemyMixDef> mix, CraftSetupCallback onPress, Callback<> onOver,
                   Callback<> onOut);

    void UpdateRequirements();
    void FillCraftItemCellsData(bool drawRunes);
    void UpdateCraftParamsData();
    List<Ref<NeedItemData>> GetCurrentNeedItems() const;
    List<Ref<PerkData>> GetLinkedActivePerks() const;
    // Hands the callback the craft, the items now chosen in the cells, the parameters and the
    // count; an empty callback is ignored.
    void OnPressAction(const CraftSetupCallback& callback);
    void OnPlus() { AddCraftsCount(1); }
    void OnMinus() { AddCraftsCount(-1); }
    void AddCraftsCount(int delta);
    void SubscribeToDataChanges() { subscribedToDataChages = true; }
    void UnsubscribeFromDataChanges() { subscribedToDataChages = false; }

private:
    // Shared body of both Construct overloads, which differ only in the definition's type and in
    // drawRunes.
    void Build(Ref<class WgoData> station, Ref<CraftDef> craft, CraftSetupCallback onPress, Callback<> onOver,
               Callback<> onOut, bool drawRunes);
    void AddWorkerCostRow(std::string_view id, const Ref<MireExpression>& perTick, const List<Ref<PerkData>>& perks,
                          const Ref<Item>& tool);
};

// Everything of the recipe widget that does not depend on its record's exact type.
class UIBaseCraftWidgetBase : public MireWidgetBase {
public:
    void Init() override;
    void DeInit() override;
    void Hide() override;

    virtual void OnNeedItemChange();
    void OnPress();
    void OnOver();
    void OnOut();
    void UpdateRequirements();
    void UpdateCounters();
    void UpdateTalenticon();
    void UpdateProgressBar();
    void UpdateProgressChanceBar();
    void ShowSelection();
    void HideSelection();
    void ChangeCraftCount(int delta);
    void UpdateCraftCountElementsActiveStatus(bool isActive);
    void HideCells();

    Ref<MireButton> WidgetButton() const { return widgetButton; }
    Ref<MireButton> AddToQueueButton() const { return addToQueueButton; }
    const List<Weak<UICraftItemCell>>& DisplayedIngredients() const { return displayedIngredients; }
    const List<Weak<ProgressCell>>& ProgressCells() const { return progressCells; }
    Ref<UIItemCell> OutputItem() const { return outputItem; }

protected:
    // The record as the base type; none when the widget has none.
    virtual Ref<UIBaseCraftWidgetData> BaseData() const = 0;
    void SubscribeToDataChanges();
    void UnsubscribeFromDataChanges();
    void RedrawBase();
    void OnFrame() override;
    Ref<class CraftDef> GetCraftDef() const;
    int WorkerMastery() const;
    bool IsStarFlagged() const;

    Callback<> onPress;
    Callback<> onOver;
    Callback<> onOut;
    Weak<Transform> outputItemContainer;
    Weak<Transform> ingredientsContainer;
    Weak<UICraftItemCell> ingredientTemplate;
    Weak<Image> selectionFrame;
    Weak<Transform> requirementsContainer;
    Weak<SceneObject> requirementsGo;
    Weak<MireButton> widgetButton;
    Weak<MireButton> addToQueueButton;
    Weak<MireButton> plusCraftButton;
    Weak<MireButton> minusCraftButton;
    Weak<UITalentIcon> talentIcon;
    Weak<Transform> progressBarParent;
    Weak<UIProgressCellsInfoWidget> progressCellsInfoWidget;
    Weak<UIItemCell> outputItem;
    List<Weak<UICraftItemCell>> displayedIngredients;
    List<Weak<ProgressCell>> progressCells;
    List<Weak<UICraftRequirementWidget>> craftRequirementWidgets;
    // Belongs to the widget and is separate from the record's own flag of a similar name.
    bool subscribedToDataChanges = false;
    HoldRepeatValueChanger craftCountHold;

private:
    REFLECTED(UIBaseCraftWidgetBase);

    void DrawOutput();
    void DrawIngredients();
    void ReleaseIngredients();
    void ReleaseOutput();
    void ReleaseRequirementRows();
};

// The recipe widget over a record of type T, a UIBaseCraftWidgetData.
template <class T>
class UIBaseCraftWidget : public MireWidget<T, UIBaseCraftWidgetBase> {
public:
    // The record is stored first so that BaseData() already returns it when SubscribeToDataChanges
    // runs. The this-> prefix is required because the base class depends on T, and unqualified
    // names would not be looked up there.
    void SetData(Ref<T> record) override {
        this->data = record;
        this->SubscribeToDataChanges();
    }
    void Redraw() override { this->RedrawBase(); }

protected:
    // Relies on Ref<T> converting to a Ref of the base record, so T has to derive from
    // UIBaseCraftWidgetData.
    Ref<UIBaseCraftWidgetData> BaseData() const override { return this->data; }
};

}  // namespace hollowmere
