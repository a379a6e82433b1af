#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class CraftComponent;
class CraftDef;
class IWorker;
class Inventory;
class Item;
class ItemDef;
class UIWorkerIcon;
class WgoData;
class WorldZoneData;

// What a station window's info panel shows: the station's name, picture and description, its zone's quality, and
// whose worker and fuel to follow.
class UIInfoWidgetData : public MireWidgetDataBase {
public:
    // A station or a build desk.
    void Construct(Ref<hollowmere::WgoData> wgoData, const std::string& customBuildDeskIcon,
                   bool defineIconBackgroundFromWgo);
    // An item used at a station, which may be none.
    void Construct(Ref<hollowmere::WgoData> wgoData, const Ref<Item>& item, bool defineIconBackgroundFromWgo);
    // One craft of a station.
    void Construct(Ref<hollowmere::WgoData> wgoData, Ref<hollowmere::CraftDef> craftDef,
                   bool defineIconBackgroundFromWgo);

    static std::string FormatDisplayedWorldZoneQuality(const Ref<WorldZoneData>& zone);
    void TryFillWorldZoneQuality(const Ref<hollowmere::WgoData>& wgoData);
    Ref<IWorker> Worker() const;

    Ref<hollowmere::CraftComponent> CraftComponent;
    Ref<Sprite> Icon;
    std::string Header;
    std::string Description;
    std::string WorldZoneQuality;
    Ref<hollowmere::WgoData> WgoData;
    Ref<hollowmere::CraftDef> CraftDef;
    bool ShowTickDuration = false;
    bool ExcludePlayerFromMultiinventoryWhenCountItemsForFuel = true;
    Ref<IWorker> ForcedWorker;
    bool DefineIconBackgroundFromWgo = false;

private:
    REFLECTED(UIInfoWidgetData);
};

// The info panel at the top of a station window. While shown it follows the station's inventory, so fuel counts
// change live.
class UIInfoWidget : public MireWidget<UIInfoWidgetData> {
public:
    static constexpr char FIRE_ITEM_ID[] = "fire";

    // While set, no station shows its panel.
    static inline bool IsDisabled = false;
    // Hides every panel that exists, active or not.
    static void HideAll();

    void Draw(Ref<UIInfoWidgetData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}
    Ref<Sprite> Icon() const;
    void UpdateWorkerIconForCurrentInput();
    void TurnOnTickDuration();
    void UpdateDescription();

private:
    REFLECTED(UIInfoWidget);

    void OnDestroy() override;
    // Which items changed does not matter.
    void OnStationInventoryChanged(const List<Ref<Item>>& items);
    void SubscribeInventory();
    void UnsubscribeInventory();
    void UpdateBackgroundIcon();
    void UpdateWorkerIcon();
    bool UpdateFuelRows();
    void ShowPanicMachineZones();
    static Ref<Transform> WorkerPanelOf(const Ref<UIWorkerIcon>& icon);
    void UpdateTickRow(bool keepDescription);
    bool TryShowLabeledWorldZoneQuality();
    bool TryShowLabeledFuelHeader(const Ref<ItemDef>& fuelItemDef, const std::string& fuelValue);
    void ShowFuelRow(const Ref<TextLabel>& row, const std::string& value);
    void AttachLabeledHeaderTooltip(const std::string& headerId);
    void AttachHeaderFuelTooltip(const Ref<ItemDef>& fuelItemDef, const Ref<TextLabel>& chip);
    void AttachTickLengthTooltip();
    std::string GetWorldZoneQualityHeaderId() const;
    std::string GetLabeledFuelHeaderId(const Ref<ItemDef>& fuelItemDef) const;
    std::string StyledZoneQuality() const;
    void SetRowShown(const Ref<TextLabel>& row, bool shown);
    void SetRowsContainerShown(bool shown);
    void SetDescriptionShown(bool shown);

    Weak<TextLabel> header;
    Weak<TextLabel> description;
    Weak<TextLabel> descriptionFuel;
    Weak<TextLabel> descriptionFuel2;
    Weak<TextLabel> descriptionTick;
    Weak<Image> icon;
    Weak<Image> background;
    Weak<UIWorkerIcon> workerIcon;
    Weak<UIWorkerIcon> workerIconGamepad;
    Ref<TextStyle> worldZoneQualityStyle;
    Ref<Sprite> defaultBgIcon;
    Ref<Sprite> conveyorBgIcon;
    bool subscribedWgoEvents = false;
    Weak<Inventory> subscribedInventory;
};

}  // namespace hollowmere
