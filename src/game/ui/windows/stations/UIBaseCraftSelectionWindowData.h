#pragma once

#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/windows/stations/CraftSetupCallback.h"

namespace hollowmere {

class CraftComponent;
class CraftDef;
class CraftElementBase;
enum class CraftStatus;
class CraftParamsData;
class IWorker;
class Item;
class MireExpression;
class NeedItemData;
class PerkData;
class UICraftItemCellData;
class UICraftRequirementWidgetData;
class WgoData;

// Everything a craft setup window shows for one craft at one station, and the player's choice so far.
class UIBaseCraftSelectionWindowData : public MireWidgetDataBase {
public:
    using QueueHandler = Callback<void(Ref<CraftElementBase>)>;

    // Optional queue followers, attached while the window is open.
    QueueHandler onCraftAddedToQueue;
    QueueHandler onCraftRemovedFromQueue;
    bool subscribedToDataChanges = false;
    Callback<> OnCraftToQueueAdded;
    Callback<> OnCraftStarted;
    Callback<> OnPressPlusQueue;
    Callback<> OnPressMinusQueue;
    Ref<CraftComponent> CraftComponent;
    Ref<CraftDef> CraftDefinition;
    int CraftsCount = 1;
    List<Ref<UICraftItemCellData>> CraftItemCellsData;
    List<Ref<UICraftRequirementWidgetData>> CraftRequirementWidgetData;
    Ref<CraftParamsData> ParamsData;
    Ref<WgoData> WgoData;
    Ref<IWorker> DisplayableWorker;  // the station's worker, else the player
    bool CanStartCraft = false;
    CraftStatus StartStatus{};  // why it cannot start; `OK` until a check says otherwise
    List<Ref<NeedItemData>> CurrentNeedItems;

    void Construct(Ref<class WgoData> station, Ref<CraftDef> craft, CraftSetupCallback onAddToQueue,
                   CraftSetupCallback onStartCraft);

    virtual int MinCraftsCount() const { return 1; }
    virtual int MaxCraftsCount() const { return 999; }
    virtual void OnMinus() { AddCraftsCount(-1); }
    void OnPlus() { AddCraftsCount(1); }

    // The station's queue itself; empty without a component.
    const List<Ref<CraftElementBase>>& CraftQueue() const;
    void UpdateRequirements();
    void FillCraftItemCellsData(bool drawRunes);
    void UpdateCraftParamsDataAndCanStartStatus();
    void UpdateCanStartStatus();
    void AddCraftsCount(int delta);
    // Neither clamps nor recomputes.
    void SetCraftCount(int value) { CraftsCount = value; }
    List<Ref<PerkData>> GetLinkedActivePerks() const;
    List<Ref<NeedItemData>> GetCurrentNeedItems() const;
    void SubscribeToDataChanges();
    void UnsubscribeFromDataChanges();
    void OnPressAction(const CraftSetupCallback& callback);

private:
    void AddWorkerCostRow(std::string_view id, const Ref<MireExpression>& perTick, const List<Ref<PerkData>>& perks,
                          const Ref<Item>& tool);
    void AddFuelRows(const Ref<Item>& tool);
    bool IsMixCraft() const;
    bool IsFuelNeed(const Ref<NeedItemData>& need) const;
    void UpdateFuelCraftCanStartStatus();

    CraftSetupCallback onAddToQueue;
    CraftSetupCallback onStartCraft;
};

}  // namespace hollowmere
