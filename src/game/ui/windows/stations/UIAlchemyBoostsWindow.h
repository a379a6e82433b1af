#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/stations/BuildEntryFolding.h"
#include "game/ui/windows/stations/UIBuildEntryWidget.h"

namespace engine {
class Image;
class ScrollRect;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class CraftElement;
class Inventory;
class MultiInventory;
class NeedItemData;
class PlayerData;
class UICraftItemCell;
class UICraftItemCellData;
class UIItemCell;
class Wgo;
class WgoData;
class WorldZoneData;

using BoostPressedCallback = Callback<void(Ref<CraftElement>, List<Ref<NeedItemData>>)>;
using BoostCanCraftFunction = Callback<bool(Ref<CraftElement>, List<Ref<NeedItemData>>)>;

// The boosts that the extensions of an alchemy table offer, and what to do with the one chosen. The window pays for
// nothing: it hands the choice to these callbacks.
class UIAlchemyBoostsWindowData : public MireWidgetDataBase {
public:
    Ref<Wgo> AssignedWgo;
    List<Ref<CraftElement>> CraftsToDisplay;
    BoostPressedCallback OnCraftPressed;
    BoostCanCraftFunction CanCraft;
    Ref<hollowmere::PlayerData> PlayerData;
    List<Ref<Inventory>> AdditionalInventories;

    void Construct(Ref<Wgo> assignedWgo, Ref<hollowmere::PlayerData> playerData, List<Ref<CraftElement>> crafts,
                   BoostPressedCallback onCraftPressed, BoostCanCraftFunction canCraft,
                   List<Ref<Inventory>> additionalInventories = {});

private:
    REFLECTED(UIAlchemyBoostsWindowData);
};

// One boost of the list: what it needs, counted against the payment store.
class UIBoostElementData : public MireWidgetDataBase {
public:
    Ref<hollowmere::CraftElement> CraftElement;
    Callback<void(List<Ref<NeedItemData>>)> OnPress;
    Callback<bool(List<Ref<NeedItemData>>)> CanCraft;
    Callback<> OnOver;
    Callback<> OnOut;
    List<Ref<UICraftItemCellData>> CraftItemCellsData;
    Ref<hollowmere::MultiInventory> MultiInventory;
    std::string Name;         // a text id
    std::string Description;  // the boost's runes
    Ref<hollowmere::WorldZoneData> WorldZoneData;
    Ref<hollowmere::WgoData> WgoData;

    void Construct(Ref<hollowmere::CraftElement> craftElement, Ref<hollowmere::MultiInventory> store,
                   BoostPressedCallback onPressed, BoostCanCraftFunction canCraft, Callback<> onOver, Callback<> onOut,
                   Ref<hollowmere::WorldZoneData> zone, Ref<hollowmere::WgoData> station);

    // The need chosen in each cell; none while the developer's free craft is held.
    List<Ref<NeedItemData>> GetCurrentNeedItems() const;
    void FillCraftItemCellsData();

private:
    REFLECTED(UIBoostElementData);
};

class UIBoostElement : public MireWidget<UIBoostElementData, UIBuildEntryWidget> {
public:
    void Redraw() override;
    void TestDraw() override {}
    void OnPress() override;

    bool IsCanNotCraftShown() const;

protected:
    void OnFrame() override;

private:
    REFLECTED(UIBoostElement);

    bool CanCraftNow() const;

    Weak<SceneObject> canNotCraftOverlay;
};

// The boosts an alchemy table offers, one entry each.
class UIAlchemyBoostsWindow : public MireWindow<UIAlchemyBoostsWindowData> {
public:
    using MireWindow::Open;
    using MireWindow::PrintTips;

    void Init() override;
    void Open(Ref<UIAlchemyBoostsWindowData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}
    bool OnPressedBack() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;

    void OnBoostPressed(Ref<CraftElement> element, List<Ref<NeedItemData>> needs);
    bool FoldPress();

    const List<Ref<UIBoostElement>>& DisplayedBoostElements() const { return displayedBoostElements; }
    Ref<UIBoostElement> FoldedElement() const;

protected:
    GameKeyDelegates GetGameKeyDelegates() override;

private:
    REFLECTED(UIAlchemyBoostsWindow);

    Ref<hollowmere::MultiInventory> MakePaymentStore() const;
    void ReleaseEntries();

    Weak<UIBoostElement> boostElement;
    Weak<Transform> listContent;
    Weak<ScrollRect> scrollRect;
    List<Ref<UIBoostElement>> displayedBoostElements;
    BoostPressedCallback onBoostPressed;
    BoostCanCraftFunction canCraft;
    BuildEntryFolding folding;
};

}  // namespace hollowmere
