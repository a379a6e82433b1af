#pragma once

#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/HoldRepeatValueChanger.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class AlchemyMixDef;
class CraftDef;
class CraftElement;
class CraftElementBase;
class Item;
class NeedItemData;
class UIInfoWidget;
class UIItemCell;
class UITalentIcon;
class Wgo;
class WgoData;

// The alchemy table that the window mixes at. Making it asks the table to take the player as its worker, until
// the window closes or a mix starts.
class UIAlchemyWindowData : public MireWidgetDataBase {
public:
    Ref<Wgo> wgo;

    void Construct(Ref<Wgo> station);

    Ref<WgoData> Station() const;

private:
    REFLECTED(UIAlchemyWindowData);
};

// One ingredient place of the alchemy table: its cell, and the "+" shown while it is empty.
class UIAlchemyIngredient : public Behaviour {
public:
    Weak<UIItemCell> cell;
    Weak<SceneObject> plusObj;

private:
    REFLECTED(UIAlchemyIngredient);
};

// Red, green and blue runes added up.
struct RuneSum {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Where the player puts ingredients and a boost together and brews the mix. Everything it shows is worked out again
// from its places and the game's data at each redraw; nothing of it is saved.
class UIAlchemyWindow : public MireWindow<UIAlchemyWindowData> {
public:
    static constexpr int MAX_CRAFT_COUNT = 999;
    static constexpr int MAX_RUNES_OF_A_COLOUR = 5;

    using MireWindow::Open;
    using MireWindow::PrintTips;

    void Init() override;
    void Open(Ref<UIAlchemyWindowData> record) override;
    void Close() override;
    void Hide() override;
    void TestDraw() override;
    void TestDrawFull();
    void PrintTips() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;
    void UpdateGamepadDependentStuff() override;

    void DisplayAlchemyTab();
    void RedrawAlchemyTabLite(Ref<AlchemyMixDef> mix);
    void OnStartMix();
    void OnIngredientPressed(Ref<UIItemCell> cell);
    void OnIngredientPressed2(Ref<UIItemCell> cell);
    void OnBoostBtnClick(Ref<UIItemCell> cell);
    void OnBoostBtnClick2(Ref<UIItemCell> cell);
    void OpenCraftWindow();
    bool IsItemValidForMix(const Ref<Item>& item) const;
    List<Ref<NeedItemData>> GetNeedItems() const;
    RuneSum CalcSum() const;
    bool HasAlchemyBoosts() const;
    void UpdateBoostFuel();
    void UpdateCountInWindow();
    void ChangeCraftCount(int delta);
    bool OnPlusPressed();
    bool OnMinusPressed();
    bool IsResultFocused(const Ref<GamepadNavigationItem>& item);

    int CraftCount() const { return craftCount; }
    const std::string& MixCraftId() const { return mixCraftId; }
    const List<Weak<UIAlchemyIngredient>>& Ingredients() const { return ingredients; }
    Ref<CraftElementBase> CurrentCraftElement() const { return currentCraftElement; }
    Ref<CraftElement> BoostCraftElement() const { return boostCraftElement; }
    Ref<UIItemCell> BoostItemCell() const { return boostItemCell; }
    Ref<MireButton> CreateButton() const { return createBtn; }
    Ref<MireButton> PlusButton() const { return plusBtn; }
    bool IsBigView() const { return isBigView; }
    // The pips of one colour (0 red, 1 green, 2 blue) of the flask in view.
    const List<Weak<SceneObject>>& PipsOf(int colour) const;

protected:
    void OnFrame() override;
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;
    void OnFocusedItemChanged(Ref<GamepadNavigationItem> item) override;

private:
    REFLECTED(UIAlchemyWindow);

    Ref<WgoData> Station() const;
    int FlasksAtStation() const;
    RuneSum SumOfSlots(const Ref<UIAlchemyIngredient>& skipped) const;
    List<std::string> ChosenIngredientIds() const;
    Ref<UIAlchemyIngredient> SlotOf(const Ref<UIItemCell>& cell) const;
    Ref<UIAlchemyIngredient> MakeSlot();
    void BindIngredientCell(const Ref<UIAlchemyIngredient>& slot);
    void BindBoostCell();
    void ShowBoostTooltip(Ref<UIItemCell> cell);
    void DrawResult(const Ref<AlchemyMixDef>& mix);
    void DrawNoResult();
    void DrawPips(RuneSum sum);
    void UpdateStartTip();
    void AttachAlchemyMouseTooltips();
    void OnWindowClosedInStack(Ref<MireWidgetBase> window);
    void OnIngredientPicked(Ref<UIItemCell> pickedCell);
    void OnBoostPressed(Ref<CraftElement> element, List<Ref<NeedItemData>> needs);
    bool CanPayBoost(Ref<CraftElement> element, List<Ref<NeedItemData>> needs) const;
    void OnBoostsWindowClosed();
    bool StartBoostCraft();
    bool TableAccepts(const Ref<CraftElementBase>& mix) const;
    void TakeMixRequirements();
    void TickCraftCountHold();
    int GetCraftCountHoldDirection();
    bool OnHorizontalPressed(GameKey key, GUIDirection direction, bool increase);
    void ClearPlayerWorker();
    void TickFreeCraftOverride();
    bool OnAlchemyStartKey();
    bool OnAlchemyBoostKey();
    void HideBrewRefusal();
    Ref<GamepadNavigationItem> BrewNavigationItem() const;
    Ref<GamepadNavigationItem> MixNavigationItem() const;
    void LinkKeyNeighbours();

    Weak<UIInfoWidget> uiInfoWidget;
    Weak<UIAlchemyIngredient> slotTemplate;
    Weak<UIItemCell> result;
    Weak<SceneObject> emptyResultObj;
    Weak<SceneObject> resultUnknown;
    Weak<TextLabel> fuelResultLabel;
    Ref<TextStyle> fuelResultEnoughStyle;
    Ref<TextStyle> fuelResultNotEnoughStyle;
    Weak<UITalentIcon> talentIconResult;
    Weak<MireButton> createBtn;
    std::string brewHoverId;        // what the Brew button says of the mix drawn, its refusal where it can't start
    bool brewRefusalShown = false;  // put up by the brew key, it goes when the light or the mix moves on
    Weak<UIItemCell> boostItemCell;
    Weak<SceneObject> boostEmptyObj;
    Weak<SceneObject> boostLockedObject;
    Weak<TextLabel> fuelBoostLabel;
    Weak<MireButton> plusBtn;
    Weak<MireButton> minusBtn;
    Weak<TextLabel> startTip;
    Weak<SceneObject> smallFlaskObj;
    Weak<SceneObject> bigFlaskObj;
    List<Weak<SceneObject>> smallRedFill;
    List<Weak<SceneObject>> smallGreenFill;
    List<Weak<SceneObject>> smallBlueFill;
    List<Weak<SceneObject>> bigRedFill;
    List<Weak<SceneObject>> bigGreenFill;
    List<Weak<SceneObject>> bigBlueFill;

    List<Weak<UIAlchemyIngredient>> ingredients;  // grows, never shrinks
    int craftCount = 1;
    RuneSum sumBeforeItemSelect;
    Ref<CraftElementBase> currentCraftElement;
    Ref<CraftElement> boostCraftElement;
    std::string mixCraftId;
    bool isBigView = false;
    HoldRepeatValueChanger craftCountHold;
    bool cheatComboWasPressed = false;
    bool createButtonStateBeforePress = false;
    bool playerSetAsWorkerForBoosts = false;
    Weak<UIAlchemyIngredient> pickingSlot;  // the place whose item picker is open
};

}  // namespace hollowmere
