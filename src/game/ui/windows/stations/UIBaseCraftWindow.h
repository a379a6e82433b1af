#pragma once

#include <string_view>
#include <utility>

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class CraftComponent;
class CraftDef;
class CraftDefBase;
class CraftElement;
class CraftElementBase;
class Item;
class NeedItemData;
class UIInfoWidgetData;
class Wgo;

// The whole model of a station's recipes window for one opening: the station, its crafts grouped into tabs, the
// crafts its extensions add, and what the window's buttons ask of the station.
class UIBaseCraftWindowData : public MireWidgetDataBase {
public:
    using CraftList = List<Ref<CraftDef>>;
    using CraftGroup = std::pair<std::string, CraftList>;

    static constexpr std::string_view DEFAULT_TAB_ID = "default_tab";

    // Set by the window before it subscribes.
    Callback<void(Ref<CraftElementBase>)> onCraftAddedToQueue;
    Callback<void(Ref<CraftElementBase>)> onCraftRemovedFromQueue;
    Callback<> onCraftStarted;
    Callback<> onCraftEnded;
    bool subscribedEvents = false;
    bool isAlchemyWorkbench = false;
    bool isGravePartRemove = false;

    Ref<CraftComponent> CraftComponent;
    // The station's crafts in the order of its craft list, each once.
    CraftList AllCrafts;
    // The default tab always comes first.
    List<CraftGroup> CraftsByTabs;
    List<CraftGroup> ExtensionCrafts;
    Callback<void(Ref<CraftElement>)> OnAddToQueuePressed;
    Callback<void(Ref<CraftElement>)> OnStartCraftPressed;
    Callback<void(Ref<CraftElementBase>)> OnQueueElementRemovePressed;
    Ref<UIInfoWidgetData> InfoWidgetData;
    Ref<Wgo> AssignedWgo;
    bool IsAutocraftsWgo = false;

    void Construct(Ref<Wgo> station, Callback<void(Ref<CraftElement>)> addToQueue,
                   Callback<void(Ref<CraftElement>)> startCraft);
    // The record for taking one part out of a grave.
    void Construct(Ref<Wgo> grave, Ref<Item> gravePart, Callback<void(Ref<CraftElement>)> onCraft);

    bool IsGravePartRemove() const { return isGravePartRemove; }
    // True when something is listed and nothing listed may be queued; the window then hides its queue.
    bool IsAddToQueueDisabledForAllCrafts() const;

    void SortCraftsByTabs();
    // Every listed craft once: the tabs first, then the extensions.
    CraftList EnumerateDisplayedCrafts() const;
    void SubscribeEvents();
    void UnsubscribeEvents();
    void FillGravePartCrafts(const Ref<Item>& gravePart);
    void RemoveQueueElement(Ref<CraftElementBase> element);

    static bool IsCraftQueueDisabled(const Ref<CraftDef>& craft);
    static Ref<CraftDef> FindGravePartRemoveCraft(const Ref<class CraftComponent>& component,
                                                  const Ref<Item>& gravePart);
    static bool ContainsGravePart(const List<Ref<NeedItemData>>& needs, std::string_view itemId);

private:
    void CollectExtensionCrafts();
    void SortUnlockedFirst();
};

// The window bound to a station's craft record; the station windows derive from it.
class UIBaseCraftWindow : public MireWindow<UIBaseCraftWindowData> {
public:
    // The record of the current opening; none before the first.
    Ref<UIBaseCraftWindowData> Record() const { return data; }

private:
    REFLECTED(UIBaseCraftWindow);
};

}  // namespace hollowmere
